# The window on very large pictures (offscreen Qt): picks, fitted repaints, memory.
if(TARGET tessivar_window)
  add_executable(tessivar_window_bench ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp
                                       ${CMAKE_CURRENT_LIST_DIR}/ratio_reporter.cpp)
  target_link_libraries(tessivar_window_bench PRIVATE tessivar::ui tessivar::window
                        tessivar_test_support benchmark::benchmark)
  target_include_directories(tessivar_window_bench PRIVATE ${PROJECT_SOURCE_DIR})
  tessivar_warnings(tessivar_window_bench)
endif()
