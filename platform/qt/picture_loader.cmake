add_library(tessivar_picture_loader STATIC ${CMAKE_CURRENT_LIST_DIR}/picture_loader.cpp
                                           ${CMAKE_CURRENT_LIST_DIR}/bmp_pixel_rows.cpp
                                           ${CMAKE_CURRENT_LIST_DIR}/bmp_reader.cpp
                                           ${CMAKE_CURRENT_LIST_DIR}/bmp_size_check.cpp
                                           ${CMAKE_CURRENT_LIST_DIR}/checked_file_device.cpp
                                           ${CMAKE_CURRENT_LIST_DIR}/regular_file.cpp)
target_include_directories(tessivar_picture_loader PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tessivar_picture_loader PUBLIC Qt6::Gui tessivar::core)
tessivar_warnings(tessivar_picture_loader)
