# The interface language and its translations: the .ts sources in translations/,
# compiled to .qm by Qt's Linguist tools and bundled, with the sources that name the
# composed texts, as resources under :/tessivar/translations.
find_package(Qt6 REQUIRED COMPONENTS Core LinguistTools)
# Shown texts alone, for modules that show texts but install no catalog (the report).
add_library(tessivar_shown_text STATIC ${CMAKE_CURRENT_LIST_DIR}/shown_text.cpp)
target_include_directories(tessivar_shown_text PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tessivar_shown_text PUBLIC tessivar_code_page Qt6::Core)
tessivar_warnings(tessivar_shown_text)

add_library(tessivar_translation STATIC
  ${CMAKE_CURRENT_LIST_DIR}/interface_language.cpp
  ${CMAKE_CURRENT_LIST_DIR}/interface_translation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pattern_translator.cpp)
target_include_directories(tessivar_translation PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tessivar_translation PUBLIC tessivar_shown_text Qt6::Core)
tessivar_warnings(tessivar_translation)

set(TESSIVAR_TS_FILES
  ${PROJECT_SOURCE_DIR}/translations/tessivar_en.ts
  ${PROJECT_SOURCE_DIR}/translations/tessivar_zh_CN.ts)
qt_add_lrelease(tessivar_translation TS_FILES ${TESSIVAR_TS_FILES}
  QM_FILES_OUTPUT_VARIABLE _tessivar_qm_files OPTIONS -silent)
qt_add_resources(tessivar_translation tessivar_catalogs
  PREFIX /tessivar/translations BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${_tessivar_qm_files})
qt_add_resources(tessivar_translation tessivar_catalog_sources
  PREFIX /tessivar/translations BASE ${PROJECT_SOURCE_DIR}/translations
  FILES ${TESSIVAR_TS_FILES})
