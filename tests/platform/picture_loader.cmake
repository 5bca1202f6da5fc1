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
