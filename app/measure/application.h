// The batch tool's Qt application object: a QGuiApplication when the run writes a PDF
// (text needs Qt's font database, which only a GUI application has), otherwise the
// lighter QCoreApplication.
#pragma once

#include <QCoreApplication>
#include <memory>

namespace tessivar::measure {

// True when the arguments ask for a report (--report, --report-summary).
bool WantsReports(int argc, char** argv);

// The application for these arguments. A GUI one runs on Qt's offscreen platform unless
// QT_QPA_PLATFORM chooses another, so the tool needs no display.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv);

}  // namespace tessivar::measure
