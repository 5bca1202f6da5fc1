# The real window on Qt's offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
add_executable(tessivar_window_tests
  ${CMAKE_CURRENT_LIST_DIR}/busy_window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_units_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_dialog_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grain_window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_boxes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_picture_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modal_answers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modal_answers_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_file_window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_zoom_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/workflow_window_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/workflow_window_test.cpp)
target_compile_definitions(tessivar_window_tests
  PRIVATE TESSIVAR_UI_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures/ui"
          TESSIVAR_SAMPLES="${PROJECT_SOURCE_DIR}/samples"
          TESSIVAR_READ_FAULT_SHIM="$<TARGET_FILE:tessivar_read_fault_shim>")
add_dependencies(tessivar_window_tests tessivar_read_fault_shim)
target_link_libraries(tessivar_window_tests
  PRIVATE tessivar::ui tessivar::window Qt6::Widgets Qt6::Test GTest::gtest ${CMAKE_DL_LIBS})
tessivar_warnings(tessivar_window_tests)
# Each test takes about a second at most; a modal box nobody answers fails at the limit.
gtest_discover_tests(tessivar_window_tests
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120
  DISCOVERY_TIMEOUT 30)
