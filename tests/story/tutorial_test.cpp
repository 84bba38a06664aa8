/*
 * Runs a tutorial without the board: it shows one message at a time, moves on at a key press,
 * waits a second after each step and removes itself at the end, asking for a follow-up dialog if
 * it has one. The timing checks count frames at sixty a second and bracket the expected moment
 * from both sides.
 */
#include <gtest/gtest.h>

#include "story/tutorial.h"
#include "story_fixture.h"

namespace {

class TutorialTest : public tktest::StoryTest {
 protected:
  // The root stays inactive until messages, trigger and level are in place, so the tutorial cannot
  // start with half its settings.
  tk::Tutorial& addTutorial(int messages, int dialogTrigger = 0) {
    auto& root = engine().createObject("Tutorial", &canvas_);
    root.setActive(false);
    auto& t = root.addComponent<tk::Tutorial>();
    for (int i = 0; i < messages; ++i) {
      auto& m = root.createChild("message" + std::to_string(i));
      m.setActive(false);
      t.tutorialMessages.emplace_back(&m);
    }
    t.trigger = 3;
    t.levelActivated = 1;
    t.dialogTrigger = dialogTrigger;
    root.setActive(true);
    return t;
  }
  std::vector<bool> shownMessages(tk::Tutorial& t) {
    std::vector<bool> out;
    for (auto& m : t.tutorialMessages) out.push_back(m && m->activeSelf());
    return out;
  }
  // No frame runs after the release, so the key is first seen up in the caller's next frame.
  void hold(int n) {
    engine().input().pressKey(tw::Key::Space);
    frames(n);
    engine().input().releaseKey(tw::Key::Space);
  }
};

TEST_F(TutorialTest, StepsOneMessagePerPressWithASecondBetweenAndRemovesItselfAfterTheLast) {
  auto& t = addTutorial(3);
  tw::Ref<tw::GameObject> alive(t.gameObject());
  frames(1);
  EXPECT_EQ(shownMessages(t), (std::vector<bool>{true, false, false}));
  frames(30);  // nothing happens without a press
  EXPECT_EQ(t.index, 0);
  hold(1);
  EXPECT_EQ(shownMessages(t), (std::vector<bool>{false, true, false}));
  // Held through the one-second wait: the next step comes right after it.
  engine().input().pressKey(tw::Key::Space);
  frames(59);
  EXPECT_EQ(t.index, 1);
  frames(2);
  EXPECT_EQ(t.index, 2);
  engine().input().releaseKey(tw::Key::Space);
  // The last message shows for the wait only; the tutorial then ends without a press.
  frames(58);
  // A frame of the last wait may already be spent before these 58, which still stays below 60; the
  // next 4 go past it.
  EXPECT_TRUE(alive);
  frames(4);
  EXPECT_FALSE(alive);
}

TEST_F(TutorialTest, AOneMessageTutorialEndsAtOnceAndRequestsItsDialog) {
  auto& dm = addDialogBox();
  addTable({tktest::chatOf({"zero"}), tktest::chatOf({"after the tutorial"})});
  // Dialog 0 has to go first: dialog 1 leaves the box open, which would spoil the check that 0
  // opens nothing.
  for (int dialog : {0, 1}) {
    SCOPED_TRACE(dialog);
    tw::Ref<tw::GameObject> alive(addTutorial(1, dialog).gameObject());
    frames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(dm.dialogueActive, dialog != 0);  // dialog 0 is never asked for by a tutorial
    if (dm.dialogueActive) {
      EXPECT_EQ(dm.chat.dialog.front(), "after the tutorial");
    }
  }
}

}  // namespace
