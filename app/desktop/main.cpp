// The desktop program: one modal main window; the program ends when it closes.
//   tessivar [--lang zh|en] [FILE]
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "interface_text/interface_language.h"
#include "interface_text/interface_translation.h"
#include "platform/qt/artwork.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_platform_services.h"
#include "platform/qt/window_command_line.h"
#include "ui/dialog_templates.h"
#include "ui/main_dialog.h"

namespace {

constexpr int kExitUsage = 2;

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Message boxes given no caption show the program's name. No display name: Qt would
  // append it to the caption of every other window, the About and Help boxes and the
  // file dialogs among them.
  QApplication::setApplicationName(QStringLiteral("Tessivar"));
  QApplication::setWindowIcon(tessivar::platform::qt::ProgramIcon());
  // Where the window system asks (Wayland), the window is the installed menu entry's.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tessivar.Tessivar"));

  const tessivar::interface_text::LanguageChoice choice = tessivar::interface_text::ChooseLanguage(
      QApplication::arguments(), QProcessEnvironment::systemEnvironment());
  if (!choice.error.isEmpty()) {
    std::fprintf(stderr, "tessivar: %s\n", choice.error.toUtf8().constData());
    return kExitUsage;
  }
  // Installed before the window is built, so every text it shows is in the language.
  const tessivar::interface_text::InterfaceTranslation translation(choice.language);
  const tessivar::platform::qt::WindowCommandLine line =
      tessivar::platform::qt::ParseWindowCommandLine(QApplication::arguments());
  if (!line.error.isEmpty()) {
    std::fprintf(stderr, "tessivar: %s\n%s\n", line.error.toUtf8().constData(),
                 tessivar::platform::qt::WindowUsage().toUtf8().constData());
    return kExitUsage;
  }

  tessivar::platform::qt::MainWindow window(tessivar::ui::MainWindowTemplate());
  tessivar::platform::qt::QtPlatformServices services(window);
  tessivar::ui::MainDialog dialog(services);
  window.SetEvents(&dialog);
  // Once the window is up, so its messages have their window and its wait pointer shows.
  if (line.file) {
    QTimer::singleShot(0, &window,
                       [&dialog, path = line.file->toStdString()] { dialog.OpenGivenFile(path); });
  }
  // The window's result is not used.
  (void)window.Run();
  return 0;
}
