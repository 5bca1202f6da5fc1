/*
 * Scans the raw arguments and builds the Qt application object they call for.
 */
#include "app/measure/application.h"

#include <QGuiApplication>
#include <string_view>

namespace tessivar::measure {

bool WantsReports(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    // Later arguments are inputs, even one named "--report.bmp".
    if (argument == "--") break;
    if (argument.starts_with("--report")) return true;
  }
  return false;
}

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
  if (!WantsReports(argc, argv)) return std::make_unique<QCoreApplication>(argc, argv);
  // Must come before the constructor below, which loads the platform plugin.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace tessivar::measure
