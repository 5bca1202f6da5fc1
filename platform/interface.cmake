# The platform interface the main window is written against; it links no Qt.
add_library(tessivar_platform STATIC ${CMAKE_CURRENT_LIST_DIR}/platform_services.cpp)
target_include_directories(tessivar_platform PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tessivar_platform PUBLIC tessivar::core)
tessivar_warnings(tessivar_platform)
add_library(tessivar::platform ALIAS tessivar_platform)
