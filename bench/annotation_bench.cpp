// The grain annotation of the batch tool (--annotate) against the figures-only run of
// the same picture, per picture on one core: a 12-megapixel synthetic scan of about
// 15,000 grains read from a BMP file, its passes, count and grain figures; then the same
// with the labels written and both annotations drawn (the canvas and the grain
// annotation), and with the two PNGs encoded as well. Beside them the drawing alone for
// 1,000 to 60,000 grains, whose time per object must not grow.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>
#include <cstdio>

#include "annotation/canvas_image.h"
#include "annotation/grain_annotation.h"
#include "app/measure/measure_sequence.h"
#include "bench/ratio_reporter.h"
#include "core/grains/grain_analysis.h"
#include "platform/qt/picture_loader.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::bench {
namespace {

constexpr std::int32_t kWidth = 4000;
constexpr std::int32_t kHeight = 3000;

const core::BackgroundSetting kBackground = core::SplitBackground(0);
const core::ChalkSetting kChalk = core::SplitChalk(core::MakeColorWord(200, 200, 200));

// Grains half this long (in pixels) give about 15,000 objects on 12 megapixels, where
// grains cover 30 % of the picture and some touch.
constexpr double kSmallGrains = 7.2;

core::PictureCanvas Scan(double halfLength, std::int32_t width = kWidth,
                         std::int32_t height = kHeight) {
  return testing::MakeSyntheticRice(
      {.width = width, .height = height, .seed = 2026, .halfLength = halfLength});
}

// The 12-megapixel scan of about 15,000 objects as a BMP file, as the tool reads it.
const QString& ScanFile() {
  static QTemporaryDir folder;
  static const QString path = [] {
    const core::PictureCanvas canvas = Scan(kSmallGrains);
    const QString file = folder.filePath(QStringLiteral("scan.bmp"));
    if (!annotation::ImageOfCanvas(canvas).save(file, "BMP")) std::abort();
    return file;
  }();
  return path;
}

core::GrainOptions Figures(core::LabelPixels labels) {
  core::GrainOptions options;
  options.labelPixels = labels;
  return options;
}

std::optional<core::GrainAnalysis> Analyse(const core::PictureCanvas& picture,
                                           core::LabelPixels labels,
                                           std::vector<std::uint32_t> spareLabels = {}) {
  return core::AnalyzeGrains({picture.Pixels(), picture.Width(), picture.Height()}, kBackground,
                             core::kTolerance, kChalk, Figures(labels), std::move(spareLabels));
}

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The tool's own quality: zlib's fastest level.
  image.save(&buffer, "PNG", 80);
  return bytes;
}

enum class Outputs { kFiguresOnly, kAnnotationsDrawn, kAnnotationsWritten };

// One picture as the tool measures it: loaded into the last one's buffer, its grains
// analysed on the picture as loaded, its passes and count; with --annotate the labels
// too (into the last ones'), and the two annotations.
void MeasureScan(benchmark::State& state, Outputs outputs) {
  const QString& file = ScanFile();
  std::vector<core::ColorWord> spare;
  std::vector<std::uint32_t> spareLabels;
  const measure::Picks picks{core::MakeColorWord(0, 0, 0), core::MakeColorWord(200, 200, 200)};
  std::size_t objects = 0;
  for (auto _ : state) {
    platform::qt::PictureLoad load = platform::qt::LoadPicture(file, std::move(spare));
    core::PictureCanvas& canvas = *load.canvas;
    const bool annotate = outputs != Outputs::kFiguresOnly;
    std::optional<core::GrainAnalysis> grains =
        Analyse(canvas, annotate ? core::LabelPixels::kYes : core::LabelPixels::kNo,
                std::move(spareLabels));
    objects = grains->objects.size();
    QImage grainImage;
    if (annotate) {
      grainImage = annotation::DrawGrainAnnotation(canvas, *grains, {QStringLiteral("scan.bmp"), {}});
    }
    benchmark::DoNotOptimize(measure::MeasurePicture(canvas, picks));
    if (annotate) {
      const QImage canvasImage = annotation::ImageOfCanvas(canvas);
      if (outputs == Outputs::kAnnotationsWritten) {
        benchmark::DoNotOptimize(Png(canvasImage).size() + Png(grainImage).size());
      }
      spareLabels = std::move(grains->labels);
    }
    spare = canvas.TakePixels();
  }
  state.counters["objects"] = static_cast<double>(objects);
}

void FiguresOnly(benchmark::State& state) {
  MeasureScan(state, Outputs::kFiguresOnly);
}
void AnnotationsDrawn(benchmark::State& state) {
  MeasureScan(state, Outputs::kAnnotationsDrawn);
}
void AnnotationsWritten(benchmark::State& state) {
  MeasureScan(state, Outputs::kAnnotationsWritten);
}

// The grain annotation alone, drawn from an analysis with labels, for grains half
// range(0) / 10 pixels long on range(1) megapixels (12 or 48).
void GrainAnnotationAlone(benchmark::State& state) {
  const bool large = state.range(1) == 48;
  const core::PictureCanvas picture = Scan(static_cast<double>(state.range(0)) / 10.0,
                                           large ? 2 * kWidth : kWidth,
                                           large ? 2 * kHeight : kHeight);
  const std::optional<core::GrainAnalysis> grains = Analyse(picture, core::LabelPixels::kYes);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        annotation::DrawGrainAnnotation(picture, *grains, {QStringLiteral("scan.bmp"), {}}));
  }
  state.counters["objects"] = static_cast<double>(grains->objects.size());
}

void Baseline(benchmark::State& state) {
  static const core::PictureCanvas canvas = Scan(kSmallGrains);
  for (auto _ : state) {
    std::uint64_t sum = 0;
    for (const core::ColorWord pixel : canvas.Pixels()) sum += pixel;
    benchmark::DoNotOptimize(sum);
  }
}

BENCHMARK(Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(FiguresOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AnnotationsDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AnnotationsWritten)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(GrainAnnotationAlone)
    ->Args({400, 12})
    ->Args({140, 12})
    ->Args({72, 12})
    ->Args({50, 12})
    ->Args({72, 48})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void PrintRatios(const RatioReporter& reporter) {
  const auto& times = reporter.Times();
  const auto time = [&](const std::string& name) {
    return times.count(name) ? times.at(name) : 0.0;
  };
  const double figures = time("FiguresOnly/real_time");
  if (figures <= 0) return;
  std::printf("\n12 MP, %.0f objects, per picture on one core:\n",
              reporter.Counter("FiguresOnly/real_time", "objects"));
  std::printf("  figures only                    %8.1f ms  1.00 x\n", figures * 1e3);
  const double drawn = time("AnnotationsDrawn/real_time");
  std::printf("  --annotate, drawn (target 3 x)  %8.1f ms  %.2f x\n", drawn * 1e3, drawn / figures);
  const double written = time("AnnotationsWritten/real_time");
  std::printf("  --annotate, PNGs encoded too    %8.1f ms  %.2f x\n", written * 1e3,
              written / figures);
  std::printf("\nThe grain annotation alone (grain half-length x 10 / megapixels):\n");
  for (const auto& [name, seconds] : times) {
    if (name.rfind("GrainAnnotationAlone/", 0) != 0) continue;
    std::printf("  %-40s %8.0f objects %8.1f ms\n", name.c_str(),
                reporter.Counter(name, "objects"), seconds * 1e3);
  }
}

}  // namespace
}  // namespace tessivar::bench

int main(int argc, char** argv) {
  // Text needs a QGuiApplication; Qt's image conversions would otherwise spread over
  // every core, and the tool measures one picture a core.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tessivar::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  tessivar::bench::PrintRatios(reporter);
  benchmark::Shutdown();
  return 0;
}
