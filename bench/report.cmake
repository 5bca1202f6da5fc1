# The measurement report of a 12-megapixel picture with 200 objects, on one core.
if(TARGET tessivar_report_fixture)
  add_executable(tessivar_report_bench ${CMAKE_CURRENT_LIST_DIR}/report_bench.cpp
                                       ${CMAKE_CURRENT_LIST_DIR}/ratio_reporter.cpp)
  target_link_libraries(tessivar_report_bench PRIVATE tessivar_report_fixture
                        tessivar_test_support benchmark::benchmark)
  target_include_directories(tessivar_report_bench PRIVATE ${PROJECT_SOURCE_DIR})
  tessivar_warnings(tessivar_report_bench)
endif()
