#include "platform/qt/main_window.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimerEvent>
#include <algorithm>

#include "platform/qt/grain_table_window.h"
#include "platform/qt/picture_area.h"
#include "platform/qt/picture_drag.h"
#include "platform/qt/picture_scroller.h"
#include "platform/qt/view_controls.h"
#include "platform/qt/window_size_memory.h"
#include "platform/qt/zoom_bar.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tessivar::platform::qt {
namespace {

// What a click beside the shown part of the picture reports: a point of no picture.
constexpr core::PicturePoint kOutsideThePicture{-1, -1};
// Between the picture and a grain table docked right of it, in pixels.
constexpr int kDockGap = 4;

}  // namespace

MainWindow::MainWindow(const DialogTemplate& layout, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint) {
  built_ = BuildDialog(*this, layout, [this](ControlId id) {
    if (events_ != nullptr) events_->OnCommand(id);
  });
  // The template's size is where the window starts and the least it may be.
  setMinimumSize(built_.size);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setContextMenuPolicy(Qt::DefaultContextMenu);
  if (built_.pictureScroller != nullptr) {
    drag_ = std::make_unique<PictureDrag>(*built_.pictureScroller);
    ConnectViewControls(*this, *built_.pictureScroller, built_.zoomBar, built_.overlaySwitch);
    grainTable_ = new GrainTableWindow(this);
    ConnectGrainTable(*grainTable_, *built_.pictureScroller);
    connect(grainTable_, &GrainTableWindow::ExportRequested, this, [this](int command) {
      if (events_ != nullptr) events_->OnCommand(command);
    });
    connect(grainTable_, &GrainTableWindow::PlaceChanged, this, &MainWindow::LayOut);
  }
}

MainWindow::~MainWindow() {
  // The dialog hides its children as it goes, a docked table among them, after this
  // window's own members are gone: the table's news must not reach them.
  if (grainTable_ != nullptr) disconnect(grainTable_, nullptr, this, nullptr);
}

DialogEnd MainWindow::Run() {
  RestoreWindowSize(*this);
  if (events_ != nullptr) events_->OnInitDialog();
  return exec() == QDialog::Accepted ? DialogEnd::kOk : DialogEnd::kCancel;
}

void MainWindow::End(DialogEnd how) {
  for (auto& [id, timer] : timers_) timer.stop();
  RememberWindowSize(*this);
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

bool MainWindow::OverPicture(QPoint inWindow) const {
  const QWidget* viewport = Scroller()->viewport();
  return viewport->rect().contains(viewport->mapFrom(this, inWindow));
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  if (Picture() == nullptr) {
    QDialog::mousePressEvent(event);
    return;
  }
  const QPoint inWindow = event->position().toPoint();
  if (event->button() == Qt::MiddleButton && OverPicture(inWindow)) {
    drag_->Press(Qt::MiddleButton, event->globalPosition().toPoint());
    return;
  }
  if (event->button() != Qt::LeftButton || events_ == nullptr) {
    QDialog::mousePressEvent(event);
    return;
  }
  // The event's point is the cursor's hot spot; through the scroll offset and the zoom
  // it becomes a point of the picture, outside it when the click missed the picture. Only
  // what the picture area shows can be picked: beside it, where a scrolled picture runs
  // on out of sight, the click lands outside the picture too.
  if (!OverPicture(inWindow)) {
    (void)events_->OnLeftButtonDown(kOutsideThePicture);
    return;
  }
  const QPoint point = Picture()->PictureAt(Picture()->mapFrom(this, inWindow));
  // With no pick armed, the press may start a drag of the view.
  if (events_->OnLeftButtonDown({point.x(), point.y()}) == ClickUse::kFree) {
    drag_->Press(Qt::LeftButton, event->globalPosition().toPoint());
  }
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
  if (drag_ == nullptr || !drag_->Move(event->globalPosition().toPoint(), event->buttons())) {
    QDialog::mouseMoveEvent(event);
  }
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (drag_ == nullptr || !drag_->Release(event->button())) QDialog::mouseReleaseEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayOut();
}

void MainWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Maximised or back: a table beside the window may have lost its room, or found some.
  if (event->type() == QEvent::WindowStateChange && grainTable_ != nullptr &&
      grainTable_->isVisible()) {
    grainTable_->PlaceAgain();
  }
}

void MainWindow::LayOut() {
  const QSize grown = size() - built_.size;
  for (const auto& [widget, place] : built_.bottomFollowers) {
    widget->move(place.x(), place.y() + grown.height());
  }
  if (Scroller() == nullptr) return;
  QRect room = built_.pictureRoom.adjusted(0, 0, grown.width(), grown.height());
  if (grainTable_ != nullptr && grainTable_->Docked() && grainTable_->isVisible()) {
    // Right of the picture, as wide as its columns need, but never more than half.
    const int width = std::min(grainTable_->PreferredWidth(), room.width() / 2);
    grainTable_->setGeometry(room.right() + 1 - width, room.top(), width, room.height());
    grainTable_->raise();
    room.setRight(room.right() - width - kDockGap);
  }
  Scroller()->setGeometry(room);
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
