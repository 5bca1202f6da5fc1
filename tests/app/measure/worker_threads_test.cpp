// A run where the system refuses threads: it goes on with those it got, or on the
// calling thread alone, and every input is still reported in order.
#include "app/measure/worker_threads.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <system_error>

#include "app/measure/batch_run.h"
#include "tests/app/measure/picture_files.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::measure {
namespace {

// Starts `allowed` real threads, then refuses as pthread_create does at RLIMIT_NPROC.
class RationedStarter {
 public:
  explicit RationedStarter(int allowed) : allowed_(allowed) {}
  std::jthread operator()(std::function<void()> body) {
    // Counted before the check, so a refused call counts too: with 2 allowed, the third call
    // throws and Calls() gives 3.
    ++calls_;
    if (calls_ > allowed_) {
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }
    return StartThread(std::move(body));
  }
  int Calls() const { return calls_; }

 private:
  int allowed_;
  int calls_ = 0;
};

TEST(WorkerThreads, ARefusedThreadEndsTheStartingAndKeepsTheOthers) {
  RationedStarter starter(2);
  std::atomic<int> ran = 0;
  // The lambda refers to the starter, so the count stays in this object, where Calls() reads it
  // afterwards.
  StartedWorkers workers = StartWorkers(
      5, [&] { ++ran; }, [&](std::function<void()> body) { return starter(std::move(body)); });
  EXPECT_EQ(workers.threads.size(), 2u);
  // Two starts and one refusal: after the refusal no fourth or fifth thread is tried.
  EXPECT_EQ(starter.Calls(), 3);
  EXPECT_FALSE(workers.refusal.empty());
  workers.threads.clear();  // joins
  // Read only after the join, when both bodies have ended. Exactly 2 also shows that the body was
  // not run in place of a refused thread.
  EXPECT_EQ(ran, 2);
}

TEST(WorkerThreads, ABatchGoesOnWithTheThreadsItGets) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QStringList inputs;
  for (int i = 0; i < 7; ++i) {
    const QString path = dir.filePath(QStringLiteral("p%1.bmp").arg(i));
    ASSERT_TRUE(testing::WriteBmp(tessivar::testing::MakeSyntheticRice(
                                      {.width = 120, .height = 90, .seed = std::uint64_t(i + 1)}),
                                  path));
    inputs << path;
  }
  // The eighth input does not exist and is the one failure expected below; the check on count
  // makes sure the seven pictures measure well.
  inputs << dir.filePath(QStringLiteral("missing.bmp"));
  std::vector<InputResult> expected;
  // Measured one by one on this thread, as the standard for every batch below.
  for (const QString& input : inputs) expected.push_back(MeasureInput(input, {}));
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(expected[static_cast<std::size_t>(i)].count);
  // Out of 6 threads wanted: none, so the calling thread does all the work, then one, then half.
  for (const int allowed : {0, 1, 3}) {
    SCOPED_TRACE(::testing::Message() << allowed << " threads allowed");
    RationedStarter starter(allowed);
    std::vector<std::size_t> order;
    std::vector<InputResult> got;
    int shortfalls = 0;
    BatchThreads threads{[&](std::function<void()> body) { return starter(std::move(body)); },
                         [&](int started, int wanted, const std::string& reason) {
                           ++shortfalls;
                           EXPECT_EQ(started, allowed);
                           EXPECT_EQ(wanted, 6);
                           EXPECT_FALSE(reason.empty());
                         }};
    const std::size_t failed = RunBatch(
        inputs, 6, {},
        [&](std::size_t index, const InputResult& result) {
          order.push_back(index);
          got.push_back(result);
        },
        [](std::size_t, std::size_t, const QString&) {}, threads);
    // The shortfall is reported once for the whole run, however many threads are lacking.
    EXPECT_EQ(shortfalls, 1);
    EXPECT_EQ(failed, 1u);
    ASSERT_EQ(got.size(), inputs.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      // Results must arrive by input index, even where a later picture is finished before an
      // earlier one.
      EXPECT_EQ(order[i], i);
      EXPECT_EQ(got[i].input, expected[i].input);
      EXPECT_EQ(got[i].resultLine, expected[i].resultLine);
      EXPECT_EQ(got[i].error, expected[i].error);
    }
  }
}

}  // namespace
}  // namespace tessivar::measure
