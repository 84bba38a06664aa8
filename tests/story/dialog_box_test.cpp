#include <gtest/gtest.h>

#include <set>

#include "platform/log.h"
#include "platform/present/widgets.h"
#include "story/story_content.h"
#include "story_fixture.h"

namespace {

using tk::DialogBox;
using tktest::chatOf;

class DialogBoxTest : public tktest::StoryTest {
 protected:
  void SetUp() override { dm = &addDialogBox(); }
  // Types the page on show to its end and through the pause before the next press counts.
  void finishPage() {
    ASSERT_TRUE(runUntil([&] { return dm->pageComplete(); }));
    frames(20);
  }
  DialogBox* dm = nullptr;
};

TEST_F(DialogBoxTest, TypesOneCharacterPerStepWithOneClickEachAndClosesAfterTheLastPage) {
  dm->open(chatOf({"Hello", "Bye"}));
  EXPECT_TRUE(dm->dialogueActive);
  EXPECT_TRUE(dm->dialogBox->activeSelf());
  EXPECT_EQ(dm->anim->currentState(), "dialog_animation");
  EXPECT_EQ(dm->speakerName->text, "Narrator");
  EXPECT_EQ(dm->speakerImage->sprite.texture, "portraits/narrator");

  std::vector<std::string> seen{shown()};
  while (!dm->pageComplete()) {
    frames(1);
    if (seen.back() != shown()) seen.push_back(shown());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", "H", "He", "Hel", "Hell", "Hello"}));
  EXPECT_EQ(dm->typewriterSound->playCount(), 6u);  // one per step, the empty first one included
  const float pitch = dm->typewriterSound->pitch;
  EXPECT_GE(pitch, 0.8f);
  EXPECT_LE(pitch, 1.2f);

  frames(20);
  press();
  EXPECT_EQ(dm->currentlyDisplayingText, 1);
  finishPage();
  EXPECT_EQ(shown(), "Bye");
  press();
  EXPECT_FALSE(dm->dialogueActive);
  EXPECT_FALSE(dm->dialogBox->activeSelf());
  EXPECT_FALSE(dm->namePlate->activeSelf());
  EXPECT_EQ(dm->currentlyDisplayingText, 0);
  EXPECT_EQ(shown(), "");
}

TEST_F(DialogBoxTest, StepsOverEachTagWholeWithOneClick) {
  const std::string page = "ab<color=red>cd</color>";
  dm->open(chatOf({page}));
  std::set<std::string> seen{shown()};
  while (!dm->pageComplete()) {
    frames(1);
    seen.insert(shown());
  }
  for (const auto& text : seen) {
    // A tag is never half on show: the text never ends inside "<...>".
    const auto open = text.rfind('<');
    EXPECT_TRUE(open == std::string::npos || text.find('>', open) != std::string::npos) << text;
  }
  EXPECT_EQ(shown(), page);
  // Steps: "", "a", the opening tag (label kept), "ab" with the tag, "c", the
  // closing tag (label kept), the end: seven clicks for 23 characters.
  EXPECT_EQ(dm->typewriterSound->playCount(), 7u);
}

TEST_F(DialogBoxTest, APressOnceElevenCharactersShowShowsThePageAndANewPressMovesOn) {
  const std::string page = "Heroes are like mushrooms: they thrive in the dark.";
  dm->open(chatOf({page, "Next"}));
  ASSERT_TRUE(runUntil([&] { return tw::utf8Length(tw::plainText(shown())) >= 12; }));
  press();
  frames(1);  // the next typing step sees the press
  EXPECT_EQ(shown(), page);
  EXPECT_EQ(dm->currentlyDisplayingText, 0);
  // The skipping press does not also turn the page; presses during the pause do not either.
  press();
  frames(20);
  EXPECT_EQ(dm->currentlyDisplayingText, 0);
  press();
  EXPECT_EQ(dm->currentlyDisplayingText, 1);
}

TEST_F(DialogBoxTest, EarlyPressesDoNotSkipSoAShortPageAlwaysTypesToItsEnd) {
  struct Case {
    const char* page;
    std::size_t pressesFrom;  // characters on show when the pressing starts
  };
  for (const Case c : {Case{"Short one!", 0}, Case{"A rather longer page", 3}}) {
    SCOPED_TRACE(c.page);
    dm->open(chatOf({c.page}));
    ASSERT_TRUE(runUntil([&] { return tw::utf8Length(shown()) >= c.pressesFrom; }));
    press();
    EXPECT_NE(shown(), c.page);
    if (std::string(c.page).size() <= 10) {
      // Pressing every frame only ever shows one more character per step.
      std::size_t last = tw::utf8Length(shown());
      while (!dm->pageComplete()) {
        press();
        EXPECT_LE(tw::utf8Length(shown()), last + 1);
        last = tw::utf8Length(shown());
      }
      EXPECT_EQ(shown(), c.page);
      EXPECT_TRUE(dm->dialogueActive);  // still waiting for its own press
    }
    finishPage();
    press();
    EXPECT_FALSE(dm->dialogueActive);
  }
}

TEST_F(DialogBoxTest, ATapBetweenTwoTypingStepsStillSkips) {
  const std::string page = "A page long enough to be skipped by a tap.";
  dm->open(chatOf({page}));
  ASSERT_TRUE(runUntil([&] { return tw::utf8Length(shown()) >= 12; }));
  // Steps come every other frame; a tap on either frame counts.
  frames(1);
  press();
  frames(1);
  EXPECT_EQ(shown(), page);
}

TEST_F(DialogBoxTest, ADialogAskedForWhileAnotherIsOpenFollowsIt) {
  dm->open(chatOf({"First"}));
  dm->open(chatOf({"Second"}));
  EXPECT_EQ(dm->queuedDialogs(), 1u);
  finishPage();
  EXPECT_EQ(shown(), "First");
  press();
  EXPECT_TRUE(dm->dialogueActive);
  finishPage();
  EXPECT_EQ(shown(), "Second");
  press();
  EXPECT_FALSE(dm->dialogueActive);
}

TEST_F(DialogBoxTest, TypesMultiByteCharactersWhole) {
  const std::string page = "Caf\xC3\xA9 \xE2\x80\x94 ok";
  dm->open(chatOf({page}));
  std::set<std::string> seen;
  while (!dm->pageComplete()) {
    frames(1);
    seen.insert(shown());
  }
  for (const auto& text : seen) EXPECT_EQ(tk::firstCharacters(page, tw::utf8Length(text)), text);
}

TEST_F(DialogBoxTest, OutOfRangeNumbersWarnAndShowNothing) {
  auto& table = addTable({chatOf({"only"})});
  for (int id : {1, 6, -1}) {
    tw::log::Capture cap;
    table.show(id);
    EXPECT_TRUE(cap.contains(tw::log::Level::warning, "Dialog requested does not exist!")) << id;
    EXPECT_FALSE(dm->dialogueActive);
  }
  table.show(0);
  EXPECT_TRUE(dm->dialogueActive);
}

TEST_F(DialogBoxTest, ADialogWithoutTriggerShowsOnEveryRequest) {
  auto& table = addTable({chatOf({"again"})});
  for (int round = 0; round < 2; ++round) {
    table.show(0);
    ASSERT_TRUE(dm->dialogueActive);
    finishPage();
    press();
    EXPECT_FALSE(dm->dialogueActive);
  }
}

TEST(StoryContent, TheSixDialogsOfTheGameAreAuthoredWithSpeakersAndPortraits) {
  tw::Resources res;
  const auto dialogs = tk::loadDialogs(res);
  ASSERT_EQ(dialogs.size(), 6u);
  const int triggers[] = {0, 0, 10, 18, 16, 17};
  for (std::size_t d = 0; d < dialogs.size(); ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(dialogs[d].triggerID, triggers[d]);
    ASSERT_FALSE(dialogs[d].dialog.empty());
    EXPECT_EQ(dialogs[d].speaker.size(), dialogs[d].dialog.size());
    EXPECT_EQ(dialogs[d].speakerImage.size(), dialogs[d].dialog.size());
    for (const auto& p : dialogs[d].speakerImage) EXPECT_EQ(p.texture.rfind("portraits/", 0), 0u);
  }
}

TEST(StoryContent, UnreadableContentGivesNothing) {
  tw::log::Capture cap;
  EXPECT_TRUE(tk::parseDialogs("{ not json").empty());
  EXPECT_TRUE(tk::parseTutorial("{}", "board").messages.empty());
  EXPECT_TRUE(cap.contains(tw::log::Level::warning, "content/dialogs.json could not be read."));
}

}  // namespace
