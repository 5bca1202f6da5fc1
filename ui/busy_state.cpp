// The busy state around every outline pass and the count: the wait pointer while it
// lasts, clicks on the picture ignored, the arrow pointer after.
#include "core/mark_list.h"
#include "core/outline_pass.h"
#include "ui/main_dialog.h"
#include "ui/texts.h"

namespace tessivar::ui {

void MainDialog::EnterBusy() {
  platform_.SetCursorShape(platform::CursorShape::kWait);
  state_.busy = true;
}

void MainDialog::LeaveBusy() {
  platform_.SetCursorShape(platform::CursorShape::kArrow);
  state_.busy = false;
}

void MainDialog::RunOutlinePass(Outline outline) {
  canvasMarked_ = true;
  // The pass restores the list's marks first; the picture area is told which pixels
  // change, so it looks again at those alone.
  platform_.MarksWillChange(MarksOf(outline));
  EnterBusy();
  const core::PassOutcome outcome = outline == Outline::kGrain
                                        ? core::DrawGrainOutline(state_, canvas_)
                                        : core::DrawChalkOutline(state_, canvas_);
  LeaveBusy();
  // The marks are in the canvas; the picture area only needs to show them now.
  platform_.MarksChanged(MarksOf(outline));
  if (outcome.failedMarks == 0) return;
  // Every unrecorded mark was drawn all the same; one box per pass says it, where one
  // box per mark could bury the operator under thousands.
  platform_.ShowMessage(texts::kMsgMarkAllocationFailed);
  OnClose();
}

void MainDialog::RestoreOutline(Outline outline) {
  core::MarkList& marks = MarksOf(outline);
  if (marks.Empty()) return;
  // Shown with the marks of the pass that follows.
  platform_.MarksWillChange(marks);
  core::RestoreMarks(marks, canvas_);
}

}  // namespace tessivar::ui
