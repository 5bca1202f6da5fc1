// Feeds arbitrary bytes to ReadAnalysisFile through a real file and checks the answer
// against a plain reading of the layout written out here. Every record it accepts must
// also survive a save and a second read unchanged.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "file/analysis_file.h"
#include "tests/support/fuzz_input.h"

namespace {

namespace fs = std::filesystem;
using tessivar::file::AnalysisRecord;
using tessivar::testing::FuzzCheck;
using tessivar::testing::FuzzScratch;
using tessivar::testing::WriteFuzzInput;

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch scratch("tessivar-fuzz");
  const fs::path input = scratch.folder / "input.tvr";
  WriteFuzzInput(input, data, size);
  const std::optional<AnalysisRecord> record = tessivar::file::ReadAnalysisFile(input);
  FuzzCheck(record == Expected(data, size), "the record differs from the layout's reading");
  if (record) {
    const fs::path saved = scratch.folder / "saved.tvr";
    FuzzCheck(
        tessivar::file::WriteAnalysisFile(saved, *record) == tessivar::file::WriteOutcome::kWritten,
        "an accepted record could not be saved");
    FuzzCheck(tessivar::file::ReadAnalysisFile(saved) == record,
              "a saved record read back differently");
  }
  return 0;
}
