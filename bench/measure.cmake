# The batch tool on 32 synthetic 12-megapixel BMPs: --jobs 1 against --jobs = cores,
# and the tool's peak memory per picture in flight; one 8.7 MP and one 35 MP scan, and
# the start, each against a process that only reads the file. Needs the tool, so only
# with Qt.
if(TARGET tessivar-measure)
  find_package(Qt6 REQUIRED COMPONENTS Gui)
  add_executable(tessivar_measure_bench ${CMAKE_CURRENT_LIST_DIR}/measure_bench.cpp
                                        ${CMAKE_CURRENT_LIST_DIR}/ratio_reporter.cpp)
  target_link_libraries(tessivar_measure_bench PRIVATE tessivar_test_support Qt6::Gui
                        benchmark::benchmark)
  target_include_directories(tessivar_measure_bench PRIVATE ${PROJECT_SOURCE_DIR})
  # The whole-process baseline: one read of a file, in a process without Qt.
  add_executable(tessivar_read_once ${CMAKE_CURRENT_LIST_DIR}/read_once.cpp)
  tessivar_warnings(tessivar_read_once)
  add_dependencies(tessivar_measure_bench tessivar-measure tessivar_read_once)
  target_compile_definitions(tessivar_measure_bench PRIVATE
    TESSIVAR_MEASURE_EXE="$<TARGET_FILE:tessivar-measure>"
    TESSIVAR_READ_ONCE_EXE="$<TARGET_FILE:tessivar_read_once>")
  tessivar_warnings(tessivar_measure_bench)
endif()

# One 8.7 MP and one 35 MP scan loaded and measured in the process, with idle cores
# lent to it, beside one read of the file.
if(TARGET tessivar_measure)
  add_executable(tessivar_picture_bench ${CMAKE_CURRENT_LIST_DIR}/picture_bench.cpp
                                        ${CMAKE_CURRENT_LIST_DIR}/ratio_reporter.cpp)
  target_link_libraries(tessivar_picture_bench PRIVATE tessivar_measure tessivar_test_support
                        benchmark::benchmark)
  target_include_directories(tessivar_picture_bench PRIVATE ${PROJECT_SOURCE_DIR})
  tessivar_warnings(tessivar_picture_bench)
endif()
