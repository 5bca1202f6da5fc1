// The band pool: every band runs exactly once whoever takes it, helpers really take
// bands beside the caller, the split follows the helpers that wait, and Close ends
// every helper.
#include "core/band_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "tests/support/helper_threads.h"

namespace tessivar::core {
namespace {

TEST(BandRows, CoverTheRowsInOrderWithoutGapsOrOverlaps) {
  for (const std::int32_t rows : {1, 2, 7, 100, 1001}) {
    for (const std::int32_t bands : {1, 2, 3, 7, 64}) {
      SCOPED_TRACE(::testing::Message() << rows << " rows in " << bands << " bands");
      std::int32_t next = 0;
      for (std::int32_t band = 0; band < bands; ++band) {
        const RowRange range = BandRows(rows, bands, band);
        EXPECT_EQ(range.begin, next);
        EXPECT_LE(range.end - range.begin, rows / bands + 1);
        next = range.end;
      }
      EXPECT_EQ(next, rows);
    }
  }
}

TEST(BandPool, WithoutHelpersEverythingIsOneBandOnTheCaller) {
  BandPool pool;
  EXPECT_EQ(pool.Bands(1000, 10), 1);
  EXPECT_EQ(BandCount(nullptr, 1000, 10), 1);
  std::vector<RowRange> seen;
  ForEachBand(&pool, 1000, 10, [&](RowRange range) { seen.push_back(range); });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].begin, 0);
  EXPECT_EQ(seen[0].end, 1000);
  ForEachBand(nullptr, 0, 10, [&](RowRange) { ADD_FAILURE() << "no rows, no band"; });
}

TEST(BandPool, TheSplitFollowsTheHelpersAndTheSmallestBand) {
  BandPool pool;
  testing::HelperThreads helpers(pool, 3);
  helpers.WaitUntilIdle();
  // Four threads could take bands: a few each, never under the smallest band.
  EXPECT_EQ(pool.Bands(100000, 1), 16);
  EXPECT_EQ(pool.Bands(100, 10), 10);
  EXPECT_EQ(pool.Bands(5, 10), 1);
}

// Each band waits until another band has begun on another thread, so the test passes
// only where a helper really takes bands beside the caller.
TEST(BandPool, HelpersTakeBandsBesideTheCaller) {
  BandPool pool;
  testing::HelperThreads helpers(pool, 2);
  helpers.WaitUntilIdle();
  std::mutex mutex;
  std::condition_variable changed;
  std::set<std::thread::id> threads;
  std::vector<int> runs(8, 0);
  pool.Run(8, [&](std::int32_t band) {
    std::unique_lock lock(mutex);
    ++runs[static_cast<std::size_t>(band)];
    threads.insert(std::this_thread::get_id());
    changed.notify_all();
    EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(30), [&] {
      return threads.size() > 1;
    })) << "no helper ever took a band";
  });
  EXPECT_EQ(runs, std::vector<int>(8, 1));
  EXPECT_GT(threads.size(), 1u);
}

// Some work for a band: a helper's band lasts far longer than the caller's, so that a
// Run that returned before its helpers were done would be caught with bands unfinished.
unsigned Work(int band, bool onHelper) {
  volatile unsigned sum = 0;
  for (unsigned i = 0; i < (onHelper ? 200000u : 2000u); ++i) {
    sum = sum + (i ^ static_cast<unsigned>(band));
  }
  return sum;
}

TEST(BandPool, RunsFromSeveralThreadsAtOnceEachDoEveryBandOnceBeforeReturning) {
  BandPool pool;
  testing::HelperThreads helpers(pool, 4);
  constexpr int kCallers = 4;
  constexpr int kRounds = 50;
  constexpr int kBands = 37;
  std::vector<std::vector<std::atomic<int>>> runs(kCallers);
  for (auto& perCaller : runs) perCaller = std::vector<std::atomic<int>>(kBands);
  std::atomic<int> unfinished = 0;
  {
    std::vector<std::jthread> callers;
    for (int c = 0; c < kCallers; ++c) {
      callers.emplace_back([&, c] {
        auto& mine = runs[static_cast<std::size_t>(c)];
        const std::thread::id caller = std::this_thread::get_id();
        for (int round = 0; round < kRounds; ++round) {
          std::atomic<int> finished = 0;
          pool.Run(kBands, [&](std::int32_t band) {
            static_cast<void>(Work(band, std::this_thread::get_id() != caller));
            ++mine[static_cast<std::size_t>(band)];
            ++finished;
          });
          if (finished != kBands) ++unfinished;
        }
      });
    }
  }
  EXPECT_EQ(unfinished.load(), 0) << "Run returned before its bands were done";
  for (const auto& perCaller : runs) {
    for (const auto& count : perCaller) EXPECT_EQ(count.load(), kRounds);
  }
}

TEST(BandPool, CloseEndsEveryHelperAndLaterOnesAtOnce) {
  BandPool pool;
  {
    testing::HelperThreads helpers(pool, 3);
    helpers.WaitUntilIdle();
  }  // closes and joins: a helper that did not return would hang here
  std::jthread late([&] { pool.Help(); });
  late.join();
  int ran = 0;
  pool.Run(3, [&](std::int32_t) { ++ran; });
  EXPECT_EQ(ran, 3) << "a closed pool still runs the caller's bands";
}

}  // namespace
}  // namespace tessivar::core
