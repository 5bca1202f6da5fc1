# The real window on Qt's offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test PrintSupport)
add_executable(tessivar_window_tests
  ${CMAKE_CURRENT_LIST_DIR}/badge_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/block_summary_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/busy_window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_units_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_dialog_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grain_table_model_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grain_window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_boxes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_picture_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modal_answers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modal_answers_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_file_window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_zoom_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texts_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/interface_text/translation_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_command_line_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_language_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/workflow_window_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/workflow_window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/workstation_window_test.cpp)
target_compile_definitions(tessivar_window_tests
  PRIVATE TESSIVAR_UI_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures/ui"
          TESSIVAR_SAMPLES="${PROJECT_SOURCE_DIR}/samples"
          TESSIVAR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
          TESSIVAR_SCREENSHOTS="${CMAKE_BINARY_DIR}/screenshots"
          TESSIVAR_READ_FAULT_SHIM="$<TARGET_FILE:tessivar_read_fault_shim>")
add_dependencies(tessivar_window_tests tessivar_read_fault_shim)
target_link_libraries(tessivar_window_tests
  PRIVATE tessivar::ui tessivar::window tessivar_pdf_tools tessivar_workbook_reader Qt6::Widgets
          Qt6::Test GTest::gtest
          ${CMAKE_DL_LIBS})
tessivar_warnings(tessivar_window_tests)
# Each test takes about a second at most; a modal box nobody answers fails at the limit.
gtest_discover_tests(tessivar_window_tests
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120
  DISCOVERY_TIMEOUT 30)

# Print through the real print dialog on a real X server (Xvfb) as well: the same
# tests, on the xcb platform.
find_program(XVFB Xvfb)
if(XVFB)
  add_test(NAME tessivar_print_dialog_xvfb
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/virtual_display.sh "-screen 0 1280x1024x24 -dpi 96"
            env QT_QPA_PLATFORM=xcb $<TARGET_FILE:tessivar_window_tests>
            --gtest_filter=PrintWindowTest.*)
  # One Xvfb run at a time: the scripted runs pace their input with short pauses, which
  # several servers and programs at once would stretch.
  set_tests_properties(tessivar_print_dialog_xvfb PROPERTIES TIMEOUT 120 RESOURCE_LOCK xvfb)
endif()
