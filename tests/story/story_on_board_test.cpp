#include <gtest/gtest.h>

#include "board/board_controller.h"
#include "board/board_input.h"
#include "board/strike_countdown.h"
#include "combat/adventurer_controller.h"
#include "platform/headless/dump_sections.h"
#include "platform/log.h"
#include "player/player_state.h"
#include "player/save/save_system.h"
#include "scenes/game.h"
#include "scenes/story_objects.h"
#include "story/tutorial.h"
#include "story_fixture.h"
#include "tests/board/board_story.h"

namespace {

using tk::GameState;
using tk::BoardController;
using tk::PlayerState;
using tktest::chatOf;

// The board scene with a player, and the story's pieces added on top.
class StoryOnBoard : public tktest::EngineTest {
 protected:
  StoryOnBoard() {
    tk::registerGame(engine());
    engine().createObject("player").addComponent<PlayerState>();
    frames(1);
  }
  // The board without its own story pieces, so a test brings the ones it needs.
  void loadBoard() {
    engine().loadSceneNow("board");
    canvas = &engine().createObject("StoryCanvas");
    frames(1);
    tktest::withoutBoardStory(engine(), [this](int n) { frames(n); });
  }
  tk::DialogBox& addDialogs(std::vector<tk::Dialog> dialogs) {
    auto& dm = tk::buildDialogBox(engine(), *canvas);
    engine().createObject("DialogText", canvas).addComponent<tk::DialogTable>().dialogs = std::move(dialogs);
    frames(1);
    return dm;
  }
  tk::DialogTable& table() { return *engine().findObjectOfType<tk::DialogTable>(); }
  void press() {
    engine().input().pressKey(tw::Key::Space);
    frames(1);
    engine().input().releaseKey(tw::Key::Space);
  }
  void readAndDismiss(tk::DialogBox& dm) {
    for (int guard = 0; dm.dialogueActive && guard < 50; ++guard) {
      while (!dm.pageComplete()) frames(1);
      frames(20);
      press();
    }
  }
  tk::Player& record() { return PlayerState::instance()->player; }
  GameState state() { return BoardController::instance()->state(); }

  tw::GameObject* canvas = nullptr;
};

TEST_F(StoryOnBoard, ADialogHoldsTheBoardAndLetsGoOnlyOfItsOwnHold) {
  loadBoard();
  ASSERT_NE(BoardController::instance(), nullptr);
  auto& dm = addDialogs({chatOf({"The board waits.", "Still waiting."})});
  table().show(0);
  EXPECT_EQ(state(), GameState::Paused);
  readAndDismiss(dm);
  EXPECT_FALSE(dm.dialogueActive);
  EXPECT_EQ(state(), GameState::Playing);

  auto question = BoardController::instance()->hold("return question");
  table().show(0);
  readAndDismiss(dm);
  EXPECT_EQ(state(), GameState::Paused) << "the question still holds the board";
  question.release();
  EXPECT_EQ(state(), GameState::Playing);

  BoardController::instance()->endRun(tk::RunEnd::gaveUp);
  table().show(0);
  readAndDismiss(dm);
  EXPECT_EQ(state(), GameState::GameOver) << "closing a dialog never reopens an ended run";
}

TEST_F(StoryOnBoard, ADialogWithATriggerShowsOnceAndThenOnlyWritesTheLogLine) {
  loadBoard();
  std::vector<tk::Dialog> dialogs(5, chatOf({"filler"}));
  dialogs[4] = chatOf({"I am the reason the last one quit."}, 16);
  auto& dm = addDialogs(dialogs);
  table().show(4);
  EXPECT_TRUE(dm.dialogueActive);
  EXPECT_TRUE(record().triggers[16]);
  // Set and saved at once, before the box is even read.
  EXPECT_TRUE(tk::SaveSystem::loadPlayer().triggers[16]);
  readAndDismiss(dm);

  tw::log::Capture cap;
  table().show(4);
  EXPECT_TRUE(cap.contains("That trigger is already activated. (4)."));
  EXPECT_FALSE(dm.dialogueActive);
  EXPECT_EQ(state(), GameState::Playing);
}

TEST_F(StoryOnBoard, TheSpeakerPlayerShowsTheNameThePlayerChose) {
  record().playerName = "Grimwald";
  loadBoard();
  tk::Dialog chat = chatOf({"Narrated.", "Mine."});
  chat.speaker = {"Narrator", "player"};
  auto& dm = addDialogs({chat});
  table().show(0);
  EXPECT_EQ(dm.speakerName->text, "Narrator");
  while (!dm.pageComplete()) frames(1);
  frames(20);
  press();
  EXPECT_EQ(dm.speakerName->text, "Grimwald");
}

class BoardTutorial : public StoryOnBoard {
 protected:
  // The game's own board tutorial, dialogs and all.
  tk::Tutorial* loadWithStory() {
    engine().loadSceneNow("board");
    frames(2);
    return engine().findObjectOfType<tk::Tutorial>();
  }
  // A key goes down for a frame and comes up; the frame after it is seen up.
  void hold() {
    engine().input().pressKey(tw::Key::Space);
    frames(1);
    engine().input().releaseKey(tw::Key::Space);
    frames(2);
  }
  void touch(tw::TouchPhase phase, tw::Vec2 at) {
    engine().input().setTouch(0, phase, at);
    frames(1);
  }
  // A finger across the board, far enough to be a swipe.
  void swipeLeft() {
    touch(tw::TouchPhase::began, {800, 600});
    touch(tw::TouchPhase::moved, {500, 600});
    touch(tw::TouchPhase::ended, {200, 600});
    frames(1);
  }
  // Steps from the message on show to `message`, a press and a second each.
  void readTo(tk::Tutorial& t, int message) {
    while (t.index < message) {
      hold();
      frames(61);
    }
  }
  std::array<std::array<int, 4>, 4> values() { return BoardController::instance()->values(); }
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
    hold();  // on messages 2 and 5 the page turns when the key comes up
    EXPECT_EQ(t->index, step);
    EXPECT_TRUE(t->tutorialMessages[static_cast<std::size_t>(step)]->activeSelf());
    EXPECT_FALSE(t->tutorialMessages[static_cast<std::size_t>(step - 1)]->activeSelf());
    EXPECT_EQ(state(), expected[step - 1]);
    frames(60);
  }
  frames(1);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(record().triggers[3]);
  EXPECT_TRUE(tk::SaveSystem::loadPlayer().triggers[3]);
  // Its dialog (2) opens and holds the board until it is read.
  auto* dm = tk::DialogBox::instance();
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

// "Swipe to slide every tile. Go on, try it now." used to turn the page on the
// finger going down, so the board never saw the swipe it asked for.
TEST_F(BoardTutorial, OnAMessageThatInvitesAMoveASwipeMovesTheTilesAndThenTurnsThePage) {
  auto* t = loadWithStory();
  ASSERT_NE(t, nullptr);
  // A tap turns to the first such message: its finger lifts there, and is no swipe.
  readTo(*t, 1);
  touch(tw::TouchPhase::began, {200, 600});
  frames(30);
  EXPECT_EQ(t->index, 2);
  const auto before = values();
  touch(tw::TouchPhase::ended, {900, 600});
  frames(1);
  EXPECT_EQ(values(), before) << "the finger that turned the page moved nothing";
  EXPECT_EQ(state(), GameState::Playing);
  frames(60);

  int counted = 0;
  auto count = tk::BoardInput::moveCounted.subscribe([&counted] { ++counted; });
  swipeLeft();
  EXPECT_EQ(counted, 1) << "the swipe is a move";
  EXPECT_EQ(t->index, 3) << "and then the page turns";
  frames(30);
  EXPECT_NE(values(), before) << "the tiles slid";
  EXPECT_EQ(state(), GameState::Paused);

  // The countdown the tried moves ran down is full when the tutorial ends.
  readTo(*t, 5);
  tw::Ref<tw::GameObject> alive(t->gameObject());
  engine().input().pressKey(tw::Key::W);
  frames(1);
  engine().input().releaseKey(tw::Key::W);
  frames(64);  // the last message shows for its second
  EXPECT_EQ(counted, 2);
  ASSERT_FALSE(alive);
  auto* countdown = engine().findObjectOfType<tk::StrikeCountdown>();
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->countdownBar->value(), countdown->countdownBar->maxValue());
  const auto& foe = tk::AdventurerController::instance()->currentAdventurer;
  EXPECT_EQ(foe.currentATValue, foe.attackTimer);
}

TEST_F(BoardTutorial, BelowItsLevelItStaysDormantUntilAVisitAtThatLevel) {
  const auto addTutorial = [&] {
    loadBoard();
    auto& root = engine().createObject("tutorial", canvas);
    root.setActive(false);
    auto& t = root.addComponent<tk::Tutorial>();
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
  table().show(1);
  frames(6);
  const auto d = dump();
  EXPECT_EQ(d["open"], true);
  EXPECT_EQ(d["page"], 0);
  EXPECT_EQ(d["text"], tk::DialogBox::instance()->pageText->text);
  EXPECT_FALSE(d["text"].get<std::string>().empty());
}

}  // namespace
