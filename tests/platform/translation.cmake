# The interface language and the catalogs' coverage of the program's texts.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(tessivar_translation_tests
  ${CMAKE_CURRENT_LIST_DIR}/qt_test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/translation_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/translation_test.cpp)
target_compile_definitions(tessivar_translation_tests
  PRIVATE TESSIVAR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
target_link_libraries(tessivar_translation_tests
  PRIVATE tessivar_translation tessivar::core Qt6::Widgets GTest::gtest)
tessivar_warnings(tessivar_translation_tests)
gtest_discover_tests(tessivar_translation_tests
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 60
  DISCOVERY_TIMEOUT 30)
