# The desktop program.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(tessivar ${CMAKE_CURRENT_LIST_DIR}/desktop/main.cpp)
target_link_libraries(tessivar PRIVATE tessivar::ui tessivar::window Qt6::Widgets)
tessivar_warnings(tessivar)
