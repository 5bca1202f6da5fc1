#include "platform/qt/main_window.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimerEvent>

#include "platform/qt/grain_table_window.h"
#include "platform/qt/picture_area.h"
#include "platform/qt/picture_scroller.h"
#include "platform/qt/view_controls.h"
#include "platform/qt/zoom_bar.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tessivar::platform::qt {
namespace {

// What a click beside the shown part of the picture reports: a point of no picture.
constexpr core::PicturePoint kOutsideThePicture{-1, -1};

}  // namespace

MainWindow::MainWindow(const DialogTemplate& layout, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
  built_ = BuildDialog(*this, layout, [this](ControlId id) {
    if (events_ != nullptr) events_->OnCommand(id);
  });
  setContextMenuPolicy(Qt::DefaultContextMenu);
  if (built_.pictureScroller != nullptr) {
    ConnectViewControls(*this, *built_.pictureScroller, built_.zoomBar, built_.overlaySwitch);
    grainTable_ = new GrainTableWindow(this);
    ConnectGrainTable(*grainTable_, *built_.pictureScroller);
    connect(grainTable_, &GrainTableWindow::ExportRequested, this, [this](int command) {
      if (events_ != nullptr) events_->OnCommand(command);
    });
  }
}

DialogEnd MainWindow::Run() {
  if (events_ != nullptr) events_->OnInitDialog();
  return exec() == QDialog::Accepted ? DialogEnd::kOk : DialogEnd::kCancel;
}

void MainWindow::End(DialogEnd how) {
  for (auto& [id, timer] : timers_) timer.stop();
  QDialog::done(how == DialogEnd::kOk ? QDialog::Accepted : QDialog::Rejected);
}

QWidget* MainWindow::Control(ControlId id) const {
  const auto it = built_.byId.find(id);
  return it == built_.byId.end() ? nullptr : it->second;
}

PictureArea* MainWindow::Picture() const {
  return built_.pictureScroller == nullptr ? nullptr : built_.pictureScroller->Area();
}

void MainWindow::AddMenuEntry(const QString& text, unsigned command) {
  menuEntries_.push_back({text, command});
#ifdef Q_OS_WIN
  // Windows has a system menu a program may extend; elsewhere the context menu holds it.
  HMENU systemMenu = GetSystemMenu(reinterpret_cast<HWND>(winId()), FALSE);
  if (systemMenu != nullptr) {
    AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(systemMenu, MF_STRING, command, reinterpret_cast<LPCWSTR>(text.utf16()));
  }
#endif
}

void MainWindow::StartTimer(int timerId, int periodMs) {
  timers_[timerId].start(periodMs, this);
}

void MainWindow::StopTimer(int timerId) {
  const auto it = timers_.find(timerId);
  if (it != timers_.end()) it->second.stop();
}

bool MainWindow::TimerRunning(int timerId) const {
  const auto it = timers_.find(timerId);
  return it != timers_.end() && it->second.isActive();
}

void MainWindow::reject() {
  if (events_ != nullptr) {
    events_->OnCancel();
  } else {
    End(DialogEnd::kCancel);
  }
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || events_ == nullptr || Picture() == nullptr) {
    QDialog::mousePressEvent(event);
    return;
  }
  // The event's point is the cursor's hot spot; through the scroll offset and the zoom
  // it becomes a point of the picture, outside it when the click missed the picture. Only what the
  // picture area shows can be picked: beside it, where a scrolled picture runs on out of
  // sight, the click lands outside the picture too.
  const QPoint inWindow = event->position().toPoint();
  const QWidget* viewport = Scroller()->viewport();
  if (!viewport->rect().contains(viewport->mapFrom(this, inWindow))) {
    events_->OnLeftButtonDown(kOutsideThePicture);
    return;
  }
  const QPoint point = Picture()->PictureAt(Picture()->mapFrom(this, inWindow));
  events_->OnLeftButtonDown({point.x(), point.y()});
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
#ifdef Q_OS_WIN
  QDialog::contextMenuEvent(event);
#else
  if (menuEntries_.empty()) return;
  QMenu menu(this);
  menu.setFont(font());
  for (const MenuEntry& entry : menuEntries_) {
    const unsigned command = entry.command;
    menu.addAction(entry.text, this, [this, command] {
      if (events_ != nullptr) events_->OnSystemCommand(command);
    });
  }
  menu.exec(event->globalPos());
#endif
}

void MainWindow::timerEvent(QTimerEvent* event) {
  for (const auto& [id, timer] : timers_) {
    if (timer.timerId() == event->timerId()) {
      if (events_ != nullptr) events_->OnTimer(id);
      return;
    }
  }
  QDialog::timerEvent(event);
}

#ifdef Q_OS_WIN
bool MainWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  const MSG* msg = static_cast<const MSG*>(message);
  if (msg->message == WM_SYSCOMMAND && events_ != nullptr) {
    const unsigned command = static_cast<unsigned>(msg->wParam);
    for (const MenuEntry& entry : menuEntries_) {
      if ((command & 0xFFF0u) == entry.command) {
        events_->OnSystemCommand(command);
        *result = 0;
        return true;
      }
    }
  }
  return QDialog::nativeEvent(eventType, message, result);
}
#endif

}  // namespace tessivar::platform::qt
