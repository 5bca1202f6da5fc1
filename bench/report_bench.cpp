// A report of a 12-megapixel picture with 200 grains in its grain table, from the
// display buffer to the PDF's bytes, on one core, beside a baseline that reads every
// pixel of the same buffer once.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QThreadPool>
#include <cstdio>

#include "bench/ratio_reporter.h"
#include "annotation/canvas_image.h"
#include "report/report_pdf.h"
#include "tests/support/report_fixture.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::bench {
namespace {

constexpr int kGrains = 200;

// A hand-made analysis with exactly kGrains grains (and the objects left out among them).
core::GrainAnalysis TwoHundredGrains() {
  int objects = kGrains;
  core::GrainAnalysis analysis = testing::HandMadeAnalysis(objects, 600.0);
  while (analysis.sample.grains < kGrains) {
    analysis = testing::HandMadeAnalysis(++objects, 600.0);
  }
  return analysis;
}

const core::PictureCanvas& Picture() {
  static const core::PictureCanvas canvas =
      testing::MakeSyntheticRice({.width = 4000, .height = 3000, .seed = 2026});
  return canvas;
}

void Baseline(benchmark::State& state) {
  const core::PictureCanvas& canvas = Picture();
  for (auto _ : state) {
    std::uint64_t sum = 0;
    for (const core::ColorWord pixel : canvas.Pixels()) sum += pixel;
    benchmark::DoNotOptimize(sum);
  }
}

void ReportPdf(benchmark::State& state) {
  const core::PictureCanvas& canvas = Picture();
  const core::GrainAnalysis analysis = TwoHundredGrains();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const report::ReportContent content = testing::HandMadeContent(
        annotation::ImageOfCanvas(canvas), QStringLiteral("米粒共： 1 单位"), &analysis);
    const std::optional<QByteArray> pdf = report::ReportPdf(content, report::Paper::kA4);
    bytes = pdf ? static_cast<std::size_t>(pdf->size()) : 0;
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["pdf_mb"] = static_cast<double>(bytes) / 1e6;
  state.counters["objects"] = static_cast<double>(analysis.objects.size());
}

BENCHMARK(Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessivar::bench

int main(int argc, char** argv) {
  // Text needs a QGuiApplication; large image conversions would otherwise run on every
  // core, and the target is for one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tessivar::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& times = reporter.Times();
  const double base = times.count("Baseline") ? times.at("Baseline") : 0.0;
  const double report = times.count("ReportPdf") ? times.at("ReportPdf") : 0.0;
  if (base > 0 && report > 0) {
    std::printf("\nReport of 12 MP with %d grains: %.3f s, %.1f x the one-read baseline\n",
                tessivar::bench::kGrains, report, report / base);
  }
  benchmark::Shutdown();
  return 0;
}
