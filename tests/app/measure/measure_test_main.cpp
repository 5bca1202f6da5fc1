// GoogleTest main of the batch tool's suite: the grain annotation draws text, which
// needs a QGuiApplication, as the tool itself makes one. Offscreen, also when the test
// list is read at build time without ctest's environment.
#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
