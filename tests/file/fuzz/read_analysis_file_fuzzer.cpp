// Feeds arbitrary bytes to ReadAnalysisFile through a real file and checks the answer
// against a plain reading of the layout written out here. Every record it accepts must
// also survive a save and a second read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "file/analysis_file.h"

namespace {

namespace fs = std::filesystem;
using tessivar::file::AnalysisRecord;

// A scratch folder for the input and the saved copy, in memory where the system has
// /dev/shm so that the many small files stay off the disk.
class Scratch {
 public:
  Scratch() {
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "tessivar-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    folder = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  fs::path folder;
};

std::uint32_t WordAt(const std::uint8_t* data, std::size_t offset) {
  return static_cast<std::uint32_t>(data[offset]) |
         (static_cast<std::uint32_t>(data[offset + 1]) << 8) |
         (static_cast<std::uint32_t>(data[offset + 2]) << 16) |
         (static_cast<std::uint32_t>(data[offset + 3]) << 24);
}

std::string CutAtZero(const std::uint8_t* data, std::size_t length) {
  std::string bytes(reinterpret_cast<const char*>(data), length);
  return bytes.substr(0, bytes.find('\0'));
}

// What the layout says the bytes hold: both lengths below 512 and present in full.
std::optional<AnalysisRecord> Expected(const std::uint8_t* data, std::size_t size) {
  if (size < 12) {
    return std::nullopt;
  }
  const std::size_t pathLength = WordAt(data, 8);
  if (pathLength >= 512 || size < 16 + pathLength) {
    return std::nullopt;
  }
  const std::size_t lineLength = WordAt(data, 12 + pathLength);
  if (lineLength >= 512 || size < 16 + pathLength + lineLength) {
    return std::nullopt;
  }
  return AnalysisRecord{WordAt(data, 0), WordAt(data, 4), CutAtZero(data + 12, pathLength),
                        CutAtZero(data + 16 + pathLength, lineLength)};
}

void Check(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Scratch scratch;
  const fs::path input = scratch.folder / "input.tvr";
  {
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Check(static_cast<bool>(out), "the input could not be written");
  }
  const std::optional<AnalysisRecord> record = tessivar::file::ReadAnalysisFile(input);
  Check(record == Expected(data, size), "the record differs from the layout's reading");
  if (record) {
    const fs::path saved = scratch.folder / "saved.tvr";
    Check(
        tessivar::file::WriteAnalysisFile(saved, *record) == tessivar::file::WriteOutcome::kWritten,
        "an accepted record could not be saved");
    Check(tessivar::file::ReadAnalysisFile(saved) == record,
          "a saved record read back differently");
  }
  return 0;
}
