add_library(tessivar_code_page STATIC ${CMAKE_CURRENT_LIST_DIR}/code_page.cpp)
target_include_directories(tessivar_code_page PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tessivar_code_page PUBLIC Qt6::Core)
tessivar_warnings(tessivar_code_page)
