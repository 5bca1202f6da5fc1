// Our own BMP reader against Qt's decoder: every file of the BMP suite, BMPs spelled out
// here with every header size, row order, padding, mask and resolution our reader takes
// or leaves to Qt, rows longer than one read, and read faults anywhere in a file. Each
// gives the same outcome, to the last pixel and the last letter, through either, and in
// bands of one row each.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/bmp_reader.h"
#include "platform/qt/picture_loader.h"
#include "tests/platform/bmp_bytes.h"
#include "tests/support/split_bands.h"

namespace tessivar::platform::qt {
namespace {

using testing::BmpBytes;
using testing::BmpFields;

const QString kSuite = QStringLiteral(TESSIVAR_BMPSUITE_DIR);

void ExpectSameOutcome(const PictureLoad& own, const PictureLoad& qt) {
  EXPECT_EQ(own.error.toStdString(), qt.error.toStdString());
  EXPECT_EQ(own.dotsPerInch, qt.dotsPerInch);
  ASSERT_EQ(own.canvas.has_value(), qt.canvas.has_value());
  if (!own.canvas) return;
  ASSERT_EQ(own.canvas->Width(), qt.canvas->Width());
  ASSERT_EQ(own.canvas->Height(), qt.canvas->Height());
  const auto a = own.canvas->Pixels();
  const auto b = qt.canvas->Pixels();
  const auto [at, _] = std::mismatch(a.begin(), a.end(), b.begin());
  EXPECT_TRUE(at == a.end()) << "first different pixel at index " << (at - a.begin());
}

// Whether our own reader takes the file: the loader's rule, from the file's head.
bool TakenByOwnReader(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(static_cast<qint64>(kBmpHeaderBytes));
  const std::optional<BmpLayout> layout =
      ReadBmpLayout({reinterpret_cast<const std::uint8_t*>(head.constData()),
                     static_cast<std::size_t>(head.size())});
  return layout && IsOwnBmp(*layout);
}

// The file through Qt, through our reader, and through our reader a row per band.
void ExpectOwnEqualsQt(const QString& path, const ReadAt& readAt = SystemReadAt) {
  const PictureLoad qt =
      LoadPicture(path, LoadOptions{.readAt = readAt, .bmpDecoder = BmpDecoder::kQt});
  const PictureLoad own = LoadPicture(path, LoadOptions{.readAt = readAt});
  {
    SCOPED_TRACE("own reader");
    ExpectSameOutcome(own, qt);
  }
  tessivar::testing::EveryRowABand rows;
  const PictureLoad banded = LoadPicture(path, LoadOptions{.readAt = readAt, .bands = &rows});
  SCOPED_TRACE("own reader, a row per band");
  ExpectSameOutcome(banded, qt);
}

// The suite's files our reader takes (reallybig only to refuse it as too large, as
// before); Qt decodes the others.
const std::set<std::string> kOwnSuiteFiles = {
    "b/reallybig.bmp",  "g/rgb24.bmp",          "g/rgb24pal.bmp",   "g/rgb32.bmp",
    "g/rgb32bfdef.bmp", "q/rgb24largepal.bmp",  "q/rgb24lprof.bmp", "q/rgb24prof.bmp",
    "q/rgb24prof2.bmp", "q/rgb32fakealpha.bmp", "q/rgba32-1.bmp",
};

TEST(OwnBmpReader, EverySuiteFileComesOutAsThroughQt) {
  if (!QDir(kSuite).exists()) GTEST_SKIP() << "no BMP suite at " << kSuite.toStdString();
  std::set<std::string> own;
  for (const QString set : {"g", "q", "b"}) {
    for (const QString& name : QDir(kSuite + "/" + set).entryList({"*.bmp"})) {
      const QString path = kSuite + "/" + set + "/" + name;
      SCOPED_TRACE(path.toStdString());
      if (TakenByOwnReader(path)) own.insert((set + "/" + name).toStdString());
      ExpectOwnEqualsQt(path);
    }
  }
  EXPECT_EQ(own, kOwnSuiteFiles);
}

// A BMP spelled out field by field, for the headers our reader takes or must leave to Qt.
struct Spec {
  const char* name;
  std::uint32_t infoSize = 40;  // 12 and every size Qt does not know: OS/2 1.x fields
  std::int32_t width = 5;
  std::int32_t height = 3;  // negative: top-down
  std::uint16_t bits = 24;
  std::uint32_t compression = 0;  // 3: bit fields
  std::int32_t dotsPerMetre = 2835;
  // Bit-field masks red, green, blue (after a 40- or 64-byte header, inside a larger one)
  // and alpha (inside a header of 108 bytes or more).
  std::uint32_t masks[4] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0};
  std::optional<std::int32_t> pixelOffset{};  // by default right after the header and masks
  std::uint32_t v5Reserved = 0;
  bool own = true;  // whether our reader takes it
};

void Put(QByteArray& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Row bytes that differ at every position, padding included, so that a swapped
// channel, a kept alpha byte or a misplaced row shows.
QByteArray PixelBytes(std::int64_t count) {
  QByteArray bytes;
  std::uint32_t state = 12345;
  for (std::int64_t i = 0; i < count; ++i) {
    state = state * 1103515245u + 12345u;
    bytes.append(static_cast<char>(state >> 24));
  }
  return bytes;
}

QByteArray SpelledBmp(const Spec& spec) {
  QByteArray info;
  const bool os2 =
      spec.infoSize != 40 && spec.infoSize != 64 && spec.infoSize != 108 && spec.infoSize != 124;
  Put(info, spec.infoSize, 4);
  if (os2) {
    Put(info, static_cast<std::uint32_t>(spec.width), 2);
    Put(info, static_cast<std::uint32_t>(spec.height), 2);
    Put(info, 1, 2);
    Put(info, spec.bits, 2);
  } else {
    Put(info, static_cast<std::uint32_t>(spec.width), 4);
    Put(info, static_cast<std::uint32_t>(spec.height), 4);
    Put(info, 1, 2);
    Put(info, spec.bits, 2);
    Put(info, spec.compression, 4);
    Put(info, 0, 4);  // image size
    Put(info, static_cast<std::uint32_t>(spec.dotsPerMetre), 4);
    Put(info, static_cast<std::uint32_t>(spec.dotsPerMetre), 4);
    Put(info, 0, 4);  // colours used
    Put(info, 0, 4);  // colours important
    if (spec.infoSize >= 108) {
      for (const std::uint32_t mask : spec.masks) Put(info, mask, 4);
    }
  }
  info.resize(spec.infoSize, '\0');
  if (spec.infoSize == 124) {
    info.resize(120);
    Put(info, spec.v5Reserved, 4);
  }
  if (spec.compression == 3 && spec.infoSize < 108) {
    for (int i = 0; i < 3; ++i) Put(info, spec.masks[i], 4);
  }
  const std::int64_t natural = 14 + info.size();
  const std::int64_t stride = (std::int64_t{spec.width} * spec.bits + 31) / 32 * 4;
  const std::int64_t rows = spec.height < 0 ? -std::int64_t{spec.height} : spec.height;
  QByteArray out("BM");
  Put(out, static_cast<std::uint32_t>(natural + stride * rows), 4);
  Put(out, 0, 4);
  Put(out, static_cast<std::uint32_t>(spec.pixelOffset.value_or(natural)), 4);
  out += info;
  if (spec.pixelOffset > natural) out.append(QByteArray(*spec.pixelOffset - natural, '\x5A'));
  return out + PixelBytes(stride * rows);
}

class OwnBmpFiles : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = testing::WriteFile(dir_, name, bytes);
    EXPECT_FALSE(path.isEmpty()) << name.toStdString();
    return path;
  }

  QTemporaryDir dir_;
};

TEST_F(OwnBmpFiles, EveryHeaderOrderMaskAndResolutionComesOutAsThroughQt) {
  const std::uint32_t swapped[4] = {0x000000FFu, 0x0000FF00u, 0x00FF0000u, 0};
  std::vector<Spec> specs = {
      {.name = "24-bit bottom-up"},
      {.name = "24-bit top-down", .height = -3},
      {.name = "32-bit bottom-up", .bits = 32},
      {.name = "32-bit top-down", .height = -4, .bits = 32},
      {.name = "12-byte header", .infoSize = 12},
      {.name = "12-byte header top-down", .infoSize = 12, .height = -2},
      {.name = "20-byte header read as 12", .infoSize = 20, .height = -2},
      {.name = "52-byte header read as 12", .infoSize = 52, .bits = 32},
      {.name = "64-byte header", .infoSize = 64},
      {.name = "108-byte header", .infoSize = 108},
      {.name = "124-byte header", .infoSize = 124, .bits = 32},
      {.name = "124-byte header, reserved set", .infoSize = 124, .v5Reserved = 7},
      {.name = "32-bit, alpha mask",
       .infoSize = 124,
       .bits = 32,
       .masks = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}},
      {.name = "bit fields after a 40-byte header", .bits = 32, .compression = 3},
      {.name = "bit fields after a 64-byte header", .infoSize = 64, .bits = 32, .compression = 3},
      {.name = "bit fields in a 108-byte header", .infoSize = 108, .bits = 32, .compression = 3},
      {.name = "bit fields with alpha",
       .infoSize = 124,
       .bits = 32,
       .compression = 3,
       .masks = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}},
      {.name = "bit fields, other alpha",
       .infoSize = 124,
       .bits = 32,
       .compression = 3,
       .masks = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0x0F000000u},
       .own = false},
      {.name = "bit fields, red and blue swapped",
       .bits = 32,
       .compression = 3,
       .masks = {swapped[0], swapped[1], swapped[2], swapped[3]},
       .own = false},
      {.name = "bit fields in 24 bits", .compression = 3, .own = false},
      {.name = "16-bit", .bits = 16, .own = false},
      {.name = "offset inside the header", .pixelOffset = 30},
      {.name = "offset past a gap", .pixelOffset = 70},
      {.name = "negative offset", .pixelOffset = -16},
  };
  for (const std::int32_t dpm : {0, -1, 1, 2834, 3779, 3780, 3781, 11811, INT_MAX, INT_MIN}) {
    specs.push_back({.name = "resolution", .dotsPerMetre = dpm});
  }
  for (const std::int32_t width : {1, 2, 3, 4, 6, 7, 9}) {
    specs.push_back({.name = "24-bit width", .width = width});
    specs.push_back({.name = "32-bit width", .width = width, .height = -2, .bits = 32});
  }
  int own = 0;
  for (const Spec& spec : specs) {
    SCOPED_TRACE(::testing::Message() << spec.name << " (" << spec.width << " x " << spec.height
                                      << ", " << spec.dotsPerMetre << " dots a metre)");
    const QString path = Write("spelled.bmp", SpelledBmp(spec));
    EXPECT_EQ(TakenByOwnReader(path), spec.own);
    own += spec.own;
    ExpectOwnEqualsQt(path);
  }
  EXPECT_GT(own, 40);
}

TEST_F(OwnBmpFiles, RowsLongerThanOneReadComeOutAsThroughQt) {
  // 24-bit rows of 135,000 bytes with padding, 32-bit rows of 160,000: more than one read.
  for (const Spec& spec : {Spec{.name = "24-bit", .width = 45001, .height = 3},
                           Spec{.name = "32-bit", .width = 40000, .height = -2, .bits = 32}}) {
    SCOPED_TRACE(spec.name);
    const QString path = Write("long.bmp", SpelledBmp(spec));
    ASSERT_TRUE(TakenByOwnReader(path));
    ExpectOwnEqualsQt(path);
  }
}

TEST_F(OwnBmpFiles, ACutFileIsRefusedWithTheSameWords) {
  const QByteArray whole = SpelledBmp({.name = "cut", .width = 7, .height = 5});
  for (const qsizetype cut : {whole.size() - 1, qsizetype{60}, qsizetype{54}, qsizetype{30}}) {
    SCOPED_TRACE(cut);
    const QString path = Write("cut.bmp", whole.left(cut));
    ExpectOwnEqualsQt(path);
    EXPECT_FALSE(LoadPicture(path).canvas);
  }
}

// A reader whose file fails with EIO, or ends, at byte `limit`.
ReadAt FaultAt(std::int64_t limit, bool ends) {
  return [limit, ends](int fd, void* buffer, std::size_t count, std::int64_t offset) {
    if (offset >= limit) {
      if (ends) return std::int64_t{0};
      errno = EIO;
      return std::int64_t{-1};
    }
    return SystemReadAt(fd, buffer, std::min(count, static_cast<std::size_t>(limit - offset)),
                        offset);
  };
}

TEST_F(OwnBmpFiles, AReadFaultAnywhereIsReportedAtTheSameByte) {
  // Rows over several reads, and rows longer than one.
  for (const Spec& spec : {Spec{.name = "300 x 500", .width = 300, .height = 500},
                           Spec{.name = "long rows", .width = 45001, .height = 2}}) {
    const QByteArray bytes = SpelledBmp(spec);
    const QString path = Write("faulty.bmp", bytes);
    const std::int64_t size = bytes.size();
    for (const std::int64_t limit :
         {std::int64_t{0}, std::int64_t{20}, std::int64_t{53}, std::int64_t{54}, std::int64_t{55},
          std::int64_t{131072}, std::int64_t{131126}, size / 2, size - 1}) {
      for (const bool ends : {false, true}) {
        SCOPED_TRACE(::testing::Message() << spec.name << ", fault at " << limit
                                          << (ends ? ", the file ends" : ", EIO"));
        ExpectOwnEqualsQt(path, FaultAt(limit, ends));
        const PictureLoad load = LoadPicture(path, LoadOptions{.readAt = FaultAt(limit, ends)});
        EXPECT_TRUE(load.error.contains(QStringLiteral("at byte %1").arg(limit)))
            << load.error.toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace tessivar::platform::qt
