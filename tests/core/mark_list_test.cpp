/*
 * Checks how marks drawn on a small canvas are recorded and undone. Mark draws a colour and, for a
 * pixel new to the list, adds a node with the colour it replaced; RestoreMarks writes the saved
 * colours back and empties the list. Lists share nothing but the canvas, so overlapping ones must
 * be restored in the reverse order of marking.
 */
#include "core/mark_list.h"

#include <gtest/gtest.h>

namespace tessivar::core {
namespace {

// Valid x runs from 0 to 5 and y from 0 to 4.
PictureCanvas Filled(ColorWord color) {
  return *PictureCanvas::Create(6, 5, color);
}

// If the second mark replaced the saved colour, the restore would bring back cyan instead of the
// picture.
TEST(MarkList, FirstMarkSavesTheColourBefore) {
  PictureCanvas canvas = Filled(0x00010203u);
  MarkList list;
  EXPECT_EQ(Mark(list, canvas, 2, 3, kCyanMark), MarkOutcome::kMarked);
  EXPECT_EQ(Mark(list, canvas, 2, 3, kWhiteMark), MarkOutcome::kMarked);
  EXPECT_EQ(canvas.Get(2, 3), kWhiteMark) << "every mark draws";
  ASSERT_EQ(list.Size(), 1u) << "a pixel occurs once in a list";
  EXPECT_EQ(list.Nodes()[0], (MarkNode{2, 3, 0x00010203u}));
  RestoreMarks(list, canvas);
  EXPECT_EQ(canvas.Get(2, 3), 0x00010203u);
  EXPECT_TRUE(list.Empty());
}

// Pixel (0, 0) is marked again in every round. It enters the list in the first, right after (4,
// 1), so its own turn in the second is already a repeat and must not move it.
TEST(MarkList, KeepsFirstMarkOrder) {
  PictureCanvas canvas = Filled(0);
  MarkList list;
  const MarkNode expected[] = {{4, 1, 0}, {0, 0, 0}, {3, 4, 0}, {1, 2, 0}};
  for (const MarkNode& node : expected) {
    EXPECT_EQ(Mark(list, canvas, node.x, node.y, kCyanMark), MarkOutcome::kMarked);
    EXPECT_EQ(Mark(list, canvas, 0, 0, kCyanMark), MarkOutcome::kMarked);
  }
  ASSERT_EQ(list.Size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(list.Nodes()[i], expected[i]) << i;
  EXPECT_TRUE(list.Contains(3, 4));
  EXPECT_FALSE(list.Contains(4, 3));
}

// Restored the other way round, the grain list would write white back last and leave a chalk mark
// that no list tracks.
TEST(MarkList, PixelInBothListsRestoresInTheRightOrder) {
  PictureCanvas canvas = Filled(0x00808080u);
  MarkList chalkMarks;
  MarkList grainMarks;
  EXPECT_EQ(Mark(chalkMarks, canvas, 1, 1, kWhiteMark), MarkOutcome::kMarked);
  EXPECT_EQ(Mark(grainMarks, canvas, 1, 1, kCyanMark), MarkOutcome::kMarked);
  EXPECT_EQ(grainMarks.Nodes()[0].saved, kWhiteMark) << "each list saves what it saw";
  RestoreMarks(grainMarks, canvas);
  EXPECT_EQ(canvas.Get(1, 1), kWhiteMark) << "the grain restore brings the chalk mark back";
  RestoreMarks(chalkMarks, canvas);
  EXPECT_EQ(canvas.Get(1, 1), 0x00808080u) << "then the chalk restore the picture's own colour";
}

// After Clear the pixel counts as new, so the next mark saves the cyan now on the canvas, not the
// 0 from before.
TEST(MarkList, ClearForgetsWithoutRestoring) {
  PictureCanvas canvas = Filled(0);
  MarkList list;
  EXPECT_EQ(Mark(list, canvas, 1, 1, kCyanMark), MarkOutcome::kMarked);
  list.Clear();
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(canvas.Get(1, 1), kCyanMark) << "the mark stays on the canvas, tracked by no list";
  EXPECT_EQ(Mark(list, canvas, 1, 1, kWhiteMark), MarkOutcome::kMarked);
  EXPECT_EQ(list.Nodes()[0].saved, kCyanMark);
}

// The limit counts nodes, not calls: with (0, 0) and (1, 0) recorded the list is full, yet repeats
// of those two still succeed.
TEST(MarkList, CapacityLimitReportsFailureAndStillDraws) {
  PictureCanvas canvas = Filled(0);
  MarkList list(2);
  EXPECT_EQ(Mark(list, canvas, 0, 0, kCyanMark), MarkOutcome::kMarked);
  EXPECT_EQ(Mark(list, canvas, 1, 0, kCyanMark), MarkOutcome::kMarked);
  EXPECT_EQ(Mark(list, canvas, 2, 0, kCyanMark), MarkOutcome::kAllocationFailed);
  EXPECT_EQ(canvas.Get(2, 0), kCyanMark);
  EXPECT_EQ(Mark(list, canvas, 0, 0, kCyanMark), MarkOutcome::kMarked)
      << "marking a recorded pixel needs no node";
  EXPECT_EQ(Mark(list, canvas, 2, 0, kCyanMark), MarkOutcome::kAllocationFailed)
      << "an unrecorded pixel fails again";
  EXPECT_EQ(list.Size(), 2u);
  RestoreMarks(list, canvas);
  EXPECT_EQ(canvas.Get(0, 0), 0u);
  EXPECT_EQ(canvas.Get(2, 0), kCyanMark) << "what was never recorded cannot be restored";
}

// The nodes outlive the index, so a pixel marked earlier must still be found. A saved colour of 0
// shows that the second mark was not taken for a first one.
TEST(MarkList, IndexSurvivesReleaseAndCanvasChange) {
  PictureCanvas canvas = Filled(0);
  MarkList list;
  EXPECT_EQ(Mark(list, canvas, 3, 2, kCyanMark), MarkOutcome::kMarked);
  list.ReleaseIndex();
  EXPECT_TRUE(list.Contains(3, 2));
  EXPECT_EQ(Mark(list, canvas, 3, 2, kWhiteMark), MarkOutcome::kMarked);
  EXPECT_EQ(list.Size(), 1u) << "the rebuilt index still knows the pixel";
  EXPECT_EQ(list.Nodes()[0].saved, 0u);
}

// Column 6 is the first one outside although row 4 is valid. Such marks report kMarked, so a
// caller does not count them as failures.
TEST(MarkList, PixelsOutsideTheCanvasAreLeftAlone) {
  PictureCanvas canvas = Filled(0);
  MarkList list;
  EXPECT_EQ(Mark(list, canvas, -1, 0, kCyanMark), MarkOutcome::kMarked);
  EXPECT_EQ(Mark(list, canvas, 6, 4, kCyanMark), MarkOutcome::kMarked);
  EXPECT_TRUE(list.Empty());
}

}  // namespace
}  // namespace tessivar::core
