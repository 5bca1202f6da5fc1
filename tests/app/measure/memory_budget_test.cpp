// The batch tool's memory budget: a worker waits while it is spent and goes on when
// another gives memory back; a batch on a small budget never holds more than it, and
// measures exactly what it measures without one.
#include "app/measure/memory_budget.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/measure/batch_run.h"
#include "tests/app/measure/picture_files.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::measure {
namespace {

using namespace std::chrono_literals;

TEST(MemoryBudget, ATakeWaitsUntilEnoughIsGivenBack) {
  MemoryBudget budget(100);
  budget.Take(60);
  std::atomic<bool> taken = false;
  std::jthread second([&] {
    budget.Take(50);
    taken = true;
  });
  // 60 + 50 > 100: the second Take waits, and is seen waiting before anything is given.
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (budget.Waiting() == 0 && !taken && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  EXPECT_EQ(budget.Waiting(), 1);
  EXPECT_FALSE(taken);
  budget.Give(60);
  second.join();
  EXPECT_TRUE(taken);
  EXPECT_EQ(budget.Peak(), 60);
}

TEST(MemoryBudget, GrowingFitsTheBudgetUnlessTheHolderIsAlone) {
  MemoryBudget budget(100);
  budget.Take(30);  // another worker's share
  EXPECT_TRUE(budget.TryGrow(0, 70));
  EXPECT_FALSE(budget.TryGrow(70, 1));
  budget.Give(30);
  // Alone, a holder may go beyond the budget: one picture larger than it still runs.
  EXPECT_TRUE(budget.TryGrow(70, 500));
  EXPECT_EQ(budget.Peak(), 570);
  budget.Give(570);
  // And a picture larger than the budget is taken once nothing at all is held.
  budget.Take(1000);
  EXPECT_EQ(budget.Peak(), 1000);
}

TEST(MemoryBudget, ABatchOnASmallBudgetHoldsNoMoreAndMeasuresTheSame) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QStringList inputs;
  for (int i = 0; i < 12; ++i) {
    const core::PictureCanvas canvas = tessivar::testing::MakeSyntheticRice(
        {.width = 200, .height = 150, .seed = static_cast<std::uint64_t>(i + 1)});
    inputs << dir.filePath(QStringLiteral("p%1.bmp").arg(i));
    ASSERT_TRUE(testing::WriteBmp(canvas, inputs.back()));
  }
  // One canvas is 120,000 bytes: the budget holds two of them, six workers share it.
  constexpr std::int64_t kCanvasBytes = 200 * 150 * 4;
  MemoryBudget budget(2 * kCanvasBytes);
  std::vector<InputResult> results(static_cast<std::size_t>(inputs.size()));
  const std::size_t failed = RunBatch(
      inputs, 6, {}, [&](std::size_t i, const InputResult& r) { results[i] = r; },
      [](std::size_t, std::size_t, const QString&) {}, {}, &budget);
  EXPECT_EQ(failed, 0u);
  EXPECT_LE(budget.Peak(), 2 * kCanvasBytes);
  EXPECT_GE(budget.Peak(), kCanvasBytes);
  for (qsizetype i = 0; i < inputs.size(); ++i) {
    SCOPED_TRACE(i);
    const InputResult alone = MeasureInput(inputs[i], {});
    ASSERT_TRUE(alone.count);
    ASSERT_TRUE(results[static_cast<std::size_t>(i)].count);
    EXPECT_EQ(results[static_cast<std::size_t>(i)].count->grainPixels, alone.count->grainPixels);
    EXPECT_EQ(results[static_cast<std::size_t>(i)].count->chalkPixels, alone.count->chalkPixels);
  }
}

}  // namespace
}  // namespace tessivar::measure
