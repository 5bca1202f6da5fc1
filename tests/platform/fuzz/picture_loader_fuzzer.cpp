// Feeds arbitrary BMP files to LoadPicture through a real file and holds it to one rule:
// the same input always gives the same result. Each input is loaded three times: into
// fresh memory, into a spare buffer full of a stale colour, and through reads cut into
// pieces of a few bytes (which a file may legally give); the outcomes must agree to the
// last pixel and the last letter of the message.
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/qt/picture_loader.h"

namespace {

namespace fs = std::filesystem;
using tessivar::core::ColorWord;
using tessivar::platform::qt::LoadOptions;
using tessivar::platform::qt::LoadPicture;
using tessivar::platform::qt::PictureLoad;
using tessivar::platform::qt::SystemReadAt;

// A scratch folder for the input, in memory where the system has /dev/shm.
class Scratch {
 public:
  Scratch() {
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "tessivar-picture-fuzz-XXXXXX").string();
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

void Check(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
  }
}

bool SameOutcome(const PictureLoad& a, const PictureLoad& b) {
  if (a.error != b.error || a.canvas.has_value() != b.canvas.has_value()) return false;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The loader's own checks guard BMP files; other formats are Qt's alone.
  if (size < 2 || data[0] != 'B' || data[1] != 'M') return 0;
  static const Scratch scratch;
  const fs::path input = scratch.folder / "input.bmp";
  {
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Check(static_cast<bool>(out), "the input could not be written");
  }
  const QString path = QString::fromStdString(input.string());
  const PictureLoad fresh = LoadPicture(path);
  if (fresh.canvas) {
    Check(fresh.error.isEmpty(), "a loaded picture came with an error");
  } else {
    Check(fresh.error.contains(path), "a refusal does not name the file");
  }
  // Larger than any picture a small input can hold without being refused.
  const std::size_t spareSize = std::max<std::size_t>(
      std::size_t{1} << 16,
      fresh.canvas ? static_cast<std::size_t>(fresh.canvas->Pixels().size()) : 0);
  const PictureLoad reused = LoadPicture(path, std::vector<ColorWord>(spareSize, kStale));
  Check(SameOutcome(fresh, reused), "a dirty spare buffer changed the outcome");
  const PictureLoad pieces = LoadPicture(path, LoadOptions{.readAt = PieceByPiece});
  Check(SameOutcome(fresh, pieces), "reads cut into pieces changed the outcome");
  return 0;
}
