// The analysis core on synthetic rice pictures of 1, 12 and 48 megapixels. Every
// operation is printed beside a baseline that reads each pixel of the same buffer once,
// and then as a ratio to it, so the figures hold on a noisy machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <thread>

#include "bench/allocation_meter.h"
#include "bench/ratio_reporter.h"
#include "core/band_pool.h"
#include "core/chalk_count.h"
#include "core/grains/grain_analysis.h"
#include "core/outline_pass.h"
#include "tests/support/helper_threads.h"
#include "tests/support/synthetic_rice.h"
#include "tests/support/touching_rice.h"

namespace tessivar::bench {
namespace {

using core::AnalysisState;
using core::PictureCanvas;

struct Size {
  std::int64_t megapixels;
  std::int32_t width, height;
};
constexpr Size kSizes[] = {{1, 1156, 866}, {12, 4000, 3000}, {48, 8000, 6000}};

const Size& SizeOf(std::int64_t megapixels) {
  for (const Size& size : kSizes) {
    if (size.megapixels == megapixels) return size;
  }
  return kSizes[0];
}

// One picture per size, drawn once and shared by every benchmark.
const PictureCanvas& Picture(std::int64_t megapixels) {
  static std::map<std::int64_t, std::unique_ptr<PictureCanvas>> pictures;
  auto& slot = pictures[megapixels];
  if (!slot) {
    const Size& size = SizeOf(megapixels);
    slot = std::make_unique<PictureCanvas>(
        testing::MakeSyntheticRice({.width = size.width, .height = size.height, .seed = 2026}));
  }
  return *slot;
}

// The same sizes as 300-dpi scans of rice with a fifth of the grains lying against
// another, drawn once.
const PictureCanvas& TouchingPicture(std::int64_t megapixels) {
  static std::map<std::int64_t, std::unique_ptr<PictureCanvas>> pictures;
  auto& slot = pictures[megapixels];
  if (!slot) {
    const Size& size = SizeOf(megapixels);
    slot = std::make_unique<PictureCanvas>(testing::MakeTouchingRice(
        {.width = size.width, .height = size.height, .seed = 2026, .touchingShare = 0.2}));
  }
  return *slot;
}

AnalysisState PictureOpenState() {
  AnalysisState state;
  state.background = core::kResetBackground;
  state.chalk = core::kResetChalk;
  state.chalk.hi = state.chalk.mid = state.chalk.lo = core::kPictureOpenChalkThreshold;
  return state;
}

void Baseline(benchmark::State& state) {
  const PictureCanvas& canvas = Picture(state.range(0));
  for (auto _ : state) {
    std::uint64_t sum = 0;
    for (const core::ColorWord pixel : canvas.Pixels()) sum += pixel;
    benchmark::DoNotOptimize(sum);
  }
}

void CountChalk(benchmark::State& state) {
  const PictureCanvas& canvas = Picture(state.range(0));
  const AnalysisState analysis = PictureOpenState();
  for (auto _ : state) benchmark::DoNotOptimize(core::CountChalk(analysis, canvas));
}

// Every other core lent to the picture, as the batch tool's idle workers lend themselves
// when fewer pictures are in flight than workers.
struct IdleCores {
  IdleCores()
      : helpers(pool, std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1)) {
    helpers.WaitUntilIdle();
  }
  core::BandPool pool;
  testing::HelperThreads helpers;
};

void CountChalkBanded(benchmark::State& state) {
  const PictureCanvas& canvas = Picture(state.range(0));
  const AnalysisState analysis = PictureOpenState();
  IdleCores cores;
  for (auto _ : state) benchmark::DoNotOptimize(core::CountChalk(analysis, canvas, &cores.pool));
}

// Extra heap bytes of one pass from empty lists, against the budget of one bit per
// pixel plus the marks themselves.
template <class Pass>
void ReportPassMemory(benchmark::State& state, const PictureCanvas& original, Pass pass) {
  PictureCanvas canvas = original;
  AnalysisState analysis = PictureOpenState();
  const std::size_t before = LiveBytes();
  ResetPeak();
  const std::size_t marks = pass(analysis, canvas);
  const double extra = static_cast<double>(PeakBytes() - before);
  const double budget = static_cast<double>(canvas.Pixels().size()) / 8.0 +
                        static_cast<double>(marks * sizeof(core::MarkNode));
  state.counters["marks"] = static_cast<double>(marks);
  state.counters["memory_vs_budget"] = extra / budget;
}

template <class Pass>
void OutlinePass(benchmark::State& state, Pass pass, core::BandRunner* bands = nullptr) {
  const PictureCanvas& original = Picture(state.range(0));
  ReportPassMemory(state, original,
                   [&](AnalysisState& a, PictureCanvas& c) { return pass(a, c, bands); });
  PictureCanvas canvas = original;
  AnalysisState analysis = PictureOpenState();
  pass(analysis, canvas, bands);  // so every timed run restores the marks of the one before
  for (auto _ : state) benchmark::DoNotOptimize(pass(analysis, canvas, bands));
}

std::size_t GrainPass(AnalysisState& analysis, PictureCanvas& canvas, core::BandRunner* bands) {
  (void)core::DrawGrainOutline(analysis, canvas, bands);
  return analysis.grainMarks.Size();
}

std::size_t ChalkPass(AnalysisState& analysis, PictureCanvas& canvas, core::BandRunner* bands) {
  (void)core::DrawChalkOutline(analysis, canvas, bands);
  return analysis.chalkMarks.Size();
}

// The literal scan, which the window uses only when a mark colour falls outside its own
// class; shown for comparison.
std::size_t LiteralGrainPass(AnalysisState& analysis, PictureCanvas& canvas, core::BandRunner*) {
  if (!analysis.grainMarks.Empty()) RestoreMarks(analysis.grainMarks, canvas);
  (void)core::SequentialOutline(canvas, analysis.grainMarks,
                                core::GrainClass{analysis.background, analysis.tolerance},
                                core::kCyanMark);
  analysis.grainMarks.ReleaseIndex();
  return analysis.grainMarks.Size();
}

void GrainOutline(benchmark::State& state) {
  OutlinePass(state, GrainPass);
}
void ChalkOutline(benchmark::State& state) {
  OutlinePass(state, ChalkPass);
}
void LiteralGrainOutline(benchmark::State& state) {
  OutlinePass(state, LiteralGrainPass);
}
void GrainOutlineBanded(benchmark::State& state) {
  IdleCores cores;
  OutlinePass(state, GrainPass, &cores.pool);
}
void ChalkOutlineBanded(benchmark::State& state) {
  IdleCores cores;
  OutlinePass(state, ChalkPass, &cores.pool);
}

core::PixelView ViewOf(const PictureCanvas& canvas) {
  return {canvas.Pixels(), canvas.Width(), canvas.Height()};
}

// Without the split unless asked: the rows of the synthetic pictures time the labelling
// and the sorting, whose cost does not depend on how many grains touch; the split has
// benchmarks of its own on scans with touching grains.
std::optional<core::GrainAnalysis> AnalyzePicture(
    const PictureCanvas& canvas, std::vector<std::uint32_t> spare,
    core::LabelPixels labelPixels = core::LabelPixels::kYes,
    core::SplitTouching split = core::SplitTouching::kNo) {
  const AnalysisState analysis = PictureOpenState();
  core::GrainOptions options;
  options.labelPixels = labelPixels;
  options.splitTouching = split;
  return core::AnalyzeGrains(ViewOf(canvas), analysis.background, analysis.tolerance,
                             analysis.chalk, options, std::move(spare));
}

// A 4000 x 3000 picture of 10^5 specks of 2 x 2 pixels, 10 x 12 pixels apart: the most
// objects a picture of this size holds in practice.
const PictureCanvas& SpeckPicture() {
  static const PictureCanvas picture = [] {
    auto made = PictureCanvas::Create(4000, 3000, core::MakeColorWord(12, 12, 14));
    for (std::int32_t y = 1; y < 3000; y += 12) {
      for (std::int32_t x = 1; x < 4000; x += 10) {
        for (std::int32_t k = 0; k < 4; ++k) made->Set(x + k % 2, y + k / 2, 0x00A0A0A0u);
      }
    }
    return std::move(*made);
  }();
  return picture;
}

// Extra heap bytes of one analysis into fresh labels, against one 32-bit label per pixel
// plus one result record per object.
void ReportGrainMemory(benchmark::State& state, const PictureCanvas& canvas) {
  const std::size_t before = LiveBytes();
  ResetPeak();
  const std::size_t objects = AnalyzePicture(canvas, {})->objects.size();
  const double extra = static_cast<double>(PeakBytes() - before);
  const double labels = static_cast<double>(canvas.Pixels().size() * sizeof(std::uint32_t));
  const double records = static_cast<double>(objects * sizeof(core::GrainObject));
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["memory_vs_budget"] = extra / (labels + records);
  state.counters["bytes_per_object"] =
      objects > 0 ? (extra - labels) / static_cast<double>(objects) : 0;
}

// The labels of each analysis go to the next, as the batch tool hands them on.
void TimeGrainAnalysis(benchmark::State& state, const PictureCanvas& canvas) {
  ReportGrainMemory(state, canvas);
  std::vector<std::uint32_t> spare = AnalyzePicture(canvas, {})->labels;
  for (auto _ : state) {
    std::optional<core::GrainAnalysis> analysis = AnalyzePicture(canvas, std::move(spare));
    benchmark::DoNotOptimize(analysis->sample);
    spare = std::move(analysis->labels);
  }
}

void GrainAnalysis(benchmark::State& state) {
  TimeGrainAnalysis(state, Picture(state.range(0)));
}

void GrainAnalysisSpecks(benchmark::State& state) {
  TimeGrainAnalysis(state, SpeckPicture());
}

// The figures alone, without labels, as the batch tool asks for them without --annotate.
void GrainFigures(benchmark::State& state) {
  const PictureCanvas& canvas = Picture(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(AnalyzePicture(canvas, {}, core::LabelPixels::kNo)->sample);
  }
}

// The scan with touching grains, with the split and without it, labels reused as above;
// the split is measured by the ratio of the two.
void TimeTouching(benchmark::State& state, core::LabelPixels labels, core::SplitTouching split) {
  const PictureCanvas& canvas = TouchingPicture(state.range(0));
  std::optional<core::GrainAnalysis> first = AnalyzePicture(canvas, {}, labels, split);
  state.counters["grains"] = static_cast<double>(first->sample.grains);
  state.counters["split_grains"] = static_cast<double>(first->sample.splitGrains);
  std::vector<std::uint32_t> spare = std::move(first->labels);
  for (auto _ : state) {
    std::optional<core::GrainAnalysis> analysis =
        AnalyzePicture(canvas, std::move(spare), labels, split);
    benchmark::DoNotOptimize(analysis->sample);
    spare = std::move(analysis->labels);
  }
}

// Both analyses in turn on each iteration, so a machine that slows down or speeds up
// meanwhile weighs on both alike: the counter "ratio" is the time with the split over
// the time without it.
void TimeSplitCost(benchmark::State& state, core::LabelPixels labels) {
  const PictureCanvas& canvas = TouchingPicture(state.range(0));
  std::vector<std::uint32_t> spare = AnalyzePicture(canvas, {}, labels)->labels;
  std::chrono::duration<double> whole{0};
  std::chrono::duration<double> split{0};
  for (auto _ : state) {
    for (const core::SplitTouching way : {core::SplitTouching::kNo, core::SplitTouching::kYes}) {
      const auto start = std::chrono::steady_clock::now();
      std::optional<core::GrainAnalysis> analysis =
          AnalyzePicture(canvas, std::move(spare), labels, way);
      benchmark::DoNotOptimize(analysis->sample);
      spare = std::move(analysis->labels);
      (way == core::SplitTouching::kNo ? whole : split) += std::chrono::steady_clock::now() - start;
    }
  }
  state.counters["ratio"] = split / whole;
}

void SplitCost(benchmark::State& state) {
  TimeSplitCost(state, core::LabelPixels::kYes);
}
void SplitCostFigures(benchmark::State& state) {
  TimeSplitCost(state, core::LabelPixels::kNo);
}

void TouchingSplit(benchmark::State& state) {
  TimeTouching(state, core::LabelPixels::kYes, core::SplitTouching::kYes);
}
void TouchingWhole(benchmark::State& state) {
  TimeTouching(state, core::LabelPixels::kYes, core::SplitTouching::kNo);
}
void TouchingFiguresSplit(benchmark::State& state) {
  TimeTouching(state, core::LabelPixels::kNo, core::SplitTouching::kYes);
}
void TouchingFiguresWhole(benchmark::State& state) {
  TimeTouching(state, core::LabelPixels::kNo, core::SplitTouching::kNo);
}

// The analysis as the window and the batch tool make it, the split included, on the
// synthetic pictures: their grains are random ellipses of 250 x 100 pixels at 12 MP that
// overlap in heaps, the split's worst case (every heap of up to eight grains is tried).
void GrainAnalysisSplit(benchmark::State& state) {
  const PictureCanvas& canvas = Picture(state.range(0));
  std::vector<std::uint32_t> spare;
  for (auto _ : state) {
    std::optional<core::GrainAnalysis> analysis = AnalyzePicture(
        canvas, std::move(spare), core::LabelPixels::kYes, core::SplitTouching::kYes);
    benchmark::DoNotOptimize(analysis->sample);
    spare = std::move(analysis->labels);
  }
}

// Into fresh labels every time: the kernel's zeroed pages for the label buffer are part
// of the time.
void GrainAnalysisFresh(benchmark::State& state) {
  const PictureCanvas& canvas = Picture(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(AnalyzePicture(canvas, {})->sample);
}

BENCHMARK(Baseline)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(CountChalk)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(CountChalkBanded)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(GrainOutline)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(GrainOutlineBanded)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(ChalkOutline)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(ChalkOutlineBanded)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(LiteralGrainOutline)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(GrainAnalysis)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(GrainFigures)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(GrainAnalysisFresh)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(GrainAnalysisSpecks)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(GrainAnalysisSplit)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(TouchingWhole)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(TouchingSplit)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(TouchingFiguresWhole)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(TouchingFiguresSplit)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(SplitCost)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK(SplitCostFigures)->Arg(1)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);

// The name Google Benchmark gives a run: "Family/argument".
std::string RunName(const char* family, std::int64_t megapixels) {
  std::string name = family;
  name += '/';
  name += std::to_string(megapixels);
  return name;
}

void PrintRatios(const RatioReporter& reporter) {
  const auto& times = reporter.Times();
  const auto time = [&](const std::string& name) {
    const auto found = times.find(name);
    return found == times.end() ? 0.0 : found->second;
  };
  std::printf("\nRatios to the baseline (one read of every pixel) of the same size:\n");
  std::printf("%-22s %10s %10s %10s %16s\n", "operation", "1 MP", "12 MP", "48 MP",
              "per-pixel 48/1");
  for (const char* family :
       {"CountChalk", "CountChalkBanded", "GrainOutline", "GrainOutlineBanded", "ChalkOutline",
        "ChalkOutlineBanded", "LiteralGrainOutline", "GrainAnalysis", "GrainFigures",
        "GrainAnalysisFresh", "GrainAnalysisSpecks", "GrainAnalysisSplit", "TouchingWhole",
        "TouchingSplit", "TouchingFiguresWhole", "TouchingFiguresSplit"}) {
    std::printf("%-22s", family);
    for (const Size& size : kSizes) {
      const double base = time(RunName("Baseline", size.megapixels));
      const double op = time(RunName(family, size.megapixels));
      if (op > 0 && base > 0) {
        std::printf(" %10.2f", op / base);
      } else {
        std::printf(" %10s", "-");
      }
    }
    // Time per pixel at 48 MP over time per pixel at 1 MP.
    const double small = time(RunName(family, 1)) / (1156.0 * 866.0);
    const double large = time(RunName(family, 48)) / (8000.0 * 6000.0);
    if (small > 0 && large > 0) {
      std::printf(" %16.2f", large / small);
    }
    std::printf("\n");
  }
  std::printf(
      "\nThe split's cost on the scans with touching grains: the time with it over the time\n"
      "without it, both timed on every iteration (%.0f grains at 12 MP, %.0f of them split):\n",
      reporter.Counter(RunName("TouchingSplit", 12), "grains"),
      reporter.Counter(RunName("TouchingSplit", 12), "split_grains"));
  for (const char* family : {"SplitCost", "SplitCostFigures"}) {
    std::printf("%-22s", family);
    for (const Size& size : kSizes) {
      const double ratio = reporter.Counter(RunName(family, size.megapixels), "ratio");
      if (ratio > 0) {
        std::printf(" %10.2f", ratio);
      } else {
        std::printf(" %10s", "-");
      }
    }
    std::printf("\n");
  }
  std::printf(
      "\nPeak extra memory of a grain analysis / (one 32-bit label per pixel + one result\n"
      "record per object), and the bytes per object beyond the labels:\n");
  for (const std::string& name :
       {RunName("GrainAnalysis", 1), RunName("GrainAnalysis", 12), RunName("GrainAnalysis", 48),
        RunName("GrainAnalysisSpecks", 12)}) {
    const double ratio = reporter.Counter(name, "memory_vs_budget");
    if (ratio > 0) {
      std::printf("  %-24s %6.2f  %8.0f objects  %6.0f bytes/object\n", name.c_str(), ratio,
                  reporter.Counter(name, "objects"), reporter.Counter(name, "bytes_per_object"));
    }
  }
  std::printf("\nPeak extra memory of a pass / (one bit per pixel + its marks):\n");
  for (const char* family :
       {"GrainOutline", "ChalkOutline", "GrainOutlineBanded", "ChalkOutlineBanded"}) {
    for (const Size& size : kSizes) {
      const std::string name = RunName(family, size.megapixels);
      const double ratio = reporter.Counter(name, "memory_vs_budget");
      if (ratio > 0) std::printf("  %-24s %6.2f\n", name.c_str(), ratio);
    }
  }
}

}  // namespace
}  // namespace tessivar::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tessivar::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  tessivar::bench::PrintRatios(reporter);
  benchmark::Shutdown();
  return 0;
}
