// The window on very large pictures, run for real on Qt's offscreen platform with the
// pictures drawn in memory: a background pick against the outline pass it runs, a fitted
// repaint of 120 megapixels against one read of the display buffer, the window's peak
// memory over a session against one display buffer, and the grain table's memory per
// object for a picture of three million objects.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QTableView>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "bench/ratio_reporter.h"
#include "core/outline_pass.h"
#include "platform/qt/grain_table_window.h"
#include "platform/qt/main_window.h"
#include "platform/qt/picture_area.h"
#include "platform/qt/qt_platform_services.h"
#include "tests/support/synthetic_rice.h"
#include "ui/control_ids.h"
#include "ui/dialog_templates.h"
#include "ui/main_dialog.h"

namespace tessivar::bench {
namespace {

using core::PictureCanvas;
using platform::qt::MainWindow;

constexpr std::int32_t kWidth = 12000;
constexpr std::int32_t kHeight = 10000;
// One-pixel specks two pixels apart: 1732 x 1732, three million objects.
constexpr std::int32_t kSpeckSide = 3464;

const PictureCanvas& Scan() {
  static const PictureCanvas scan =
      testing::MakeSyntheticRice({.width = kWidth, .height = kHeight, .seed = 2026});
  return scan;
}

const PictureCanvas& Specks() {
  static const PictureCanvas specks = [] {
    PictureCanvas canvas = *PictureCanvas::Create(kSpeckSide, kSpeckSide, 0);
    for (std::int32_t y = 0; y < kSpeckSide; y += 2) {
      for (std::int32_t x = 0; x < kSpeckSide; x += 2) canvas.Set(x, y, 0x00808080u);
    }
    return canvas;
  }();
  return specks;
}

// The real services, with pictures from memory (decoded into the spare buffer where it
// is large enough, as the loader does) and the file dialog answered.
class BenchServices : public platform::qt::QtPlatformServices {
 public:
  using QtPlatformServices::QtPlatformServices;
  platform::PictureLoadResult LoadPicture(const std::string& path,
                                          std::vector<core::ColorWord> spare) override {
    const PictureCanvas& source = path == "specks" ? Specks() : Scan();
    if (spare.capacity() < source.Pixels().size()) spare = {};
    spare.assign(source.Pixels().begin(), source.Pixels().end());
    return {PictureCanvas::FromPixels(source.Width(), source.Height(), std::move(spare)), {}, {}};
  }
  std::optional<platform::FileChoice> ShowFileDialog(const platform::FileDialogRequest&) override {
    return platform::FileChoice{chosen, "bmp"};
  }
  std::string chosen;
};

struct Session {
  MainWindow window{ui::MainWindowTemplate()};
  BenchServices services{window};
  ui::MainDialog dialog{services};

  Session() {
    window.SetEvents(&dialog);
    dialog.OnInitDialog();
    window.show();
    QCoreApplication::processEvents();
  }
  void Open(const std::string& picture) {
    services.chosen = picture;
    dialog.OnCommand(ui::kOpenPictureButton);
    QCoreApplication::processEvents();
  }
  void Pick(platform::ControlId arm, core::PicturePoint at) {
    dialog.OnCommand(arm);
    (void)dialog.OnLeftButtonDown(at);
  }
  platform::qt::PictureArea& Area() { return *window.Picture(); }
};

// A pixel of the scan's chalky cores (every byte 200 or more).
core::PicturePoint ChalkPixel() {
  const PictureCanvas& scan = Scan();
  for (std::int32_t y = 1; y < scan.Height(); y += 7) {
    for (std::int32_t x = 1; x < scan.Width(); ++x) {
      const core::ColorWord c = scan.Get(x, y);
      if (core::Lo(c) >= 200 && core::Mid(c) >= 200 && core::Hi(c) >= 200) return {x, y};
    }
  }
  return {scan.Width() / 2, scan.Height() / 2};
}

std::size_t StatusBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0)
      return std::stoull(line.substr(std::string(field).size())) * 1024;
  }
  return 0;
}

// The heap in use, Qt's own allocations included.
std::size_t HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A session as a lab runs it, twice over: open, both picks, count; the peak resident
// memory beyond the window before any picture, against one display buffer.
void ReportSessionMemory() {
  const core::PicturePoint chalk = ChalkPixel();
  (void)Specks();
  Session session;
  const std::size_t before = StatusBytes("VmRSS:");
  // Resets the peak resident size the kernel keeps.
  std::ofstream("/proc/self/clear_refs") << "5";
  for (int run = 0; run < 2; ++run) {
    session.Open("scan");
    session.Pick(ui::kBackgroundSettingButton, {2, 2});
    session.Pick(ui::kChalkSettingButton, chalk);
    session.dialog.OnCommand(ui::kStartStatisticsButton);
    QCoreApplication::processEvents();
  }
  const double buffer = static_cast<double>(Scan().Pixels().size_bytes());
  const double peak = static_cast<double>(StatusBytes("VmHWM:") - before);
  // The labels the target allows for are a 32-bit word a pixel, one buffer's size; the
  // window asks for none, and the count's working memory takes their place.
  std::printf(
      "window peak memory over two sessions of %d x %d (at a count): %.0f MiB = %.2f x "
      "one display buffer (target 2.2 + the labels, 1.00)\n",
      kWidth, kHeight, peak / (1 << 20), peak / buffer);
}

// The count of three million objects: its line, and the heap the table and the overlay
// take beside the analysis's own records.
void ReportManyObjects() {
  Session session;
  session.Open("specks");
  const std::size_t before = HeapBytes();
  // The first paint with the marks happens inside the count, as the wait pointer goes.
  auto started = std::chrono::steady_clock::now();
  session.dialog.OnCommand(ui::kStartStatisticsButton);
  const double count = Seconds(started);
  const std::size_t counted = HeapBytes();
  const auto& grains = session.dialog.Grains();
  const std::size_t objects = grains ? grains->objects.size() : 0;
  const std::size_t records = grains ? grains->objects.capacity() * sizeof(core::GrainObject) : 0;
  started = std::chrono::steady_clock::now();
  session.dialog.OnCommand(ui::kGrainTableButton);
  QCoreApplication::processEvents();
  const double open = Seconds(started);
  platform::qt::GrainTableWindow* table = session.window.GrainTable();
  started = std::chrono::steady_clock::now();
  table->Table()->sortByColumn(2, Qt::DescendingOrder);
  QCoreApplication::processEvents();
  const double sort = Seconds(started);
  const double beside = static_cast<double>(HeapBytes() - before - records);
  const QString line = session.window.Control(ui::kGrainSampleLine)->property("text").toString();
  std::printf(
      "%zu objects: count, grain analysis and the first fitted paint with the marks "
      "%.2f s, table opened %.2f s, sorted by area %.2f s\n",
      objects, count, open, sort);
  std::printf(
      "  table and overlay beside the analysis's records: %.1f bytes an object (target "
      "64), of which %.1f before the table was opened\n",
      beside / static_cast<double>(std::max<std::size_t>(objects, 1)),
      static_cast<double>(counted - before - records) /
          static_cast<double>(std::max<std::size_t>(objects, 1)));
  std::printf("  grain line: %s\n", line.isEmpty() ? "EMPTY" : line.toUtf8().constData());
}

Session& Opened() {
  static Session* session = [] {
    auto* s = new Session;
    s->Open("scan");
    return s;
  }();
  return *session;
}

void ReadDisplayBuffer(benchmark::State& state) {
  const PictureCanvas& canvas = Opened().dialog.Canvas();
  for (auto _ : state) {
    std::uint64_t sum = 0;
    for (const core::ColorWord pixel : canvas.Pixels()) sum += pixel;
    benchmark::DoNotOptimize(sum);
  }
}

// Each pick beside the outline pass it runs, timed on a copy of the same canvas and
// lists in the same iteration, so a busy machine slows both alike.
void BackgroundPick(benchmark::State& state) {
  Session& session = Opened();
  PictureCanvas canvas = *PictureCanvas::CopyOf(session.dialog.Canvas());
  core::AnalysisState analysis = session.dialog.State();
  analysis.background = core::SplitBackground(session.dialog.LoadedPicture().Get(2, 2));
  double passes = 0;
  for (auto _ : state) {
    session.dialog.OnCommand(ui::kBackgroundSettingButton);
    auto started = std::chrono::steady_clock::now();
    (void)session.dialog.OnLeftButtonDown({2, 2});
    state.SetIterationTime(Seconds(started));
    started = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(core::DrawGrainOutline(analysis, canvas));
    passes += Seconds(started);
  }
  state.counters["pass_ms"] = benchmark::Counter(passes * 1e3, benchmark::Counter::kAvgIterations);
}

// The view rebuilt at the fit, with the window at its first size (0) or at 1600 x 1000
// (1), and the same with the grain marks of a count over it (2, 3).
void FittedRepaint(benchmark::State& state) {
  Session& session = Opened();
  if (state.range(0) >= 2 && !session.dialog.Grains()) {
    session.dialog.OnCommand(ui::kStartStatisticsButton);
  }
  session.window.resize(state.range(0) % 2 == 0 ? QSize(755, 518) : QSize(1600, 1000));
  QCoreApplication::processEvents();
  platform::qt::PictureArea& area = session.Area();
  for (auto _ : state) {
    // What was kept goes, as after a pass.
    area.SetOverlayShown(area.OverlayShown());
    area.repaint();
  }
  state.counters["screen_pixels"] = area.width() * area.height();
}

// A repaint where nothing changed (the window enabled again after a pass).
void UnchangedRepaint(benchmark::State& state) {
  platform::qt::PictureArea& area = Opened().Area();
  for (auto _ : state) area.repaint();
}

BENCHMARK(ReadDisplayBuffer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BackgroundPick)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(FittedRepaint)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);
BENCHMARK(UnchangedRepaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void PrintRatios(const RatioReporter& reporter) {
  const auto& times = reporter.Times();
  const auto time = [&](const std::string& name) {
    const auto found = times.find(name);
    return found == times.end() ? 0.0 : found->second;
  };
  const double read = time("ReadDisplayBuffer/iterations:10/real_time");
  const std::string pickName = "BackgroundPick/iterations:10/manual_time";
  const double pick = time(pickName);
  const double pass = reporter.Counter(pickName, "pass_ms") / 1e3;
  std::printf("\nbackground pick %.1f ms / its grain pass %.1f ms: %.2f (target 1.5)\n", pick * 1e3,
              pass * 1e3, pick / pass);
  for (const int run : {0, 1, 2, 3}) {
    const double repaint =
        time("FittedRepaint/" + std::to_string(run) + "/iterations:20/real_time");
    std::printf(
        "fitted repaint of %d x %d, window %s%s: %.1f ms = %.3f x one read of the "
        "display buffer (%.1f ms; target 30 ms)\n",
        kWidth, kHeight, run % 2 == 0 ? "755 x 518" : "1600 x 1000",
        run >= 2 ? ", grain marks" : "", repaint * 1e3, repaint / read, read * 1e3);
  }
  std::printf("repaint with nothing changed: %.3f ms\n",
              time("UnchangedRepaint/iterations:20/real_time") * 1e3);
}

}  // namespace
}  // namespace tessivar::bench

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  tessivar::bench::ReportSessionMemory();
  tessivar::bench::ReportManyObjects();
  tessivar::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  tessivar::bench::PrintRatios(reporter);
  benchmark::Shutdown();
  return 0;
}
