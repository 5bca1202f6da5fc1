# The real program in a virtual X display; the screenshot stays in the build folder.
add_test(NAME tessivar_desktop_screenshot
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop/screenshot_test.sh $<TARGET_FILE:tessivar>
          ${CMAKE_BINARY_DIR}/screenshots/main-window.png)
# One Xvfb run at a time: the scripted runs pace their input with short pauses, which
# several servers and programs at once would stretch.
set_tests_properties(tessivar_desktop_screenshot PROPERTIES TIMEOUT 90 RESOURCE_LOCK xvfb)
# The window, its About box and its Help box in each interface language.
foreach(lang zh en)
  add_test(NAME tessivar_desktop_screenshot_${lang}
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop/screenshot_test.sh $<TARGET_FILE:tessivar>
            ${CMAKE_BINARY_DIR}/screenshots/main-window-${lang}.png ${lang})
  set_tests_properties(tessivar_desktop_screenshot_${lang}
    PROPERTIES TIMEOUT 90 RESOURCE_LOCK xvfb)
endforeach()
# The typical run of the real program under Xvfb with real pointer input on a picture
# larger than the window, checked against tessivar-measure; its screenshots of the
# fitted view with the grain marks and of the grain table stay in the build folder.
if(TARGET tessivar-measure)
  add_test(NAME tessivar_desktop_workflow
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop/workflow_test.sh $<TARGET_FILE:tessivar>
            $<TARGET_FILE:tessivar-measure> ${PROJECT_SOURCE_DIR}/samples/synthetic-chalky.bmp
            ${CMAKE_BINARY_DIR}/screenshots/workflow.png move zh)
  set_tests_properties(tessivar_desktop_workflow PROPERTIES TIMEOUT 120 RESOURCE_LOCK xvfb)
  # The same run in English: the saved line does not change, the window shows English.
  add_test(NAME tessivar_desktop_workflow_en
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop/workflow_test.sh $<TARGET_FILE:tessivar>
            $<TARGET_FILE:tessivar-measure> ${PROJECT_SOURCE_DIR}/samples/synthetic-chalky.bmp
            ${CMAKE_BINARY_DIR}/screenshots/workflow-en.png move en)
  set_tests_properties(tessivar_desktop_workflow_en PROPERTIES TIMEOUT 120 RESOURCE_LOCK xvfb)
  # The lazy run on the real photograph: both picks where the program put the pointer.
  add_test(NAME tessivar_desktop_lazy_workflow
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop/workflow_test.sh $<TARGET_FILE:tessivar>
            $<TARGET_FILE:tessivar-measure> ${PROJECT_SOURCE_DIR}/samples/single-grain.bmp
            ${CMAKE_BINARY_DIR}/screenshots/workflow-single-grain.png lazy zh)
  set_tests_properties(tessivar_desktop_lazy_workflow PROPERTIES TIMEOUT 120 RESOURCE_LOCK xvfb)
endif()
# The real program started on a file, as a file manager starts it for a double click:
# an analysis file, a picture and a missing analysis file, from the file's folder.
if(TARGET tessivar-measure)
  add_test(NAME tessivar_desktop_given_file
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop/given_file_test.sh $<TARGET_FILE:tessivar>
            $<TARGET_FILE:tessivar-measure> ${PROJECT_SOURCE_DIR}/samples/synthetic-chalky.bmp
            ${CMAKE_BINARY_DIR}/screenshots/given-file.png)
  set_tests_properties(tessivar_desktop_given_file PROPERTIES TIMEOUT 120 RESOURCE_LOCK xvfb)
endif()
# The window as a workstation with real input: lazy picks at the fitted zoom beside
# grains, the question after a count on Esc, the window grown with fit following, a drag,
# and a saved file reopened with its grain line and table.
add_test(NAME tessivar_desktop_workstation
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop/workstation_test.sh $<TARGET_FILE:tessivar>
          ${CMAKE_BINARY_DIR}/screenshots/workstation.png)
set_tests_properties(tessivar_desktop_workstation PROPERTIES TIMEOUT 120 RESOURCE_LOCK xvfb)
