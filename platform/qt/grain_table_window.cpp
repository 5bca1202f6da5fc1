#include "platform/qt/grain_table_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "interface_text/code_page.h"
#include "interface_text/shown_text.h"

namespace tessivar::platform::qt {
namespace {

// Where each row keeps its object's number and box, on its first cell.
constexpr int kNumberRole = Qt::UserRole + 1;
constexpr int kBoxRole = Qt::UserRole + 2;
constexpr int kSortRole = Qt::UserRole + 3;

// A cell that sorts by the figure it shows, not by its text.
class FigureItem : public QTableWidgetItem {
 public:
  FigureItem(const QString& text, double key) : QTableWidgetItem(text) {
    setData(kSortRole, key);
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  }
  bool operator<(const QTableWidgetItem& other) const override {
    return data(kSortRole).toDouble() < other.data(kSortRole).toDouble();
  }
};

QRect BoxOf(const core::ObjectBox& box) {
  return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
}

}  // namespace

GrainTableWindow::GrainTableWindow(QWidget* parent)
    : QDialog(parent, Qt::Window),
      table_(new QTableWidget(this)),
      export_(new QPushButton(this)),
      workbook_(new QPushButton(this)) {
  setModal(false);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Nothing to edit: Tab leaves the table for the export button.
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->setVisible(false);
  table_->horizontalHeader()->setStretchLastSection(true);
  // One line of text a row, so a screenful holds many grains.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->setSortingEnabled(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(export_);
  buttons->addWidget(workbook_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addLayout(buttons);
  resize(700, 460);
  connect(table_, &QTableWidget::itemSelectionChanged, this, &GrainTableWindow::ReportChosenRow);
  connect(export_, &QPushButton::clicked, this, [this] {
    if (exportCommand_ != kNoControlId) emit ExportRequested(exportCommand_);
  });
  connect(workbook_, &QPushButton::clicked, this, [this] {
    if (workbookCommand_ != kNoControlId) emit ExportRequested(workbookCommand_);
  });
}

void GrainTableWindow::SetView(const GrainView& view) {
  const QSignalBlocker quiet(table_);
  table_->setSortingEnabled(false);
  table_->clear();
  exportCommand_ = view.exportCommand;
  setWindowTitle(interface_text::ShownFromGbk(view.tableCaption));
  export_->setText(interface_text::ShownFromGbk(view.exportText));
  workbookCommand_ = view.workbookCommand;
  workbook_->setText(interface_text::ShownFromGbk(view.workbookText));
  workbook_->setVisible(view.workbookCommand != kNoControlId);
  QStringList headings;
  for (const std::string& heading : view.tableHeadings)
    headings << interface_text::ShownFromGbk(heading);
  table_->setColumnCount(static_cast<int>(headings.size()));
  table_->setHorizontalHeaderLabels(headings);
  table_->setRowCount(static_cast<int>(view.tableRows.size()));
  for (int r = 0; r < table_->rowCount(); ++r) {
    const GrainTableRow& row = view.tableRows[static_cast<std::size_t>(r)];
    for (int c = 0; c < static_cast<int>(row.cells.size()) && c < table_->columnCount(); ++c) {
      const GrainTableCell& cell = row.cells[static_cast<std::size_t>(c)];
      auto* item = new FigureItem(interface_text::ShownFromGbk(cell.text), cell.sortKey);
      item->setData(kNumberRole, row.number);
      item->setData(kBoxRole, BoxOf(row.box));
      item->setTextAlignment(c == 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                    : Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(r, c, item);
    }
  }
  table_->setSortingEnabled(true);
  table_->sortByColumn(0, Qt::AscendingOrder);
  table_->resizeColumnsToContents();
  if (view.tableRows.empty()) hide();
}

void GrainTableWindow::Open() {
  if (!isVisible() && parentWidget() != nullptr) MoveBesideParent();
  show();
  raise();
  activateWindow();
}

void GrainTableWindow::MoveBesideParent() {
  // Right of the main window, else left of it or below it, where the screen has room,
  // so both stay in sight; kept on the screen either way.
  const QRect main = parentWidget()->frameGeometry();
  const QScreen* screen = parentWidget()->screen();
  const QRect room =
      screen != nullptr ? screen->availableGeometry() : QRect(main.topLeft(), size());
  const QPoint places[] = {QPoint(main.right() + 8, main.top()),
                           QPoint(main.left() - 8 - width(), main.top()),
                           QPoint(main.left(), main.bottom() + 8)};
  QPoint at = places[0];
  for (const QPoint& place : places) {
    if (room.contains(QRect(place, size()))) {
      at = place;
      break;
    }
  }
  at.setX(std::max(room.left(), std::min(at.x(), room.right() - width())));
  at.setY(std::max(room.top(), std::min(at.y(), room.bottom() - height())));
  move(at);
}

void GrainTableWindow::ReportChosenRow() {
  const QList<QTableWidgetItem*> chosen = table_->selectedItems();
  if (chosen.isEmpty()) return;
  const QTableWidgetItem* item = chosen.front();
  emit ObjectChosen(item->data(kNumberRole).toInt(), item->data(kBoxRole).toRect());
}

}  // namespace tessivar::platform::qt
