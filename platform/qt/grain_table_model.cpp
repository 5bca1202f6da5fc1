/*
 * Maps table rows to objects of a grain analysis and makes each cell's value on request. Every
 * lookup by row goes through ObjectAt, which reads the one piece of sorting state, order_. A sort
 * first builds a complete new order in SortedBy and only then swaps it in, between the two layout
 * signals, while moving the view's persistent indexes along. Setting new results drops the order,
 * so rows start again in number order.
 */
#include "platform/qt/grain_table_model.h"

#include <QCursor>
#include <QGuiApplication>
#include <algorithm>
#include <new>
#include <numeric>
#include <optional>

#include "interface_text/shown_text.h"

namespace tessivar::platform::qt {
namespace {

// The status column reads as words, the others as figures.
constexpr int kStatusColumn = 1;

}  // namespace

void GrainTableModel::SetResults(const GrainResults* results) {
  beginResetModel();
  results_ = results;
  // Swapping with a temporary gives the memory back, which clear() would not; an empty order also
  // means number order for the new results.
  std::vector<std::uint32_t>().swap(order_);
  endResetModel();
}

int GrainTableModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || results_ == nullptr) return 0;
  return static_cast<int>(results_->ObjectCount());
}

int GrainTableModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid() || results_ == nullptr) return 0;
  return static_cast<int>(results_->ColumnCount());
}

std::size_t GrainTableModel::ObjectAt(int row) const {
  // The row is not checked here; callers pass one from 0 to ObjectCount() - 1.
  const std::size_t r = static_cast<std::size_t>(row);
  return order_.empty() ? r : order_[r];
}

QVariant GrainTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || results_ == nullptr) return {};
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(index.column() == kStatusColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                               : Qt::AlignRight | Qt::AlignVCenter);
  }
  if (role != Qt::DisplayRole) return {};
  return interface_text::ShownFromGbk(
      results_->CellText(ObjectAt(index.row()), static_cast<std::size_t>(index.column())));
}

QVariant GrainTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || results_ == nullptr) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return interface_text::ShownFromGbk(results_->Heading(static_cast<std::size_t>(section)));
}

// Needs results_ set. Returns nullopt when memory runs out, which differs from an Order with empty
// lists, meaning number order.
std::optional<GrainTableModel::Order> GrainTableModel::SortedBy(int column,
                                                                Qt::SortOrder order) const {
  const std::size_t count = results_->ObjectCount();
  Order sorted;
  // Number order needs no order of its own.
  if (column == 0 && order == Qt::AscendingOrder) return sorted;
  try {
    // One key per object is fetched up front, so the comparisons read plain doubles instead of
    // calling SortKey again and again.
    std::vector<double> keys(count);
    for (std::size_t i = 0; i < count; ++i) {
      keys[i] = results_->SortKey(i, static_cast<std::size_t>(column));
    }
    sorted.rows.resize(count);
    std::iota(sorted.rows.begin(), sorted.rows.end(), 0u);
    // Descending swaps the comparison rather than reversing the result, so ties stay in number
    // order: keys {1, 4, 4} give rows {1, 2, 0}.
    std::stable_sort(sorted.rows.begin(), sorted.rows.end(),
                     [&keys, order](std::uint32_t a, std::uint32_t b) {
                       return order == Qt::AscendingOrder ? keys[a] < keys[b] : keys[a] > keys[b];
                     });
    // Allocated inside the try, so the loop that fills it cannot fail. It inverts rows: {1, 2, 0}
    // gives rowOf {2, 0, 1}.
    sorted.rowOf.resize(count);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  for (std::size_t r = 0; r < count; ++r)
    sorted.rowOf[sorted.rows[r]] = static_cast<std::uint32_t>(r);
  return sorted;
}

void GrainTableModel::sort(int column, Qt::SortOrder order) {
  if (results_ == nullptr || column < 0 || column >= columnCount()) return;
  // Millions of rows take a moment.
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  // Sorting comes before any signal, so a failure can return without leaving the view waiting for
  // layoutChanged.
  std::optional<Order> sorted = SortedBy(column, order);
  QGuiApplication::restoreOverrideCursor();
  // Without the memory for another order the rows stay as they are.
  if (!sorted) return;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // The selection and the current row stay with their objects.
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& index : before) {
    // Reads the old order, so this loop must finish before order_ is replaced.
    const std::size_t object = ObjectAt(index.row());
    const int row =
        sorted->rowOf.empty() ? static_cast<int>(object) : static_cast<int>(sorted->rowOf[object]);
    after.append(this->index(row, index.column()));
  }
  order_ = std::move(sorted->rows);
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::vector<std::int32_t> GrainTableModel::NumbersInOrder() const {
  std::vector<std::int32_t> numbers;
  if (results_ == nullptr) return numbers;
  const std::size_t count = results_->ObjectCount();
  numbers.reserve(count);
  for (std::size_t r = 0; r < count; ++r) {
    numbers.push_back(results_->MarkOf(ObjectAt(static_cast<int>(r))).number);
  }
  return numbers;
}

}  // namespace tessivar::platform::qt
