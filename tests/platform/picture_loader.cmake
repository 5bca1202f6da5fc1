add_executable(tessivar_picture_loader_tests ${CMAKE_CURRENT_LIST_DIR}/picture_loader_test.cpp
                                             ${CMAKE_CURRENT_LIST_DIR}/bmp_bytes.cpp
                                             ${CMAKE_CURRENT_LIST_DIR}/bmp_suite_test.cpp
                                             ${CMAKE_CURRENT_LIST_DIR}/hostile_picture_test.cpp
                                             ${CMAKE_CURRENT_LIST_DIR}/own_bmp_reader_test.cpp)
target_link_libraries(tessivar_picture_loader_tests PRIVATE tessivar_picture_loader
                      tessivar_test_support GTest::gtest_main)
# The public BMP test suite lives beside the repository, outside the source tree.
target_compile_definitions(tessivar_picture_loader_tests PRIVATE
  TESSIVAR_BMPSUITE_DIR="${PROJECT_SOURCE_DIR}/../shared/testdata/bmpsuite")
tessivar_warnings(tessivar_picture_loader_tests)
gtest_discover_tests(tessivar_picture_loader_tests PROPERTIES TIMEOUT 120)

# An image format only the tests know (tests/platform/half_rows_plugin/): a decoder that
# reports success having written half the rows, found through the folder below.
add_library(tessivar_half_rows_plugin MODULE
  ${CMAKE_CURRENT_LIST_DIR}/half_rows_plugin/half_rows_plugin.cpp)
set_target_properties(tessivar_half_rows_plugin PROPERTIES AUTOMOC ON
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/test-plugins/imageformats)
target_link_libraries(tessivar_half_rows_plugin PRIVATE Qt6::Gui)
tessivar_warnings(tessivar_half_rows_plugin)
add_dependencies(tessivar_picture_loader_tests tessivar_half_rows_plugin)
target_compile_definitions(tessivar_picture_loader_tests PRIVATE
  TESSIVAR_TEST_PLUGINS="${CMAKE_CURRENT_BINARY_DIR}/test-plugins")
