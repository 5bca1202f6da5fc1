// Feeds arbitrary BMP files to LoadPicture through a real file and holds it to one rule:
// the same input always gives the same result. Each input is loaded into fresh memory,
// into a spare buffer full of a stale colour, through reads cut into pieces of a few
// bytes (which a file may legally give), with its rows in bands on helper threads, and
// through Qt's decoder alone; the outcomes must agree to the last pixel, the last letter
// of the message and the resolution. So every input our own reader takes comes out as
// Qt decodes it.
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/band_pool.h"
#include "platform/qt/picture_loader.h"
#include "tests/support/fuzz_input.h"
#include "tests/support/helper_threads.h"
#include "tests/support/split_bands.h"

namespace {

namespace fs = std::filesystem;
using tessivar::core::ColorWord;
using tessivar::platform::qt::BmpDecoder;
using tessivar::platform::qt::LoadOptions;
using tessivar::platform::qt::LoadPicture;
using tessivar::platform::qt::PictureLoad;
using tessivar::platform::qt::SystemReadAt;
using tessivar::testing::FuzzCheck;
using tessivar::testing::FuzzScratch;
using tessivar::testing::WriteFuzzInput;

bool SameOutcome(const PictureLoad& a, const PictureLoad& b) {
  if (a.error != b.error || a.canvas.has_value() != b.canvas.has_value() ||
      a.dotsPerInch != b.dotsPerInch) {
    return false;
  }
  if (!a.canvas) return true;
  const auto pa = a.canvas->Pixels();
  const auto pb = b.canvas->Pixels();
  return a.canvas->Width() == b.canvas->Width() && a.canvas->Height() == b.canvas->Height() &&
         std::equal(pa.begin(), pa.end(), pb.begin(), pb.end());
}

// Reads of at most 7 bytes each.
std::int64_t PieceByPiece(int fd, void* buffer, std::size_t count, std::int64_t offset) {
  return SystemReadAt(fd, buffer, std::min<std::size_t>(count, 7), offset);
}

constexpr ColorWord kStale = 0x00ABCDEFu;

// Helper threads for the whole run, as the batch tool's idle workers.
struct Helpers {
  tessivar::core::BandPool pool;
  tessivar::testing::HelperThreads threads{pool, 3};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The loader's own checks guard BMP files; other formats are Qt's alone.
  if (size < 2 || data[0] != 'B' || data[1] != 'M') return 0;
  static const FuzzScratch scratch("tessivar-picture-fuzz");
  static Helpers helpers;
  const fs::path input = scratch.folder / "input.bmp";
  WriteFuzzInput(input, data, size);
  const QString path = QString::fromStdString(input.string());
  const PictureLoad fresh = LoadPicture(path);
  if (fresh.canvas) {
    FuzzCheck(fresh.error.isEmpty(), "a loaded picture came with an error");
  } else {
    FuzzCheck(fresh.error.contains(path), "a refusal does not name the file");
  }
  // Larger than any picture a small input can hold without being refused.
  const std::size_t spareSize = std::max<std::size_t>(
      std::size_t{1} << 16,
      fresh.canvas ? static_cast<std::size_t>(fresh.canvas->Pixels().size()) : 0);
  const PictureLoad reused = LoadPicture(path, std::vector<ColorWord>(spareSize, kStale));
  FuzzCheck(SameOutcome(fresh, reused), "a dirty spare buffer changed the outcome");
  const PictureLoad pieces = LoadPicture(path, LoadOptions{.readAt = PieceByPiece});
  FuzzCheck(SameOutcome(fresh, pieces), "reads cut into pieces changed the outcome");
  tessivar::testing::EveryRowABand everyRow;
  const PictureLoad rows = LoadPicture(path, LoadOptions{.bands = &everyRow});
  FuzzCheck(SameOutcome(fresh, rows), "a row per band changed the outcome");
  const PictureLoad banded = LoadPicture(path, LoadOptions{.bands = &helpers.pool});
  FuzzCheck(SameOutcome(fresh, banded), "bands on helper threads changed the outcome");
  const PictureLoad qt = LoadPicture(path, LoadOptions{.bmpDecoder = BmpDecoder::kQt});
  FuzzCheck(SameOutcome(fresh, qt), "our own reader and Qt's decoder disagree");
  return 0;
}
