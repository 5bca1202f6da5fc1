// The grain table as a model over the analysis's own records: each cell is made when the
// view asks for it, so the table keeps no row of its own, only the order its rows are
// shown in (four bytes an object, and only once sorted). Sorting by any column is stable
// and leaves equal rows in number order.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/grain_view.h"

namespace tessivar::platform::qt {

class GrainTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit GrainTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // The rows of `results` (not owned; it outlives the model until the next call), in
  // number order; nothing empties the table.
  void SetResults(const GrainResults* results);
  const GrainResults* Results() const { return results_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  // Without the memory for the new order the rows stay as they are.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  // The object (index into the results) row `row` shows.
  std::size_t ObjectAt(int row) const;
  // The object numbers in the order the rows show them.
  std::vector<std::int32_t> NumbersInOrder() const;

  std::size_t Bytes() const { return order_.capacity() * sizeof(std::uint32_t); }

 private:
  // A new order of the rows and the row of each object in it; both empty for number
  // order.
  struct Order {
    std::vector<std::uint32_t> rows;
    std::vector<std::uint32_t> rowOf;
  };
  std::optional<Order> SortedBy(int column, Qt::SortOrder order) const;

  const GrainResults* results_ = nullptr;
  // Row r shows object order_[r]; empty while the rows are in number order.
  std::vector<std::uint32_t> order_;
};

}  // namespace tessivar::platform::qt
