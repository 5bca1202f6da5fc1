# The main window, the About and Help boxes and the rest of the platform services over
# Qt 6 Widgets, with the program's artwork.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
add_library(tessivar_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/artwork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/badge_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/block_summary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/busy_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control_factory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_units.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grain_overlay_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grain_table_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grain_table_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlay_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_area.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_drag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_scroller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_platform_services.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_printer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scaled_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/swatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_command_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_size_memory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zoom_bar.cpp
  ${PROJECT_SOURCE_DIR}/resources/tessivar.qrc)
set_target_properties(tessivar_window PROPERTIES AUTOMOC ON AUTORCC ON)
target_include_directories(tessivar_window PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tessivar_window
  PUBLIC tessivar::platform tessivar::file tessivar_code_page tessivar_translation
         tessivar_picture_loader
         tessivar::report tessivar::workbook Qt6::Widgets Qt6::PrintSupport)
# The version printed on reports.
target_compile_definitions(tessivar_window PRIVATE TESSIVAR_VERSION="${PROJECT_VERSION}")
tessivar_warnings(tessivar_window)
add_library(tessivar::window ALIAS tessivar_window)
