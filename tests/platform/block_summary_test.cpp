// The block summary of the display buffer and the zoomed-out view made with it: what
// each block holds, kept up to date from the mark lists alone, and a view that shows at
// every screen pixel exactly what reading every pixel of its block would.
#include "platform/qt/block_summary.h"

#include <gtest/gtest.h>

#include <random>

#include "core/mark_list.h"
#include "platform/qt/scaled_view.h"

namespace tessivar::platform::qt {
namespace {

// A grey picture with a few of the picture's own white and cyan pixels (a white scanner
// strip is the picture's, not a mark, but shows the same).
core::PictureCanvas Picture(int width, int height, std::mt19937& random) {
  core::PictureCanvas canvas = *core::PictureCanvas::Create(width, height, 0x00606060u);
  std::uniform_int_distribution<int> x(0, width - 1);
  std::uniform_int_distribution<int> y(0, height - 1);
  for (int i = 0; i < 40; ++i) canvas.Set(x(random), y(random), core::kWhiteMark);
  for (int i = 0; i < 40; ++i) canvas.Set(x(random), y(random), core::kCyanMark);
  return canvas;
}

// What the pixels of a rectangle hold, every one read.
std::uint8_t Read(const core::PictureCanvas& canvas, int left, int top, int right, int bottom) {
  std::uint8_t found = kNoMarkColour;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (canvas.Get(x, y) == core::kWhiteMark) found |= kHoldsWhite;
      if (canvas.Get(x, y) == core::kCyanMark) found |= kHoldsCyan;
    }
  }
  return found;
}

// Every rectangle's answer, against a read of every pixel; white alone counts once seen,
// since it wins.
void ExpectSummaryReads(const BlockSummary& summary, const core::PictureCanvas& canvas,
                        std::mt19937& random) {
  std::uniform_int_distribution<int> x(0, canvas.Width() - 1);
  std::uniform_int_distribution<int> y(0, canvas.Height() - 1);
  for (int i = 0; i < 3000; ++i) {
    const int left = x(random);
    const int top = y(random);
    const int right = std::min(canvas.Width(), left + 1 + x(random) % 40);
    const int bottom = std::min(canvas.Height(), top + 1 + y(random) % 40);
    const std::uint8_t expected = Read(canvas, left, top, right, bottom);
    const std::uint8_t got = summary.ColoursIn(canvas, left, top, right, bottom);
    ASSERT_EQ(got & kHoldsWhite, expected & kHoldsWhite)
        << left << "," << top << " " << right << "," << bottom;
    if (!(expected & kHoldsWhite)) {
      ASSERT_EQ(got, expected) << left << "," << top;
    }
  }
}

TEST(BlockSummary, FollowsTheMarkListsAsPassesMarkAndRestore) {
  std::mt19937 random(2026);
  // Sizes that are and are not whole blocks.
  for (const auto& [width, height] : {std::pair{160, 120}, std::pair{173, 91}}) {
    SCOPED_TRACE(width);
    core::PictureCanvas canvas = Picture(width, height, random);
    BlockSummary summary;
    summary.Rebuild(canvas);
    ExpectSummaryReads(summary, canvas, random);

    // A "grain pass": cyan marks, recorded in a list, the summary told only of them.
    core::MarkList grain;
    std::uniform_int_distribution<int> x(0, width - 1);
    std::uniform_int_distribution<int> y(0, height - 1);
    for (int i = 0; i < 300; ++i)
      (void)core::Mark(grain, canvas, x(random), y(random), core::kCyanMark);
    summary.Invalidate(grain);
    summary.Refresh(canvas);
    ExpectSummaryReads(summary, canvas, random);

    // A "chalk pass" over it, then the grain pass again: restore, then new marks.
    core::MarkList chalk;
    for (int i = 0; i < 200; ++i)
      (void)core::Mark(chalk, canvas, x(random), y(random), core::kWhiteMark);
    summary.Invalidate(chalk);
    summary.Refresh(canvas);
    summary.Invalidate(grain);
    core::RestoreMarks(grain, canvas);
    for (int i = 0; i < 100; ++i)
      (void)core::Mark(grain, canvas, x(random), y(random), core::kCyanMark);
    summary.Invalidate(grain);
    summary.Refresh(canvas);
    ExpectSummaryReads(summary, canvas, random);

    // The same as one made from scratch.
    BlockSummary fresh;
    fresh.Rebuild(canvas);
    for (int i = 0; i < 200; ++i) {
      const int left = x(random);
      const int top = y(random);
      ASSERT_EQ(summary.ColoursIn(canvas, left, top, width, height),
                fresh.ColoursIn(canvas, left, top, width, height));
    }
  }
}

// The view the window showed before the summary: every pixel of each screen pixel's block
// read, white before cyan before the pixel under its centre.
core::ColorWord ReadShown(const core::PictureCanvas& canvas, ViewScale scale, int vx, int vy) {
  const auto span = [&](int view, int length) {
    const int begin = std::clamp(scale.BlockBegin(view), 0, length - 1);
    return std::pair{begin, std::clamp(scale.BlockEnd(view), begin + 1, length)};
  };
  const auto [left, right] = span(vx, canvas.Width());
  const auto [top, bottom] = span(vy, canvas.Height());
  const std::uint8_t marks = Read(canvas, left, top, right, bottom);
  if (marks & kHoldsWhite) return core::kWhiteMark;
  if (marks & kHoldsCyan) return core::kCyanMark;
  return canvas.Get(std::clamp(scale.PictureAt(vx), 0, canvas.Width() - 1),
                    std::clamp(scale.PictureAt(vy), 0, canvas.Height() - 1));
}

TEST(ScaledPart, ZoomedOutShowsWhatReadingEveryPixelShows) {
  std::mt19937 random(7);
  core::PictureCanvas canvas = Picture(700, 530, random);
  // Outlines one pixel wide, as the passes draw them, over pixels of their own colours.
  for (int i = 0; i < 700; i += 3)
    canvas.Set(i, (i * 7) % 530, static_cast<core::ColorWord>(i * 977));
  core::MarkList outline;
  for (int y = 0; y < 530; ++y) (void)core::Mark(outline, canvas, 333, y, core::kCyanMark);
  for (int x = 0; x < 700; ++x) (void)core::Mark(outline, canvas, x, 101, core::kWhiteMark);
  BlockSummary summary;
  summary.Rebuild(canvas);
  for (const double zoom : {1.0 / 32, 1.0 / 8, 0.27, 1.0 / 3, 0.5, 2.0 / 3}) {
    SCOPED_TRACE(zoom);
    const ViewScale scale{zoom};
    const QRect part(0, 0, scale.ViewLength(700), scale.ViewLength(530));
    const QImage shown = ScaledPart(canvas, summary, scale, part);
    for (int vy = 0; vy < part.height(); ++vy) {
      const auto* row = reinterpret_cast<const core::ColorWord*>(shown.constScanLine(vy));
      for (int vx = 0; vx < part.width(); ++vx) {
        ASSERT_EQ(row[vx] & 0x00FFFFFFu, ReadShown(canvas, scale, vx, vy)) << vx << "," << vy;
      }
    }
  }
}

}  // namespace
}  // namespace tessivar::platform::qt
