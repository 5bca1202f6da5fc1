# The batch tool's grain annotation against its figures-only run, on one core.
if(TARGET tessivar_measure)
  add_executable(tessivar_annotation_bench ${CMAKE_CURRENT_LIST_DIR}/annotation_bench.cpp
                                           ${CMAKE_CURRENT_LIST_DIR}/ratio_reporter.cpp)
  target_link_libraries(tessivar_annotation_bench PRIVATE tessivar_measure tessivar_test_support
                        benchmark::benchmark)
  target_include_directories(tessivar_annotation_bench PRIVATE ${PROJECT_SOURCE_DIR})
  tessivar_warnings(tessivar_annotation_bench)
endif()
