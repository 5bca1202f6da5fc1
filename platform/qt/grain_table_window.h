// The grain table: a window beside the main window with one row per object of the last
// grain analysis, sortable by any column. Choosing a row asks for that object to be
// brought into view; the export button reports the command the handlers gave.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

#include "platform/grain_view.h"

namespace tessivar::platform::qt {

class GrainTableWindow : public QDialog {
  Q_OBJECT

 public:
  explicit GrainTableWindow(QWidget* parent = nullptr);

  // Fills the table from `view`; an empty view empties it and closes the window.
  void SetView(const GrainView& view);
  // Opens the window beside its parent, or raises it.
  void Open();

  QTableWidget* Table() const { return table_; }
  QPushButton* ExportButton() const { return export_; }
  QPushButton* WorkbookButton() const { return workbook_; }

 signals:
  // A row was chosen: the object's number and its box in picture coordinates.
  void ObjectChosen(int number, QRect box);
  void ExportRequested(int command);

 private:
  void ReportChosenRow();
  void MoveBesideParent();

  QTableWidget* table_;
  QPushButton* export_;
  QPushButton* workbook_;
  ControlId exportCommand_ = kNoControlId;
  ControlId workbookCommand_ = kNoControlId;
};

}  // namespace tessivar::platform::qt
