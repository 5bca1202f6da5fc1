# The batch measuring tool: a library holding everything but main(), shared with its
# tests and benchmark, and the tessivar-measure executable.
find_package(Qt6 REQUIRED COMPONENTS Core Gui)
set(_measure ${CMAKE_CURRENT_LIST_DIR}/measure)
add_library(tessivar_measure STATIC
  ${_measure}/annotation.cpp
  ${_measure}/application_kind.cpp
  ${_measure}/batch_run.cpp
  ${_measure}/byte_names.cpp
  ${_measure}/command_line.cpp
  ${_measure}/exit_guard.cpp
  ${_measure}/grain_annotation.cpp
  ${_measure}/grain_command_line.cpp
  ${_measure}/grain_csv_file.cpp
  ${_measure}/grain_measure.cpp
  ${_measure}/input_files.cpp
  ${_measure}/input_list.cpp
  ${_measure}/measure_input.cpp
  ${_measure}/measure_report.cpp
  ${_measure}/measure_sequence.cpp
  ${_measure}/memory_budget.cpp
  ${_measure}/name_splitter.cpp
  ${_measure}/output_clashes.cpp
  ${_measure}/progress_display.cpp
  ${_measure}/report.cpp
  ${_measure}/sample_text.cpp
  ${_measure}/worker_threads.cpp
  ${_measure}/writable_path.cpp)
target_include_directories(tessivar_measure PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tessivar_measure PUBLIC tessivar_picture_loader tessivar_code_page
                      tessivar_translation
                      tessivar::file tessivar::core tessivar::report Qt6::Core Qt6::Gui)
tessivar_warnings(tessivar_measure)

add_executable(tessivar-measure ${_measure}/main.cpp)
target_link_libraries(tessivar-measure PRIVATE tessivar_measure)
target_compile_definitions(tessivar-measure PRIVATE TESSIVAR_VERSION="${PROJECT_VERSION}")
tessivar_warnings(tessivar-measure)
