// One picture as tessivar-measure measures it when the other cores have nothing to do:
// an A4 scan at 300 dpi (2480 x 3508, 8.7 MP) and at 600 dpi (4960 x 7016, 35 MP), as
// 24-bit BMP files in the page cache. Beside every operation the same run times one read
// of the whole file into a page-aligned buffer (the baseline) and prints each operation
// as a ratio to it: loading through Qt's decoder, through our reader on one core and in
// bands on idle cores, and the whole measurement (load, grain analysis, the four passes,
// the count) on one core and with the idle cores lent to it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/measure/annotation.h"
#include "app/measure/measure_input.h"
#include "bench/ratio_reporter.h"
#include "core/band_pool.h"
#include "platform/qt/picture_loader.h"
#include "tests/support/helper_threads.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::bench {
namespace {

struct Scan {
  std::int64_t megapixels;
  std::int32_t width, height;
};
constexpr Scan kScans[] = {{8, 2480, 3508}, {35, 4960, 7016}};

const Scan& ScanOf(std::int64_t megapixels) {
  return megapixels == 35 ? kScans[1] : kScans[0];
}

// The folder of the scans, removed at the end.
struct Folder {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("tessivar-picture-bench-" + std::to_string(::getpid()));
  Folder() { std::filesystem::create_directories(path); }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// The scan's file, drawn and written on first use; Qt writes 24-bit BMPs.
const std::string& ScanFile(std::int64_t megapixels) {
  static Folder folder;
  static std::map<std::int64_t, std::string> files;
  std::string& file = files[megapixels];
  if (file.empty()) {
    const Scan& scan = ScanOf(megapixels);
    file = (folder.path / ("scan-" + std::to_string(megapixels) + ".bmp")).string();
    const QImage image = measure::CanvasImage(
        testing::MakeSyntheticRice({.width = scan.width, .height = scan.height, .seed = 2026}));
    if (!image.save(QString::fromStdString(file), "BMP")) std::abort();
  }
  return file;
}

QString ScanPath(const benchmark::State& state) {
  return QString::fromStdString(ScanFile(state.range(0)));
}

std::int64_t FileSize(const std::string& path) {
  return static_cast<std::int64_t>(std::filesystem::file_size(path));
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

// Reads the whole file at once into `buffer`; the kernel copies it from the page cache.
void ReadWhole(const std::string& path, char* buffer, std::int64_t size) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  std::int64_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd, buffer + done, static_cast<std::size_t>(size - done), done);
    if (got <= 0) std::abort();
    done += got;
  }
  ::close(fd);
}

// The baseline: one read of the file into a page-aligned buffer that stays mapped.
void ReadFile(benchmark::State& state) {
  const std::string& path = ScanFile(state.range(0));
  const std::int64_t size = FileSize(path);
  struct Free {
    void operator()(char* p) const { std::free(p); }
  };
  const std::unique_ptr<char, Free> buffer(static_cast<char*>(
      std::aligned_alloc(4096, static_cast<std::size_t>((size + 4095) / 4096 * 4096))));
  ReadWhole(path, buffer.get(), size);
  for (auto _ : state) {
    ReadWhole(path, buffer.get(), size);
    benchmark::DoNotOptimize(buffer.get());
  }
}

// The same read into a std::vector, whose data starts 16 bytes into a page: the kernel's
// copy then stores just ahead of where it loads in every page, which costs several times
// as much on this machine.
void ReadFileIntoVector(benchmark::State& state) {
  const std::string& path = ScanFile(state.range(0));
  std::vector<char> buffer(static_cast<std::size_t>(FileSize(path)));
  for (auto _ : state) {
    ReadWhole(path, buffer.data(), static_cast<std::int64_t>(buffer.size()));
    benchmark::DoNotOptimize(buffer.data());
  }
}

// Loads the scan with `options` again and again, its buffer handed on as in a batch
// unless `reuse` is false.
void Load(benchmark::State& state, const platform::qt::LoadOptions& options, bool reuse) {
  const QString path = ScanPath(state);
  std::vector<core::ColorWord> spare;
  for (auto _ : state) {
    platform::qt::LoadOptions these = options;
    these.spare = std::move(spare);
    platform::qt::PictureLoad load = platform::qt::LoadPicture(path, std::move(these));
    if (!load.canvas) {
      state.SkipWithError(load.error.toStdString().c_str());
      return;
    }
    if (reuse) spare = load.canvas->TakePixels();
  }
}

void LoadQt(benchmark::State& state) {
  Load(state, {.bmpDecoder = platform::qt::BmpDecoder::kQt}, true);
}
void LoadOwn(benchmark::State& state) {
  Load(state, {}, true);
}
void LoadOwnBanded(benchmark::State& state) {
  IdleCores cores;
  Load(state, {.bands = &cores.pool}, true);
}
// Into fresh memory every time, as a single picture in a process of its own.
void LoadOwnBandedFresh(benchmark::State& state) {
  IdleCores cores;
  Load(state, {.bands = &cores.pool}, false);
}

// The whole measurement of the batch tool (its CSV's figures), the canvas handed on
// unless `reuse` is false.
void Measure(benchmark::State& state, core::BandRunner* bands, bool reuse) {
  const QString path = ScanPath(state);
  std::vector<core::ColorWord> spare;
  for (auto _ : state) {
    std::vector<core::ColorWord> unused;
    const measure::InputResult result =
        measure::MeasureInput(path, {}, reuse ? &spare : &unused, nullptr, nullptr, bands);
    if (!result.count) {
      state.SkipWithError(result.error.toStdString().c_str());
      return;
    }
  }
}

void MeasureOneCore(benchmark::State& state) {
  Measure(state, nullptr, true);
}
void MeasureIdleCores(benchmark::State& state) {
  IdleCores cores;
  Measure(state, &cores.pool, true);
}
void MeasureIdleCoresFresh(benchmark::State& state) {
  IdleCores cores;
  Measure(state, &cores.pool, false);
}

constexpr const char* kOperations[] = {
    "ReadFileIntoVector", "LoadQt",         "LoadOwn",          "LoadOwnBanded",
    "LoadOwnBandedFresh", "MeasureOneCore", "MeasureIdleCores", "MeasureIdleCoresFresh",
};

void PrintRatios(const RatioReporter& reporter) {
  const auto& times = reporter.Times();
  const auto time = [&](const std::string& family, std::int64_t megapixels) {
    const auto found = times.find(family + "/" + std::to_string(megapixels) + "/real_time");
    return found == times.end() ? 0.0 : found->second;
  };
  std::printf("\nRatios to one read of the file into a page-aligned buffer (same run):\n");
  std::printf("%-24s %12s %12s\n", "operation", "8.7 MP", "35 MP");
  for (const char* family : kOperations) {
    std::printf("%-24s", family);
    for (const Scan& scan : kScans) {
      const double base = time("ReadFile", scan.megapixels);
      const double op = time(family, scan.megapixels);
      if (base > 0 && op > 0) {
        std::printf(" %12.2f", op / base);
      } else {
        std::printf(" %12s", "-");
      }
    }
    std::printf("\n");
  }
  for (const Scan& scan : kScans) {
    const double base = time("ReadFile", scan.megapixels);
    if (base > 0) {
      std::printf("(read of the %lld MP file: %.2f ms)\n", static_cast<long long>(scan.megapixels),
                  base * 1e3);
    }
  }
}

}  // namespace
}  // namespace tessivar::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  using namespace tessivar::bench;
  const auto add = [](const char* name, void (*function)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, function)
        ->Arg(8)
        ->Arg(35)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  };
  add("ReadFile", ReadFile);
  add("ReadFileIntoVector", ReadFileIntoVector);
  add("LoadQt", LoadQt);
  add("LoadOwn", LoadOwn);
  add("LoadOwnBanded", LoadOwnBanded);
  add("LoadOwnBandedFresh", LoadOwnBandedFresh);
  add("MeasureOneCore", MeasureOneCore);
  add("MeasureIdleCores", MeasureIdleCores);
  add("MeasureIdleCoresFresh", MeasureIdleCoresFresh);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(reporter);
  benchmark::Shutdown();
  return 0;
}
