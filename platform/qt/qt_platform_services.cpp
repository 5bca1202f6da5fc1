/*
 * Carries out the program's requests on the Qt window: message boxes and dialogs, the picture view
 * and its marks, the text and state of controls, the pointer, printing and the workbook file. Much
 * of the text arrives as GBK bytes and is turned into Unicode on its way to a widget, then back to
 * GBK when read. Widgets are looked up in window_ on each call, and most calls on a missing one do
 * nothing or return an empty answer. Three things are remembered between calls: the text last set
 * on each control, the focus held before the window was disabled, and the busy state tied to the
 * wait cursor.
 */
#include "platform/qt/qt_platform_services.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <new>

#include "file/replace_file.h"
#include "interface_text/code_page.h"
#include "interface_text/shown_text.h"
#include "platform/qt/artwork.h"
#include "platform/qt/control_factory.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/grain_table_window.h"
#include "platform/qt/picture_area.h"
#include "platform/qt/picture_loader.h"
#include "platform/qt/picture_scroller.h"
#include "platform/qt/report_printer.h"
#include "platform/qt/swatch.h"
#include "platform/qt/view_scale.h"
#include "workbook/run_workbook.h"

namespace tessivar::platform::qt {
// Blocks until the operator closes the box. Only an absent caption gives the program's name as
// title; a caption that is present but empty stays empty.
void QtPlatformServices::ShowMessage(std::string_view text,
                                     std::optional<std::string_view> caption) {
  QMessageBox box(QMessageBox::NoIcon,
                  caption ? interface_text::ShownFromGbk(*caption) : QStringLiteral("Tessivar"),
                  interface_text::ShownFromGbk(text), QMessageBox::Ok, &window_);
  box.exec();
}

bool QtPlatformServices::AskYesNo(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tessivar"),
                  interface_text::ShownFromGbk(text), QMessageBox::Yes | QMessageBox::No, &window_);
  // Enter on the fresh box answers No, so agreeing takes a deliberate choice. Whatever closes the
  // box other than Yes also counts as no.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

SaveAnswer QtPlatformServices::AskSave(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tessivar"), interface_text::ShownFromGbk(text),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window_);
  box.setDefaultButton(QMessageBox::Save);
  // Escape and the close button give the same answer as Cancel. The switch below also sends every
  // result but Save and Discard to kCancel, so work is discarded only on an explicit choice.
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveAnswer::kSave;
    case QMessageBox::Discard:
      return SaveAnswer::kDiscard;
    default:
      return SaveAnswer::kCancel;
  }
}

std::optional<FileChoice> QtPlatformServices::ShowFileDialog(const FileDialogRequest& request) {
  return RunFileDialog(&window_, request);
}

PictureLoadResult QtPlatformServices::LoadPicture(const std::string& path,
                                                  std::vector<core::ColorWord> spare) {
  // The qt:: is needed: inside this member a plain LoadPicture would find the member itself, not
  // the free function. The path comes in as UTF-8, while the error goes back as GBK. On failure
  // the canvas is empty and the error text says why.
  PictureLoad load = qt::LoadPicture(QString::fromUtf8(path), std::move(spare));
  return {std::move(load.canvas), interface_text::ToGbk(load.error), load.dotsPerInch};
}

void QtPlatformServices::ShowCanvas(const core::PictureCanvas& canvas) {
  // Goes through the scroller, not straight to the area, because a new picture also resets the
  // zoom and the origin. Changes to a picture already on show go to the area instead and so keep
  // the operator's view.
  if (PictureScroller* scroller = window_.Scroller()) scroller->ShowNewCanvas(&canvas);
}

// The area paints at once, not at the next return to the event loop: a command may go
// on with a message box or another pass, and the marks must be on screen by then.
void QtPlatformServices::CanvasChanged() {
  if (PictureArea* area = window_.Picture()) area->CanvasChanged();
}

void QtPlatformServices::MarksWillChange(const core::MarkList& marks) {
  if (PictureArea* area = window_.Picture()) area->MarksWillChange(marks);
}

void QtPlatformServices::MarksChanged(const core::MarkList& marks) {
  if (PictureArea* area = window_.Picture()) area->MarksChanged(marks);
}

void QtPlatformServices::SetText(ControlId id, std::string_view text) {
  QWidget* control = window_.Control(id);
  // Read back as the untranslated text would be, so both languages give the same bytes.
  const QString unicode = interface_text::ShownFromGbk(text);
  // Keeps the pair GetText compares against: the bytes to give back and the text put on screen for
  // them. The bytes pass through Unicode and back first, so they match what a plain field would
  // have returned. The pair is stored even when the id has no control.
  fieldTexts_[id] = {interface_text::ToGbk(interface_text::FromGbk(text)), unicode};
  // Writing the same text again would drop the operator's selection in the field, five
  // times a second under the hint timer.
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    if (edit->text() != unicode) edit->setText(unicode);
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    if (button->text() != unicode) button->setText(unicode);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    if (label->text() != unicode) label->setText(unicode);
  }
}

// Returns the bytes stored by SetText as long as the control still shows the text written then, so
// a translated caption reads back as its source. After an edit the comparison fails and the
// visible text itself is converted to GBK. Typing the old text back in makes the stored bytes
// count again.
std::string QtPlatformServices::GetText(ControlId id) {
  QWidget* control = window_.Control(id);
  QString text;
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    text = edit->text();
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    text = button->text();
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    text = label->text();
  } else {
    // A missing control and one of another kind both read as an empty string, which the caller
    // can't tell from an empty field.
    return {};
  }
  const auto given = fieldTexts_.find(id);
  if (given != fieldTexts_.end() && given->second.shown == text) return given->second.source;
  return interface_text::ToGbk(text);
}

void QtPlatformServices::EnableControl(ControlId id, bool enabled) {
  if (QWidget* control = window_.Control(id)) control->setEnabled(enabled);
}

void QtPlatformServices::EnableWindow(bool enabled) {
  // Qt drops the focus of a control that is disabled with its window; a disabled window
  // keeps its focused control, so it gets it back with the input.
  if (!enabled && window_.isEnabled()) focusBeforeDisable_ = window_.focusWidget();
  // Has to come before setFocus below, since a disabled window's controls can't take the focus.
  // Clearing the remembered control afterwards makes a second enabling call leave the focus where
  // the operator has moved it.
  window_.setEnabled(enabled);
  if (enabled && focusBeforeDisable_ != nullptr) {
    focusBeforeDisable_->setFocus(Qt::OtherFocusReason);
    focusBeforeDisable_ = nullptr;
  }
}

void QtPlatformServices::SetCursorShape(CursorShape shape) {
  // Set on the window alone: no control has a cursor of its own, so the shape holds
  // over every control, the edit fields included, until the next call.
  window_.setCursor(CursorOf(shape));
  // The grain table is a window of its own: it takes the shape as well.
  if (GrainTableWindow* table = window_.GrainTable()) table->setCursor(CursorOf(shape));
  // The wait pointer is the busy state: a pass or the count runs, and input is dropped.
  if (shape == CursorShape::kWait) {
    busy_.Enter();
  } else {
    // Any shape other than kWait leaves the busy state, not just the ordinary arrow, so a caller
    // must not change the shape halfway through work that should keep input dropped.
    busy_.Leave();
  }
}

// Lists the columns and the rows a click can reach at the present zoom, by asking the view scale
// about every screen position along each axis. Without a picture both lists are empty.
core::ClickablePixels QtPlatformServices::ClickablePixelsAtZoom() {
  const PictureArea* area = window_.Picture();
  if (area == nullptr || !area->HasPicture()) return {};
  const ViewScale scale = area->Scale();
  // The pixel each screen pixel takes, on each axis; zoomed in, every pixel.
  const auto taken = [&scale](int length) {
    std::vector<std::int32_t> coordinates;
    for (int view = 0; view < scale.ViewLength(length); ++view) {
      // Rounding at the ends must not yield a coordinate outside the picture, so the result is
      // held to 0 to length - 1.
      const int picture = std::clamp(scale.PictureAt(view), 0, length - 1);
      // Comparing with the last entry alone removes duplicates because the coordinates never step
      // back as the view position grows. Positions that map to 0, 0, 1, 1, 2 give 0, 1, 2; zoomed
      // out, positions that map to 0, 2, 4 leave pixels 1 and 3 out.
      if (coordinates.empty() || coordinates.back() != picture) coordinates.push_back(picture);
    }
    return coordinates;
  };
  return {taken(area->Canvas()->Width()), taken(area->Canvas()->Height())};
}

bool QtPlatformServices::MovePointerTo(core::PicturePoint point) {
  PictureArea* area = window_.Picture();
  if (area == nullptr) return false;
  // At the zoom in force: the pointer goes where a click takes the seed pixel.
  const QPoint view = window_.Scroller()->BringPixelIntoView(QPoint(point.x, point.y));
  // Must follow the scrolling above: that moves the area within the viewport, so a global position
  // worked out earlier would point to the wrong place.
  const QPoint target = area->mapToGlobal(view);
  QCursor::setPos(target);
  // Some platforms (Wayland among them) do not let a program move the pointer.
  return QCursor::pos() == target;
}

void QtPlatformServices::ShowSeedMarker(std::optional<core::PicturePoint> point) {
  PictureArea* area = window_.Picture();
  if (area == nullptr) return;
  if (point) {
    // Scrolls first, so that the marked pixel is in sight. Removing the marker, in the other
    // branch, leaves the view where it is.
    window_.Scroller()->BringPixelIntoView(QPoint(point->x, point->y));
    area->SetSeedMarker(QPoint(point->x, point->y));
  } else {
    area->SetSeedMarker(std::nullopt);
  }
}

bool QtPlatformServices::ShowGrains(const GrainView& view) {
  PictureArea* area = window_.Picture();
  GrainTableWindow* table = window_.GrainTable();
  // With no widgets to show them in, clearing the results counts as done, but showing some counts
  // as failed.
  if (area == nullptr || table == nullptr) return view.results == nullptr;
  // The overlay's index is the one allocation that grows with the objects before the
  // table is opened; without it, nothing of the results is shown.
  try {
    // The overlay goes first because it is the step that may run out of memory here; the table
    // gets the new view only once it has succeeded. The handler empties both, so picture and table
    // don't show different results.
    area->SetGrainOverlay(view.results);
  } catch (const std::bad_alloc&) {
    area->SetGrainOverlay(nullptr);
    table->SetView({});
    return false;
  }
  table->SetView(view);
  return true;
}

void QtPlatformServices::ShowGrainTable() {
  if (GrainTableWindow* table = window_.GrainTable()) table->Open();
}

std::vector<std::int32_t> QtPlatformServices::GrainTableOrder() {
  const GrainTableWindow* table = window_.GrainTable();
  return table == nullptr ? std::vector<std::int32_t>() : table->Model()->NumbersInOrder();
}

std::optional<ControlId> QtPlatformServices::FocusedControl() {
  const QWidget* focus = QApplication::focusWidget();
  // The focus is asked of the whole application, so it may lie in a dialog or the grain table.
  // Those are windows of their own and give no control here.
  if (focus == nullptr || (focus != &window_ && !window_.isAncestorOf(focus))) {
    return std::nullopt;
  }
  const ControlId id = ControlIdOf(focus, &window_);
  if (id == kNoControlId) return std::nullopt;
  return id;
}

void QtPlatformServices::SetFocus(ControlId id) {
  if (QWidget* control = window_.Control(id)) control->setFocus(Qt::OtherFocusReason);
}

void QtPlatformServices::StartTimer(int timerId, int periodMs) {
  window_.StartTimer(timerId, periodMs);
}

void QtPlatformServices::StopTimer(int timerId) {
  window_.StopTimer(timerId);
}

void QtPlatformServices::FillSwatch(ControlId id, core::ColorWord color) {
  // An id that is missing or names another kind of control is ignored.
  if (auto* swatch = qobject_cast<Swatch*>(window_.Control(id))) swatch->Fill(color);
}

void QtPlatformServices::AppendSystemMenuEntry(std::string_view text, unsigned command) {
  window_.AddMenuEntry(interface_text::ShownFromGbk(text), command);
}

void QtPlatformServices::SetProgramIcon() {
  window_.setWindowIcon(ProgramIcon());
}

PrintOutcome QtPlatformServices::PrintReport(const PrintRequest& request) {
  return PrintReportWithDialog(&window_, request);
}

file::WriteOutcome QtPlatformServices::WriteWorkbook(const WorkbookRequest& request,
                                                     const std::string& path) {
  QString reason;
  // The whole workbook is built in memory before the file is touched, so a failed build leaves any
  // existing file at the path as it was.
  const std::optional<workbook::WorkbookBytes> bytes =
      workbook::MakeRunWorkbook({.samples = request.samples,
                                 .grains = request.grains,
                                 .settings = request.settings,
                                 .program = QStringLiteral("Tessivar " TESSIVAR_VERSION),
                                 .madeAt = QDateTime::currentDateTime()},
                                reason);
  if (!bytes) return file::WriteOutcome::kWriteFailed;
  return file::ReplaceFileContents(std::filesystem::path(path), bytes->View());
}

std::optional<std::map<ControlId, std::string>> QtPlatformServices::RunFormBox(
    const DialogTemplate& dialog, const std::map<ControlId, std::string>& fields) {
  // CustomizeWindowHint switches off the default title bar decorations, leaving just the title,
  // system menu and close button named here.
  QDialog box(&window_, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  const BuiltDialog built = BuildDialog(box, dialog, [&box](ControlId id) {
    if (id == kDialogOkId) box.accept();
    if (id == kDialogCancelId) box.reject();
  });
  for (const auto& [id, text] : fields) {
    const auto control = built.byId.find(id);
    if (control == built.byId.end()) continue;
    // These field texts are UTF-8 in both directions, unlike the GBK that SetText and GetText use.
    const QString shown = QString::fromStdString(text);
    if (auto* line = qobject_cast<QLineEdit*>(control->second)) line->setText(shown);
    if (auto* lines = qobject_cast<QPlainTextEdit*>(control->second)) lines->setPlainText(shown);
  }
  // Cancel, Escape and the close button all end here, and the edits are dropped. An accepted box
  // is only hidden, so its controls can still be read below until it goes out of scope.
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  std::map<ControlId, std::string> answered;
  // Answers cover just the ids passed in, and of those just the ones with a line or multi-line
  // edit in the dialog. An id without one is absent from the result, not empty.
  for (const auto& [id, text] : fields) {
    const auto control = built.byId.find(id);
    if (control == built.byId.end()) continue;
    if (auto* line = qobject_cast<QLineEdit*>(control->second)) {
      answered[id] = line->text().toStdString();
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(control->second)) {
      answered[id] = lines->toPlainText().toStdString();
    }
  }
  return answered;
}

void QtPlatformServices::RunModalBox(const DialogTemplate& dialog) {
  QDialog box(&window_, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  BuildDialog(box, dialog, [&box](ControlId id) {
    // Only the OK button is wired up; Escape and the close button still end the box through
    // QDialog itself. The result is not used, so how it was closed makes no difference.
    if (id == kDialogOkId) box.accept();
  });
  box.exec();
}

void QtPlatformServices::EndDialog(DialogEnd how) {
  window_.End(how);
}

std::string QtPlatformServices::Utf8FromGbk(std::string_view text) {
  return interface_text::GbkToUtf8(text);
}

std::string QtPlatformServices::GbkFromUtf8(std::string_view text) {
  // The length is passed along because a string_view need not end in a zero byte.
  return interface_text::ToGbk(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::string QtPlatformServices::PathToFileBytes(std::string_view path) {
  return interface_text::PathToFileBytes(
      QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
}

std::optional<std::string> QtPlatformServices::PathFromFileBytes(std::string_view bytes) {
  const std::optional<QString> path = interface_text::PathFromFileBytes(bytes);
  // Bytes that can't be turned into a path stay nullopt, so the caller can tell them from an empty
  // path.
  if (!path) return std::nullopt;
  return interface_text::ToUtf8(*path);
}

}  // namespace tessivar::platform::qt
