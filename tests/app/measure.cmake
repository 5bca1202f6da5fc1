find_package(Qt6 REQUIRED COMPONENTS Core Gui)
set(_measure_tests ${CMAKE_CURRENT_LIST_DIR}/measure)
add_executable(tessivar_measure_tests
  ${_measure_tests}/picture_files.cpp
  ${_measure_tests}/tool_process.cpp
  ${_measure_tests}/byte_names_test.cpp
  ${_measure_tests}/hostile_files_test.cpp
  ${_measure_tests}/idle_cores_test.cpp
  ${_measure_tests}/lean_start_test.cpp
  ${_measure_tests}/interruption_test.cpp
  ${_measure_tests}/worker_threads_test.cpp
  ${_measure_tests}/measure_sequence_test.cpp
  ${_measure_tests}/report_test.cpp
  ${_measure_tests}/measure_input_test.cpp
  ${_measure_tests}/measure_tool_test.cpp
  ${_measure_tests}/output_clash_test.cpp
  ${_measure_tests}/memory_budget_test.cpp
  ${_measure_tests}/hostile_input_test.cpp
  ${_measure_tests}/input_list_test.cpp
  ${_measure_tests}/progress_display_test.cpp
  ${_measure_tests}/grain_tool_test.cpp
  ${_measure_tests}/measure_test_main.cpp
  ${_measure_tests}/report_output_test.cpp)
target_link_libraries(tessivar_measure_tests PRIVATE tessivar_measure tessivar_test_support
                      tessivar_pdf_tools GTest::gtest)
# The end-to-end tests run the real executable.
add_dependencies(tessivar_measure_tests tessivar-measure tessivar_read_fault_shim)
target_compile_definitions(tessivar_measure_tests PRIVATE
  TESSIVAR_MEASURE_EXE="$<TARGET_FILE:tessivar-measure>"
  TESSIVAR_READ_FAULT_SHIM="$<TARGET_FILE:tessivar_read_fault_shim>"
  TESSIVAR_SAMPLES="${PROJECT_SOURCE_DIR}/samples")
tessivar_warnings(tessivar_measure_tests)
gtest_discover_tests(tessivar_measure_tests PROPERTIES TIMEOUT 120)
