// The grain table's model: rows made from the results a cell at a time, a stable sort by
// any column that keeps the chosen row with its object, and the order the export takes.
#include "platform/qt/grain_table_model.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>

#include "tests/platform/listed_results.h"

namespace tessivar::platform::qt {
namespace {

using window_testing::ListedObject;
using window_testing::ListedResults;

ListedResults Figures(const std::vector<double>& figures) {
  std::vector<ListedObject> objects;
  for (const double figure : figures)
    objects.push_back({{0, 0, 1, 1}, GrainMarkKind::kSoundGrain, figure});
  return ListedResults(objects);
}

TEST(GrainTableModel, ListsEveryObjectAndKeepsNoRowOfItsOwn) {
  const ListedResults results = Figures({3, 1, 2});
  GrainTableModel model;
  EXPECT_EQ(model.rowCount(), 0);
  model.SetResults(&results);
  EXPECT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.columnCount(), 2);
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Figure"));
  EXPECT_EQ(model.index(1, 1).data().toString(), QStringLiteral("1.000000"));
  // In number order there is no order to keep.
  EXPECT_EQ(model.Bytes(), 0u);
  EXPECT_EQ(model.NumbersInOrder(), (std::vector<std::int32_t>{1, 2, 3}));
  model.SetResults(nullptr);
  EXPECT_EQ(model.rowCount(), 0);
}

TEST(GrainTableModel, SortsStablyByAnyColumnAndTheChosenRowStaysWithItsObject) {
  const ListedResults results = Figures({2, 5, 2, 1, 5, 2});
  GrainTableModel model;
  model.SetResults(&results);
  QItemSelectionModel selection(&model);
  // Object 3 chosen, on row 2.
  selection.setCurrentIndex(model.index(2, 0), QItemSelectionModel::ClearAndSelect);

  struct Case {
    int column;
    Qt::SortOrder order;
    std::vector<std::int32_t> numbers;
  };
  const Case cases[] = {
      // Equal figures stay in number order, either way.
      {1, Qt::AscendingOrder, {4, 1, 3, 6, 2, 5}},
      {1, Qt::DescendingOrder, {2, 5, 1, 3, 6, 4}},
      {0, Qt::DescendingOrder, {6, 5, 4, 3, 2, 1}},
      {0, Qt::AscendingOrder, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column * 10 + static_cast<int>(c.order));
    model.sort(c.column, c.order);
    EXPECT_EQ(model.NumbersInOrder(), c.numbers);
    for (int row = 0; row < 6; ++row) {
      EXPECT_EQ(model.index(row, 0).data().toString(),
                QString::number(c.numbers[static_cast<std::size_t>(row)]));
    }
    EXPECT_EQ(model.ObjectAt(selection.currentIndex().row()), 2u);
  }
  // Four bytes a row at most, and none back in number order.
  EXPECT_EQ(model.Bytes(), 0u);
  model.sort(1, Qt::AscendingOrder);
  EXPECT_LE(model.Bytes(), 6 * sizeof(std::uint32_t));
}

}  // namespace
}  // namespace tessivar::platform::qt
