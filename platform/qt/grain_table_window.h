// The grain table: one row per object of the last grain analysis, sortable by any
// column, over a model that makes each cell when it is shown. It opens as a window of
// its own beside the main window where the screen has room for it, and otherwise docks
// in the main window right of the picture. Choosing a row asks for that object to be
// brought into view; the export button reports the command the handlers gave.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <optional>

#include "platform/grain_view.h"
#include "platform/qt/grain_table_model.h"

namespace tessivar::platform::qt {

class GrainTableWindow : public QDialog {
  Q_OBJECT

 public:
  // `mainWindow` is the window it opens beside or docks in.
  explicit GrainTableWindow(QWidget* mainWindow);

  // Lists the objects of `view`; a view without results empties the table and closes it.
  void SetView(const GrainView& view);
  // Opens the table beside the main window where the screen has room for it, else
  // docked in it; or raises it.
  void Open();
  // Decides again where the open table goes (the main window was maximised, say).
  void PlaceAgain();
  bool Docked() const { return !isWindow(); }
  // The width that shows every column whole.
  int PreferredWidth() const;

  QTableView* Table() const { return table_; }
  GrainTableModel* Model() const { return model_; }
  QPushButton* ExportButton() const { return export_; }
  QPushButton* WorkbookButton() const { return workbook_; }

 signals:
  // A row was chosen: the object's number and its box in picture coordinates.
  void ObjectChosen(int number, QRect box);
  void ExportRequested(int command);
  // Docked or floating, shown or hidden: the main window lays itself out again.
  void PlaceChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Where beside the main window a window of `size` fits on its screen; nothing when
  // neither side has room.
  std::optional<QPoint> PlaceBeside(QSize size) const;
  void Float(QPoint at, QSize size);
  void Dock();
  // Attaches the model to the view the first time the table is shown.
  void AttachModel();
  void ReportChosenRow(const QModelIndex& current);

  QWidget* mainWindow_;
  QLabel* caption_;
  QTableView* table_;
  GrainTableModel* model_;
  QPushButton* export_;
  QPushButton* workbook_;
  QPushButton* close_;
  ControlId exportCommand_ = kNoControlId;
  ControlId workbookCommand_ = kNoControlId;
};

}  // namespace tessivar::platform::qt
