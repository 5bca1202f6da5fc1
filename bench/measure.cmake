# The batch tool on 32 synthetic 12-megapixel BMPs: --jobs 1 against --jobs = cores,
# and the tool's peak memory per picture in flight. Needs the tool, so only with Qt.
if(TARGET tessivar-measure)
  find_package(Qt6 REQUIRED COMPONENTS Gui)
  add_executable(tessivar_measure_bench ${CMAKE_CURRENT_LIST_DIR}/measure_bench.cpp
                                        ${CMAKE_CURRENT_LIST_DIR}/ratio_reporter.cpp)
  target_link_libraries(tessivar_measure_bench PRIVATE tessivar_test_support Qt6::Gui
                        benchmark::benchmark)
  target_include_directories(tessivar_measure_bench PRIVATE ${PROJECT_SOURCE_DIR})
  add_dependencies(tessivar_measure_bench tessivar-measure)
  target_compile_definitions(tessivar_measure_bench PRIVATE
    TESSIVAR_MEASURE_EXE="$<TARGET_FILE:tessivar-measure>")
  tessivar_warnings(tessivar_measure_bench)
endif()
