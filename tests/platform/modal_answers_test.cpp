// The scripted answers stop with their test: an answer cancelled, or gone with the
// fixture that owned it, never takes a box that comes up afterwards.
#include "tests/platform/modal_answers.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <memory>

#include "tests/platform/main_window_fixture.h"
#include "ui/texts.h"

namespace tessivar::platform::qt {
namespace {

using window_testing::MainWindowTest;
using window_testing::ModalAnswers;

TEST_F(MainWindowTest, AnAnswerThatEndedLeavesTheNextBoxAlone) {
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "cancelled");
    QStringList ended;
    auto earlier = std::make_unique<ModalAnswers>();
    earlier->AnswerMessageBox(&ended);
    if (destroyed) {
      earlier.reset();
    } else {
      earlier->Cancel();
    }
    // The box is answered by a later answer, set once the ended one has had some thirty
    // polls in which to take it.
    QStringList answered;
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, [&] { answers.AnswerMessageBox(&answered); });
    later.start(300);
    services.ShowMessage(ui::texts::kMsgPickRejected, std::nullopt);
    EXPECT_TRUE(ended.isEmpty());
    EXPECT_EQ(answered.size(), 1);
  }
}

}  // namespace
}  // namespace tessivar::platform::qt
