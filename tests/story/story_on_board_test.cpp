#include <gtest/gtest.h>

#include "board/game_manager.h"
#include "platform/headless/dump_sections.h"
#include "platform/log.h"
#include "player/player_info.h"
#include "player/save/save_system.h"
#include "scenes/game.h"
#include "scenes/story_objects.h"
#include "story/tutorial_controller.h"
#include "story_fixture.h"
#include "tests/board/board_story.h"

namespace {

using tk::GameState;
using tk::gameManager;
using tk::playerInfo;
using tktest::chatOf;

// The board scene with a player, and the story's pieces added on top.
class StoryOnBoard : public tktest::EngineTest {
 protected:
  StoryOnBoard() {
    tk::registerGame(engine());
    engine().createObject("player").addComponent<playerInfo>();
    frames(1);
  }
  // The board without its own story pieces, so a test brings the ones it needs.
  void loadBoard() {
    engine().loadSceneNow("board");
    canvas = &engine().createObject("StoryCanvas");
    frames(1);
    tktest::withoutBoardStory(engine(), [this](int n) { frames(n); });
  }
  tk::dialogManager& addDialogs(std::vector<tk::ChatEvents> dialogs) {
    auto& dm = tk::buildDialogBox(engine(), *canvas);
    engine().createObject("DialogText", canvas).addComponent<tk::DialogText>().dialogList = std::move(dialogs);
    frames(1);
    return dm;
  }
  tk::DialogText& table() { return *engine().findObjectOfType<tk::DialogText>(); }
  void press() {
    engine().input().pressKey(tw::Key::Space);
    frames(1);
    engine().input().releaseKey(tw::Key::Space);
  }
  void readAndDismiss(tk::dialogManager& dm) {
    for (int guard = 0; dm.dialogueActive && guard < 50; ++guard) {
      while (!dm.pageComplete()) frames(1);
      frames(20);
      press();
    }
  }
  tk::Player& record() { return playerInfo::pi->player; }
  GameState state() { return gameManager::gm->State; }

  tw::GameObject* canvas = nullptr;
};

TEST_F(StoryOnBoard, TheBoardIsPausedWhileADialogIsOpenAndPlaysAfterwardsWhateverItWasBefore) {
  loadBoard();
  ASSERT_NE(gameManager::gm, nullptr);
  auto& dm = addDialogs({chatOf({"The board waits.", "Still waiting."})});
  for (GameState before : {GameState::Playing, GameState::GameOver}) {
    gameManager::gm->State = before;
    table().TriggerDialog(0);
    EXPECT_EQ(state(), GameState::Paused);
    readAndDismiss(dm);
    EXPECT_FALSE(dm.dialogueActive);
    EXPECT_EQ(state(), GameState::Playing);
  }
}

TEST_F(StoryOnBoard, ADialogWithATriggerShowsOnceAndThenOnlyWritesTheLogLine) {
  loadBoard();
  std::vector<tk::ChatEvents> dialogs(5, chatOf({"filler"}));
  dialogs[4] = chatOf({"I am the reason the last one quit."}, 16);
  auto& dm = addDialogs(dialogs);
  table().TriggerDialog(4);
  EXPECT_TRUE(dm.dialogueActive);
  EXPECT_TRUE(record().triggers[16]);
  // Set and saved at once, before the box is even read.
  EXPECT_TRUE(tk::SaveSystem::LoadPlayer().triggers[16]);
  readAndDismiss(dm);

  tw::log::Capture cap;
  table().TriggerDialog(4);
  EXPECT_TRUE(cap.contains("That trigger is already activated. (4)."));
  EXPECT_FALSE(dm.dialogueActive);
  EXPECT_EQ(state(), GameState::Playing);
}

TEST_F(StoryOnBoard, TheSpeakerPlayerShowsTheNameThePlayerChose) {
  record().playerName = "Grimwald";
  loadBoard();
  tk::ChatEvents chat = chatOf({"Narrated.", "Mine."});
  chat.speaker = {"Narrator", "player"};
  auto& dm = addDialogs({chat});
  table().TriggerDialog(0);
  EXPECT_EQ(dm.speakerName->text, "Narrator");
  while (!dm.pageComplete()) frames(1);
  frames(20);
  press();
  EXPECT_EQ(dm.speakerName->text, "Grimwald");
}

class BoardTutorial : public StoryOnBoard {
 protected:
  // The game's own board tutorial, dialogs and all.
  tk::tuorialController* loadWithStory() {
    engine().loadSceneNow("board");
    frames(2);
    return engine().findObjectOfType<tk::tuorialController>();
  }
  void hold() {
    engine().input().pressKey(tw::Key::Space);
    frames(1);
    engine().input().releaseKey(tw::Key::Space);
  }
};

TEST_F(BoardTutorial, PausesThePlayExceptOnMessagesTwoAndFiveThenSetsItsTriggerAndAsksForItsDialog) {
  auto* t = loadWithStory();
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->tutorialMessages.size(), 7u);
  EXPECT_TRUE(t->tutorialMessages[0]->activeSelf());
  EXPECT_EQ(state(), GameState::Paused);
  tw::Ref<tw::GameObject> alive(t->gameObject());
  const GameState expected[] = {GameState::Paused,  GameState::Playing, GameState::Paused, GameState::Paused,
                                GameState::Playing, GameState::Paused};
  for (int step = 1; step <= 6; ++step) {
    SCOPED_TRACE(step);
    hold();
    EXPECT_EQ(t->index, step);
    EXPECT_TRUE(t->tutorialMessages[static_cast<std::size_t>(step)]->activeSelf());
    EXPECT_FALSE(t->tutorialMessages[static_cast<std::size_t>(step - 1)]->activeSelf());
    EXPECT_EQ(state(), expected[step - 1]);
    frames(61);
  }
  frames(1);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(record().triggers[3]);
  EXPECT_TRUE(tk::SaveSystem::LoadPlayer().triggers[3]);
  // Its dialog (2) opens and holds the board until it is read.
  auto* dm = tk::dialogManager::dman;
  ASSERT_TRUE(dm && dm->dialogueActive);
  EXPECT_EQ(state(), GameState::Paused);
  readAndDismiss(*dm);
  EXPECT_EQ(state(), GameState::Playing);
  EXPECT_TRUE(record().triggers[10]);

  // The next visit of the board: the tutorial removes itself and nothing shows.
  auto* again = loadWithStory();
  if (again) {
    tw::Ref<tw::GameObject> next(again->gameObject());
    frames(1);
    EXPECT_FALSE(next);
  }
  EXPECT_EQ(state(), GameState::Playing);
}

TEST_F(BoardTutorial, BelowItsLevelItStaysDormantUntilAVisitAtThatLevel) {
  const auto addTutorial = [&] {
    loadBoard();
    auto& root = engine().createObject("tutorial", canvas);
    root.setActive(false);
    auto& t = root.addComponent<tk::tuorialController>();
    for (const char* name : {"m0", "m1"}) {
      auto& m = root.createChild(name);
      m.setActive(false);
      t.tutorialMessages.emplace_back(&m);
    }
    t.trigger = 6;
    t.levelActivated = 2;
    t.onGameBoard = true;
    root.setActive(true);
    frames(5);
    return &t;
  };
  auto* dormant = addTutorial();
  EXPECT_FALSE(dormant->tutorialMessages[0]->activeSelf());
  EXPECT_EQ(dormant->runningSequences(), 0u);
  EXPECT_EQ(state(), GameState::Playing);
  EXPECT_FALSE(record().triggers[6]);

  record().expLevel = 2;
  auto* running = addTutorial();
  EXPECT_TRUE(running->tutorialMessages[0]->activeSelf());
  EXPECT_EQ(state(), GameState::Paused);
}

}  // namespace

namespace {

TEST_F(StoryOnBoard, TheDumpShowsTheOpenDialogPageAndTextSoFar) {
  loadBoard();
  tk::addStoryToScene(engine(), *canvas, tk::StoryScreen::hub);
  frames(1);
  auto dump = [&] { return engine().extension<tw::DumpSections>().dump(engine())["dialog"]; };
  EXPECT_EQ(dump()["open"], false);
  table().TriggerDialog(1);
  frames(6);
  const auto d = dump();
  EXPECT_EQ(d["open"], true);
  EXPECT_EQ(d["page"], 0);
  EXPECT_EQ(d["text"], tk::dialogManager::dman->dText->text);
  EXPECT_FALSE(d["text"].get<std::string>().empty());
}

}  // namespace
