/*
 * Checks the prompt, the yes/no pop-up and the warning by building each from its template and
 * pressing its real buttons. Presses take effect on the callbacks at once, but the object goes
 * only when a frame runs, so the tests step a frame before asking whether it is gone. Local
 * counters captured by reference record which actions ran.
 */
#include <gtest/gtest.h>

#include "platform/present/widgets.h"
#include "scenes/story_templates.h"
#include "story/yes_no_pop_up.h"
#include "story/prompt.h"
#include "story/warning_message.h"
#include "tests/platform/engine_fixture.h"

namespace {

using Prompts = tktest::EngineTest;

// The name must exist directly under "panel" and carry a button, since neither lookup is checked
// before use.
tw::Button& buttonOf(tw::GameObject& root, const char* name) {
  return *root.find(std::string("panel/") + name)->getComponent<tw::Button>();
}

TEST_F(Prompts, EachAnswerRunsItsOwnActionOnceAndRemovesThePrompt) {
  struct Case {
    const char* button;
    bool withNegative;
    bool withThird;
    int positive, negative, third;
  };
  const Case cases[] = {
      {"PromptPositive", false, false, 1, 0, 0},
      {"PromptNegative", false, false, 0, 0, 0},  // "Cancel" only closes
      {"PromptNegative", true, false, 0, 1, 0},
      {"PromptThird", true, true, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.withNegative ? " +negative" : "") + (c.withThird ? " +third" : ""));
    auto& root = engine().instantiate(tk::promptTemplate());
    // Turns false once the object is destroyed, so the end can be tested without touching root
    // again.
    tw::Ref<tw::GameObject> alive(root);
    auto& prompt = *root.getComponent<tk::Prompt>();
    int positive = 0, negative = 0, third = 0;
    // An empty action means the choice was not offered: the third button then stays inactive even
    // though its label "maybe" is still passed.
    prompt.ask([&] { ++positive; }, "Returning will end this current run. Are you sure?", "yes", "no",
                     c.withNegative ? tk::ButtonAction([&] { ++negative; }) : tk::ButtonAction(),
                     c.withThird ? tk::ButtonAction([&] { ++third; }) : tk::ButtonAction(), "maybe");
    EXPECT_EQ(prompt.questionText->text, "Returning will end this current run. Are you sure?");
    EXPECT_EQ(prompt.positiveButtonText->text, "yes");
    EXPECT_EQ(prompt.negativeButtonText->text, "no");
    EXPECT_EQ(prompt.thirdOptionButton->activeSelf(), c.withThird);
    frames(1);
    auto& b = buttonOf(root, c.button);
    EXPECT_TRUE(b.click());
    b.click();  // a second press before the prompt is gone changes nothing
    frames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(positive, c.positive);
    EXPECT_EQ(negative, c.negative);
    EXPECT_EQ(third, c.third);
  }
}

TEST_F(Prompts, PopUpYesClosesAndRunsTheCallersActionOnceNoOnlyCloses) {
  for (const char* answer : {"PopUpYes", "PopUpNo"}) {
    SCOPED_TRACE(answer);
    auto& root = engine().instantiate(tk::popUpTemplate());
    tw::Ref<tw::GameObject> alive(root);
    auto& popUp = *root.getComponent<tk::YesNoPopUp>();
    int bought = 0;
    popUp.titleText->text = "Finish now?";
    // The caller's action sits beside the pop-up's own closing handler on the same button, so one
    // yes both counts and closes.
    popUp.yesButton->onClick.add([&] { ++bought; });
    frames(1);
    // On the second round this also shows that the instance has moved on from the removed pop-up
    // to the new one.
    EXPECT_EQ(tk::YesNoPopUp::instance(), &popUp);
    EXPECT_TRUE(buttonOf(root, answer).click());
    frames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(bought, std::string(answer) == "PopUpYes" ? 1 : 0);
  }
}

// Hiding empties both click lists, the caller's action included. Showing again restores only the
// pop-up's own handler, so the yes list goes from 0 to 1, and a caller must add its action anew.
TEST_F(Prompts, AHiddenPopUpDropsEveryClickActionAndTakesItsOwnBackWhenShown) {
  auto& root = engine().instantiate(tk::popUpTemplate());
  auto& popUp = *root.getComponent<tk::YesNoPopUp>();
  int bought = 0;
  popUp.yesButton->onClick.add([&] { ++bought; });
  root.setActive(false);
  EXPECT_TRUE(popUp.yesButton->onClick.empty());
  EXPECT_TRUE(popUp.noButton->onClick.empty());
  root.setActive(true);
  EXPECT_EQ(popUp.yesButton->onClick.size(), 1u);
  EXPECT_EQ(bought, 0);
}

TEST_F(Prompts, AWarningShowsItsTextTwice) {
  auto& root = engine().instantiate(tk::warningTemplate());
  auto& w = *root.getComponent<tk::WarningMessage>();
  w.setText("WARNING: No connection detected. Try again later.");
  EXPECT_EQ(w.message->text, "WARNING: No connection detected. Try again later.");
  EXPECT_EQ(w.messageFlash->text, w.message->text);
}

}  // namespace
