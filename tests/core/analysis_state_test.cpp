/*
 * Checks that ResetAnalysisState brings the picks, flags and mark lists of an AnalysisState to
 * their reset values and leaves the picture alone. The state is first given other picks and drawn
 * outlines, so that a reset that did nothing would fail.
 */
#include "core/analysis_state.h"

#include <gtest/gtest.h>

#include "core/outline_pass.h"
#include "tests/support/synthetic_rice.h"

namespace tessivar::core {
namespace {

TEST(ResetAnalysisState, ForgetsEverythingButLeavesTheMarksOnTheCanvas) {
  AnalysisState state;
  state.background = SplitBackground(0x00141414u);
  state.chalk = SplitChalk(0x00C8C8C8u);
  state.pickMode = PickMode::kChalkArmed;
  state.busy = true;
  PictureCanvas canvas = testing::MakeSyntheticRice({.width = 120, .height = 90, .seed = 3});
  (void)DrawGrainOutline(state, canvas);
  (void)DrawChalkOutline(state, canvas);
  // With no grain marks drawn, the check for an empty list after the reset would prove nothing.
  ASSERT_FALSE(state.grainMarks.Empty());
  const PictureCanvas marked = canvas;

  ResetAnalysisState(state);
  EXPECT_EQ(state.background, kResetBackground);
  EXPECT_EQ(state.chalk, kResetChalk);
  EXPECT_EQ(state.pickMode, PickMode::kIdle);
  EXPECT_FALSE(state.busy);
  EXPECT_FALSE(state.grainOutlineShown);
  EXPECT_FALSE(state.chalkOutlineShown);
  EXPECT_TRUE(state.grainMarks.Empty());
  EXPECT_TRUE(state.chalkMarks.Empty());
  EXPECT_EQ(state.tolerance, kTolerance);
  // The outlines stay in the pixels although the lists that recorded them are now empty.
  EXPECT_TRUE(std::equal(marked.Pixels().begin(), marked.Pixels().end(), canvas.Pixels().begin()))
      << "a reset restores nothing";
}

}  // namespace
}  // namespace tessivar::core
