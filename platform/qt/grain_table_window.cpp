#include "platform/qt/grain_table_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "interface_text/shown_text.h"

namespace tessivar::platform::qt {
namespace {

// Between the main window and the table beside it, in pixels.
constexpr int kGap = 8;

QRect BoxOf(const core::ObjectBox& box) {
  return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
}

}  // namespace

GrainTableWindow::GrainTableWindow(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Window),
      mainWindow_(mainWindow),
      caption_(new QLabel(this)),
      table_(new QTableView(this)),
      model_(new GrainTableModel(this)),
      export_(new QPushButton(this)),
      workbook_(new QPushButton(this)),
      close_(new QPushButton(this)) {
  setModal(false);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Nothing to edit: Tab leaves the table for the export button.
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->setVisible(false);
  // One line of text a row, the same for every row, so a screenful holds many grains and
  // a million rows cost the view no row heights of their own.
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  // Every column as wide as it needs, the last one too, so the window's width
  // (PreferredWidth) shows each whole.
  table_->horizontalHeader()->setStretchLastSection(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(export_);
  buttons->addWidget(workbook_);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(caption_);
  layout->addWidget(table_);
  layout->addLayout(buttons);
  caption_->hide();
  close_->hide();
  resize(700, 460);
  connect(export_, &QPushButton::clicked, this, [this] {
    if (exportCommand_ != kNoControlId) emit ExportRequested(exportCommand_);
  });
  connect(workbook_, &QPushButton::clicked, this, [this] {
    if (workbookCommand_ != kNoControlId) emit ExportRequested(workbookCommand_);
  });
  connect(close_, &QPushButton::clicked, this, &QWidget::hide);
}

void GrainTableWindow::SetView(const GrainView& view) {
  exportCommand_ = view.exportCommand;
  setWindowTitle(interface_text::ShownFromGbk(view.tableCaption));
  caption_->setText(windowTitle());
  export_->setText(interface_text::ShownFromGbk(view.exportText));
  workbookCommand_ = view.workbookCommand;
  workbook_->setText(interface_text::ShownFromGbk(view.workbookText));
  workbook_->setVisible(view.workbookCommand != kNoControlId);
  close_->setText(interface_text::ShownFromGbk(view.closeText));
  model_->SetResults(view.results);
  if (table_->model() != nullptr) table_->resizeColumnsToContents();
  if (view.results == nullptr) hide();
}

void GrainTableWindow::AttachModel() {
  if (table_->model() != nullptr) return;
  table_->setModel(model_);
  // In number order at first; the header sorts by any column.
  table_->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
  table_->setSortingEnabled(true);
  table_->resizeColumnsToContents();
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { ReportChosenRow(current); });
}

int GrainTableWindow::PreferredWidth() const {
  const QHeaderView* header = table_->horizontalHeader();
  // What each column needs, heading and figures, whatever width it has been given.
  const QAbstractItemView* view = table_;
  int columns = 0;
  for (int c = 0; c < header->count(); ++c) {
    columns += std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c));
  }
  const QMargins margins = layout()->contentsMargins();
  return columns + table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth() +
         margins.left() + margins.right();
}

void GrainTableWindow::Open() {
  AttachModel();
  if (!isVisible()) PlaceAgain();
  show();
  raise();
  if (isWindow()) activateWindow();
}

void GrainTableWindow::PlaceAgain() {
  const QSize size(PreferredWidth(), mainWindow_->frameGeometry().height());
  if (const std::optional<QPoint> at = PlaceBeside(size)) {
    Float(*at, size);
  } else {
    Dock();
  }
}

std::optional<QPoint> GrainTableWindow::PlaceBeside(QSize size) const {
  const QRect main = mainWindow_->frameGeometry();
  const QScreen* screen = mainWindow_->screen();
  if (screen == nullptr) return std::nullopt;
  const QRect room = screen->availableGeometry();
  for (const QPoint place : {QPoint(main.right() + 1 + kGap, main.top()),
                             QPoint(main.left() - kGap - size.width(), main.top())}) {
    if (room.contains(QRect(place, size))) return place;
  }
  return std::nullopt;
}

void GrainTableWindow::Float(QPoint at, QSize size) {
  const bool wasVisible = isVisible();
  if (!isWindow()) {
    setParent(mainWindow_, Qt::Window);
    caption_->hide();
    close_->hide();
    emit PlaceChanged();
  }
  resize(size);
  move(at);
  if (wasVisible) show();
}

void GrainTableWindow::Dock() {
  const bool wasVisible = isVisible();
  if (isWindow()) {
    setParent(mainWindow_, Qt::Widget);
    // Docked, it has no title bar to name it or close it.
    caption_->show();
    close_->show();
  }
  if (wasVisible) show();
  emit PlaceChanged();
}

void GrainTableWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (Docked()) emit PlaceChanged();
}

void GrainTableWindow::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  if (Docked()) emit PlaceChanged();
}

void GrainTableWindow::ReportChosenRow(const QModelIndex& current) {
  const GrainResults* results = model_->Results();
  if (!current.isValid() || results == nullptr) return;
  const GrainMark mark = results->MarkOf(model_->ObjectAt(current.row()));
  emit ObjectChosen(mark.number, BoxOf(mark.box));
}

}  // namespace tessivar::platform::qt
