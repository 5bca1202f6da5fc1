// tessivar-measure on 32 synthetic 12-megapixel BMPs, run as the lab runs it: a child
// process per batch. Times --jobs 1 and --jobs = cores in the same run and prints the
// speed-up, and the peak resident memory per picture in flight as a multiple of one
// picture's 32-bit buffer (the resident size of `--version` subtracted). Then one A4
// scan at 300 dpi (8.7 MP) and at 600 dpi (35 MP) measured alone, every other core idle,
// each against a process that only reads its file once, and the tool's start on a
// 16 x 16 picture and for --version.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/ratio_reporter.h"
#include "tests/support/synthetic_rice.h"

extern char** environ;

namespace tessivar::bench {
namespace {

constexpr int kPictures = 32;
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr double kBufferBytes = 4.0 * kWidth * kHeight;
// Distinct pictures drawn; the files repeat them, since drawing costs more than measuring.
constexpr int kDistinctPictures = 4;

int Cores() {
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// 1, a few steps between, and the core count.
std::vector<int> JobCounts() {
  std::vector<int> counts = {1};
  for (const int jobs : {4, 8}) {
    if (jobs < Cores()) counts.push_back(jobs);
  }
  if (Cores() > 1) counts.push_back(Cores());
  return counts;
}

// A4 at 300 and at 600 dpi.
struct Scan {
  int megapixels;
  int width, height;
};
constexpr Scan kScans[] = {{8, 2480, 3508}, {35, 4960, 7016}};

struct Folder {
  std::filesystem::path path;
  std::vector<std::string> pictures;
  std::vector<std::string> scans;  // as kScans
  std::string tiny;
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

QImage ToImage(const core::PictureCanvas& canvas) {
  QImage image(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
  for (int y = 0; y < canvas.Height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < canvas.Width(); ++x) {
      const core::ColorWord c = canvas.Get(x, y);
      row[x] = qRgb(static_cast<int>(core::Lo(c)), static_cast<int>(core::Mid(c)),
                    static_cast<int>(core::Hi(c)));
    }
  }
  return image;
}

void WritePictures(const Folder& folder) {
  for (int i = 0; i < kDistinctPictures; ++i) {
    const QImage image = ToImage(testing::MakeSyntheticRice(
        {.width = kWidth, .height = kHeight, .seed = static_cast<std::uint64_t>(100 + i)}));
    for (int copy = i; copy < kPictures; copy += kDistinctPictures) {
      if (!image.save(QString::fromStdString(folder.pictures[static_cast<std::size_t>(copy)]),
                      "BMP")) {
        _exit(1);
      }
    }
  }
  for (std::size_t i = 0; i < std::size(kScans); ++i) {
    const QImage image = ToImage(testing::MakeSyntheticRice(
        {.width = kScans[i].width, .height = kScans[i].height, .seed = 2026}));
    if (!image.save(QString::fromStdString(folder.scans[i]), "BMP")) _exit(1);
  }
  const QImage tiny = ToImage(testing::MakeSyntheticRice({.width = 16, .height = 16, .seed = 1}));
  _exit(tiny.save(QString::fromStdString(folder.tiny), "BMP") ? 0 : 1);
}

// The pictures are drawn in a child process: the tool's peak resident size, as the
// kernel reports it, includes the peak of the process that started it.
const Folder& Pictures() {
  static Folder folder = [] {
    Folder made;
    made.path = std::filesystem::temp_directory_path() /
                ("tessivar-measure-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(made.path);
    for (int i = 0; i < kPictures; ++i) {
      made.pictures.push_back((made.path / ("rice-" + std::to_string(i) + ".bmp")).string());
    }
    for (const Scan& scan : kScans) {
      made.scans.push_back(
          (made.path / ("scan-" + std::to_string(scan.megapixels) + ".bmp")).string());
    }
    made.tiny = (made.path / "tiny.bmp").string();
    const pid_t child = fork();
    if (child == 0) WritePictures(made);
    int status = -1;
    waitpid(child, &status, 0);
    if (status != 0) std::fprintf(stderr, "could not write the benchmark pictures\n");
    return made;
  }();
  return folder;
}

struct ChildRun {
  double seconds = 0;
  double peakResidentBytes = 0;
  int status = -1;
};

// Runs `exe` with `arguments`, standard output to /dev/null.
ChildRun RunChild(std::string exe, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.push_back(exe.data());
  std::vector<std::string> copies = arguments;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ChildRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) return run;
  rusage usage{};
  wait4(pid, &run.status, 0, &usage);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peakResidentBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;  // kilobytes
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

ChildRun RunTool(const std::vector<std::string>& arguments) {
  return RunChild(TESSIVAR_MEASURE_EXE, arguments);
}

double IdleResidentBytes() {
  static const double idle = RunTool({"--version"}).peakResidentBytes;
  return idle;
}

void RunBatch(benchmark::State& state, std::vector<std::string> arguments) {
  const Folder& folder = Pictures();
  const int jobs = static_cast<int>(state.range(0));
  arguments.insert(arguments.end(), {"--jobs", std::to_string(jobs)});
  arguments.insert(arguments.end(), folder.pictures.begin(), folder.pictures.end());
  double peak = 0;
  for (auto _ : state) {
    const ChildRun run = RunTool(arguments);
    if (run.status != 0) {
      state.SkipWithError("tessivar-measure failed");
      return;
    }
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakResidentBytes);
  }
  const double inFlight = std::min(jobs, kPictures);
  state.counters["peak_per_picture_vs_buffer"] =
      (peak - IdleResidentBytes()) / inFlight / kBufferBytes;
  state.counters["pictures"] = kPictures;
}

void MeasureBatch(benchmark::State& state) {
  RunBatch(state, {});
}

// With every output the grain analysis adds: the grain CSV and both annotations.
void MeasureBatchAllOutputs(benchmark::State& state) {
  const std::filesystem::path out = Pictures().path / "out";
  RunBatch(state, {"--annotate", out.string(), "--grains", (out / "grains.csv").string()});
}

// The machine's own limit: every thread writes a picture-sized buffer of its own, as
// the loader and the passes do. Real time for a fixed amount of work per thread.
void WriteBandwidth(benchmark::State& state) {
  const auto threads = static_cast<std::size_t>(state.range(0));
  const auto words = static_cast<std::size_t>(kWidth) * kHeight;
  std::vector<std::vector<std::uint32_t>> buffers(threads, std::vector<std::uint32_t>(words, 1));
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::jthread> workers;
    for (std::size_t t = 0; t < threads; ++t) {
      workers.emplace_back([&buffer = buffers[t]] {
        for (std::uint32_t round = 0; round < 8; ++round) {
          std::fill(buffer.begin(), buffer.end(), round);
          benchmark::DoNotOptimize(buffer.data());
        }
      });
    }
    workers.clear();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

// Runs a whole process per iteration; the time is the process's, start to end.
void TimeChild(benchmark::State& state, const std::string& exe,
               const std::vector<std::string>& arguments) {
  for (auto _ : state) {
    const ChildRun run = RunChild(exe, arguments);
    if (run.status != 0) {
      state.SkipWithError((exe + " failed").c_str());
      return;
    }
    state.SetIterationTime(run.seconds);
  }
}

const std::string& ScanFile(const benchmark::State& state) {
  return Pictures().scans[state.range(0) == 35 ? 1 : 0];
}

// The baseline: a process that reads the scan once into its own memory.
void ReadScanOnce(benchmark::State& state) {
  TimeChild(state, TESSIVAR_READ_ONCE_EXE, {ScanFile(state)});
}

// The scan measured alone with its sample and grain figures, every other core idle.
void MeasureOneScan(benchmark::State& state) {
  const std::string grains = (Pictures().path / "scan-grains.csv").string();
  TimeChild(state, TESSIVAR_MEASURE_EXE, {"--grains", grains, ScanFile(state)});
}

void StartOnTinyPicture(benchmark::State& state) {
  TimeChild(state, TESSIVAR_MEASURE_EXE, {Pictures().tiny});
}

void StartForVersion(benchmark::State& state) {
  TimeChild(state, TESSIVAR_MEASURE_EXE, {"--version"});
}

std::string ScanRunName(const char* family, int megapixels) {
  return std::string(family) + "/" + std::to_string(megapixels) + "/iterations:10/manual_time";
}

void PrintScans(const RatioReporter& reporter) {
  const auto& times = reporter.Times();
  std::printf(
      "\nOne scan alone, whole processes: the tool with --grains against a process that\n"
      "reads the file once (2 MiB pages):\n");
  std::printf("%8s %12s %12s %8s\n", "scan", "tool ms", "read ms", "ratio");
  for (const Scan& scan : kScans) {
    const std::string tool = ScanRunName("MeasureOneScan", scan.megapixels);
    const std::string read = ScanRunName("ReadScanOnce", scan.megapixels);
    if (!times.contains(tool) || !times.contains(read)) continue;
    std::printf("%5d MP %12.1f %12.1f %8.2f\n", scan.megapixels, times.at(tool) * 1e3,
                times.at(read) * 1e3, times.at(tool) / times.at(read));
  }
  for (const char* family : {"StartOnTinyPicture", "StartForVersion"}) {
    const std::string name = std::string(family) + "/iterations:20/manual_time";
    if (times.contains(name)) std::printf("%-20s %8.1f ms\n", family, times.at(name) * 1e3);
  }
}

std::string BatchName(int jobs) {
  return "MeasureBatch/" + std::to_string(jobs) + "/iterations:3/manual_time";
}
std::string AllOutputsName(int jobs) {
  return "MeasureBatchAllOutputs/" + std::to_string(jobs) + "/iterations:1/manual_time";
}
std::string BandwidthName(int threads) {
  return "WriteBandwidth/" + std::to_string(threads) + "/iterations:5/manual_time";
}

void PrintSummary(const RatioReporter& reporter) {
  const auto& times = reporter.Times();
  const std::string one = BatchName(1);
  if (!times.contains(one)) return;
  std::printf("\n%d pictures of %d x %d on %d cores; speed-up = time(--jobs 1) / time(--jobs N)\n",
              kPictures, kWidth, kHeight, Cores());
  std::printf("%8s %10s %16s %22s %20s\n", "jobs", "speed-up", "target 0.7 x N",
              "memory write scaling", "peak per picture");
  for (const int jobs : JobCounts()) {
    const std::string name = BatchName(jobs);
    if (!times.contains(name)) continue;
    const double bandwidth = times.contains(BandwidthName(jobs))
                                 ? jobs * times.at(BandwidthName(1)) / times.at(BandwidthName(jobs))
                                 : 0.0;
    std::printf("%8d %10.2f %16.2f %22.2f %19.2fx\n", jobs, times.at(one) / times.at(name),
                0.7 * jobs, bandwidth, reporter.Counter(name, "peak_per_picture_vs_buffer"));
  }
  for (const int jobs : {1, Cores()}) {
    const std::string name = AllOutputsName(jobs);
    if (!times.contains(name)) continue;
    std::printf("%8d with --annotate and --grains: %.1f s, %.2fx peak per picture\n", jobs,
                times.at(name), reporter.Counter(name, "peak_per_picture_vs_buffer"));
  }
  std::printf(
      "(peak per picture: peak resident size less that of --version, per picture in "
      "flight, over one picture's 32-bit buffer; target at most 4)\n");
}

}  // namespace
}  // namespace tessivar::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The batches first: the bandwidth runs would raise this process's peak resident size,
  // which the tools started later would inherit in their figures.
  for (const int jobs : tessivar::bench::JobCounts()) {
    benchmark::RegisterBenchmark("MeasureBatch", tessivar::bench::MeasureBatch)
        ->Arg(jobs)
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
  }
  for (const int jobs : {1, tessivar::bench::Cores()}) {
    benchmark::RegisterBenchmark("MeasureBatchAllOutputs", tessivar::bench::MeasureBatchAllOutputs)
        ->Arg(jobs)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
  }
  for (const auto& scan : tessivar::bench::kScans) {
    using Function = void (*)(benchmark::State&);
    for (const auto& [name, function] :
         {std::pair<const char*, Function>{"ReadScanOnce", tessivar::bench::ReadScanOnce},
          std::pair<const char*, Function>{"MeasureOneScan", tessivar::bench::MeasureOneScan}}) {
      benchmark::RegisterBenchmark(name, function)
          ->Arg(scan.megapixels)
          ->Iterations(10)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  using Function = void (*)(benchmark::State&);
  for (const auto& [name, function] :
       {std::pair<const char*, Function>{"StartOnTinyPicture", tessivar::bench::StartOnTinyPicture},
        std::pair<const char*, Function>{"StartForVersion", tessivar::bench::StartForVersion}}) {
    benchmark::RegisterBenchmark(name, function)
        ->Iterations(20)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  for (const int jobs : tessivar::bench::JobCounts()) {
    benchmark::RegisterBenchmark("WriteBandwidth", tessivar::bench::WriteBandwidth)
        ->Arg(jobs)
        ->Iterations(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  tessivar::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  tessivar::bench::PrintSummary(reporter);
  tessivar::bench::PrintScans(reporter);
  benchmark::Shutdown();
  return 0;
}
