# The real program in a virtual X display; the screenshot stays in the build folder.
add_test(NAME tessivar_desktop_screenshot
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop/screenshot_test.sh $<TARGET_FILE:tessivar>
          ${CMAKE_BINARY_DIR}/screenshots/main-window.png)
set_tests_properties(tessivar_desktop_screenshot PROPERTIES TIMEOUT 90)
