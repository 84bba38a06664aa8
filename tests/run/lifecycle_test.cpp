// The run's start-up: what comes back from the snapshot, when a fresh board is
// dealt, and the states a snapshot can hold.
#include "board/tile_cell.h"
#include "combat/combat_display.h"
#include "platform/headless/dump_sections.h"
#include "platform/ads/rewarded_video.h"
#include "run_fixture.h"
#include "shell/game_over_screen.h"
#include "shell/music_player.h"
#include "story/prompt.h"

namespace {

using tk::GameState;
using RunStartUp = tktest::RunTest;

// What is on the board decides, not the keeper's health: a run reopened at
// full health used to get two new tiles every time.
TEST_F(RunStartUp, ABoardWithANumberTileComesBackExactlyAsSavedWhateverTheHealth) {
  for (int health : {90, 180, 250}) {
    SCOPED_TRACE(health);
    const auto saved = midRun();
    previousLaunch(saved, woundedPlayer(health));
    for (int reopen = 0; reopen < 3; ++reopen) {
      launch();
      EXPECT_EQ(cells(), saved.tileValues);
      EXPECT_EQ(board().state(), GameState::Playing);
      EXPECT_EQ(board().runSnapshot.accumulatedGold, 57);
      EXPECT_EQ(tk::AdventurerController::instance()->currentAdventurer, saved.currentAdventurer)
          << "the snapshot's adventurer replaces the fresh one";
      engine().quit();
    }
  }
}

TEST_F(RunStartUp, ABoardWithOnlyBlockersGetsItsTwoStartingTiles) {
  auto saved = midRun();
  saved.tileValues = {0, 0, -1, 0, 0, 0, 0, 0, 0, -2, 0, 0, 0, 0, 0, 0};
  previousLaunch(saved, woundedPlayer(90));
  launch();
  EXPECT_EQ(tiles(cells()), 4);
  EXPECT_EQ(cells()[2], -1);
  EXPECT_EQ(cells()[9], -2);
}

TEST_F(RunStartUp, AfterAFinishedRunTheBoardHasExactlyTwoTiles) {
  auto finished = midRun(GameState::GameOver);
  finished.accumulatedGold = 0;
  previousLaunch(finished, woundedPlayer(180));
  launch();
  EXPECT_EQ(tiles(cells()), 2);
  EXPECT_EQ(board().state(), GameState::Playing);
  EXPECT_NE(tk::AdventurerController::instance()->currentAdventurer, finished.currentAdventurer) << "a new run meets a fresh adventurer";
}

TEST_F(RunStartUp, FirstLaunchMakesANewRunOfTwoTiles) {
  launch();
  EXPECT_EQ(tiles(cells()), 2);
  EXPECT_EQ(board().runSnapshot.accumulatedGold, 0);
}

// Nothing is left running after a restore that would hand the board back.
TEST_F(RunStartUp, EverySavedStateOfAnUnfinishedRunComesBackPlayable) {
  // 7 and -1: states no member names, as an edited file may hold.
  for (GameState saved : {GameState::Playing, GameState::WaitingForMoveToEnd, GameState::Paused, GameState{7}, GameState{-1}}) {
    SCOPED_TRACE(static_cast<int>(saved));
    previousLaunch(midRun(saved), woundedPlayer(90));
    launch();
    EXPECT_EQ(board().state(), GameState::Playing);
    const auto before = cells();
    board().move(tk::MoveDirection::Left);
    seconds(1.0f);
    EXPECT_NE(cells(), before);
  }
}

// A file can say what no game made; the run comes back within what the game
// holds, and the dump shows the status as the number the file keeps.
TEST_F(RunStartUp, AnEditedAdventurerComesBackWithinBoundsAndItsStatusAsANumber) {
  tk::SavedGameState s = midRun();
  s.currentAdventurer.numberOfShields = 2147483647;
  s.currentAdventurer.damageStatus = static_cast<tk::DamageType>(512);
  previousLaunch(s, woundedPlayer(90));
  launch();
  ASSERT_NE(tk::CombatDisplay::instance(), nullptr);
  EXPECT_EQ(tk::CombatDisplay::instance()->shieldIcons.size(), 5u);
  EXPECT_FALSE(tk::CombatDisplay::instance()->enemyStatusEffect->gameObject().activeSelf()) << "no icon for a status no member names";
  const auto dump = engine().extension<tw::DumpSections>().dump(engine());
  EXPECT_EQ(dump["enemy"]["damageStatus"], 512);
  EXPECT_EQ(dump["enemy"]["numberOfShields"], 5);
}

// The count is not in the file; a restored countdown blocker fires three
// moves on, as a freshly dropped one does.
TEST_F(RunStartUp, ARestoredCountdownBlockerFiresAfterThreeTurns) {
  auto saved = midRun();
  saved.tileValues = {0, 0, 0, 0, 0, 2, -2, 0, 0, 0, 4, 0, 0, 0, 0, 0};
  previousLaunch(saved, woundedPlayer(90));
  launch();
  tk::TileCell& blocker = *board().grid[1][2];
  EXPECT_EQ(blocker.countDown(), 3);
  EXPECT_EQ(blocker.numberLabel->text, "3");
  board().blockersTakeTurn();
  board().blockersTakeTurn();
  EXPECT_EQ(cells()[6], -2);
  board().blockersTakeTurn();
  EXPECT_EQ(cells(), tktest::Cells{}) << "row 1 and column 2 are blasted";
}

TEST_F(RunStartUp, TheSnapshotKeepsCellsRowByRowFromTheTop) {
  launch();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) board().grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->setValue(r * 10 + c + 1);
  board().saveSnapshot();
  const auto file = tk::SaveSystem::loadBoard();
  ASSERT_TRUE(file);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(file->tileValues[static_cast<std::size_t>(i)], (i / 4) * 10 + i % 4 + 1);
}

TEST_F(RunStartUp, EveryApplicationNotificationSavesTheRunAndThePlayer) {
  enum class Note { pauseOn, pauseOff, focusOff, focusOn, quit };
  for (Note note : {Note::pauseOn, Note::pauseOff, Note::focusOff, Note::focusOn, Note::quit}) {
    SCOPED_TRACE(static_cast<int>(note));
    previousLaunch(midRun(), woundedPlayer(90));
    launch();
    board().grid[3][3]->setValue(64);
    board().runSnapshot.accumulatedGold = 81;
    player().currentXP = 33;
    switch (note) {
      case Note::pauseOn: engine().setPaused(true); break;
      case Note::pauseOff: engine().setPaused(false); break;
      case Note::focusOff: engine().setFocused(false); break;
      case Note::focusOn: engine().setFocused(true); break;
      case Note::quit: engine().quit(); break;
    }
    const auto file = tk::SaveSystem::loadBoard();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->tileValues[15], 64);
    EXPECT_EQ(file->accumulatedGold, 81);
    EXPECT_EQ(file->currentAdventurer, midRun().currentAdventurer);
    EXPECT_EQ(tk::SaveSystem::loadPlayer().currentXP, 33);
  }
}

// A window hears that it has focus before the scene's first frame, when the
// board has not read its snapshot yet: saving then would write blank cells
// over the run.
TEST_F(RunStartUp, ANotificationBeforeTheBoardStartsLeavesTheSnapshotAlone) {
  const auto saved = midRun();
  previousLaunch(saved, woundedPlayer(90));
  open();
  engine().setFocused(true);
  frames(2);
  EXPECT_EQ(cells(), saved.tileValues);
  EXPECT_EQ(tk::AdventurerController::instance()->currentAdventurer, saved.currentAdventurer);
}

// A start-up after no moves left reads the file again: the board, the
// adventurer and the gold go back to the last save.
TEST_F(RunStartUp, NoMovesLeftGoesBackToTheLastSnapshot) {
  const auto saved = midRun();
  previousLaunch(saved, woundedPlayer(150));
  launch();
  board().runSnapshot.accumulatedGold = 99;
  tk::AdventurerController::instance()->currentAdventurer.hp = 5;
  board().noMovesLeft();
  frames(2);
  EXPECT_EQ(cells(), saved.tileValues);
  EXPECT_EQ(board().runSnapshot.accumulatedGold, 57);
  EXPECT_EQ(tk::AdventurerController::instance()->currentAdventurer, saved.currentAdventurer);
  EXPECT_EQ(player().currentHP, 150 - 2 * saved.currentAdventurer.damage);
}

// Coming from the hub, the board's track used to wait for the hub's to fade
// out over three seconds and more; a restart in the middle of a run still fades.
TEST_F(RunStartUp, TheBoardsMusicStartsWithTheBoardAndARestartFades) {
  previousLaunch(midRun(), woundedPlayer(150));
  launch();
  auto& music = *tk::MusicPlayer::instance();
  music.switchTrack(18, tk::TrackChange::hardCut);  // the hub's
  engine().loadScene("board");
  frames(2);
  EXPECT_NE(music.currentTrack, 18) << "the seed draws another room's track";
  EXPECT_EQ(music.audioPlayer->clip, music.musicTracks[static_cast<std::size_t>(music.currentTrack)]);
  EXPECT_FLOAT_EQ(music.audioPlayer->volume, music.vol);

  const int before = music.currentTrack;
  for (int restarts = 0; restarts < 20 && music.currentTrack == before; ++restarts) board().noMovesLeft();
  ASSERT_NE(music.currentTrack, before);
  frames(2);
  EXPECT_EQ(music.audioPlayer->clip, music.musicTracks[static_cast<std::size_t>(before)]) << "fading out of it first";
}

// The file still holds the last run's end: the board used to stay empty for
// good while the keeper was hurt.
TEST_F(RunStartUp, NoMovesLeftAfterAFinishedRunDealsAFreshBoardWhileWounded) {
  auto finished = midRun(GameState::GameOver);
  finished.accumulatedGold = 0;
  previousLaunch(finished, woundedPlayer(180));
  launch();
  player().currentHP = 100;
  board().noMovesLeft();
  EXPECT_EQ(tiles(cells()), 2);
  const auto before = cells();
  board().move(tk::MoveDirection::Left);
  board().move(tk::MoveDirection::Up);
  seconds(1.0f);
  EXPECT_NE(cells(), before) << "and it plays";
}

TEST_F(RunStartUp, EveryThirdStartAsksForAVideoThatPaysNothing) {
  struct Case {
    int sessionsBefore;
    bool noAds;
    bool shown;
  };
  // A count of -1 in the file becomes 0: a multiple of 3, but no third start.
  for (Case c : {Case{0, false, false}, Case{1, false, false}, Case{2, false, true}, Case{3, false, false},
                 Case{5, false, true}, Case{2, true, false}, Case{-1, false, false}}) {
    SCOPED_TRACE(c.sessionsBefore);
    auto p = woundedPlayer(90);
    p.sessionCount = c.sessionsBefore;
    p.gold = 10;
    previousLaunch(midRun(), p);
    launch(c.noAds);
    EXPECT_EQ(player().sessionCount, c.sessionsBefore + 1);
    EXPECT_EQ(tw::RewardedVideo::of(engine()).showing(), c.shown);
    seconds(tw::RewardedVideo::clipSeconds + 1.0f);
    EXPECT_FALSE(tw::RewardedVideo::of(engine()).showing());
    EXPECT_EQ(player().gold, 10);
    EXPECT_EQ(board().runSnapshot.accumulatedGold, 57);
  }
}

TEST_F(RunStartUp, AnsweringNoToTheReturnQuestionKeepsTheRunPlayable) {
  previousLaunch(midRun(), woundedPlayer(90));
  launch();
  click("ReturnButton");
  EXPECT_EQ(board().state(), GameState::Paused);
  auto* question = engine().findObjectOfType<tk::Prompt>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->questionText->text, "Returning will end this current run. Are you sure?");
  EXPECT_EQ(question->positiveButtonText->text, "yes");
  EXPECT_EQ(question->negativeButtonText->text, "no");
  click("PromptNegative");
  EXPECT_EQ(engine().findObjectOfType<tk::Prompt>(), nullptr);
  EXPECT_EQ(board().state(), GameState::Playing);
  EXPECT_EQ(engine().findObjectOfType<tk::GameOverScreen>(), nullptr);
  EXPECT_EQ(cells(), midRun().tileValues);
  board().move(tk::MoveDirection::Right);
  seconds(1.0f);
  EXPECT_NE(cells(), midRun().tileValues);
}

TEST_F(RunStartUp, AnsweringYesEndsTheRunOnTheGameOverScreen) {
  previousLaunch(midRun(), woundedPlayer(90));
  launch();
  click("ReturnButton");
  click("PromptPositive");
  EXPECT_EQ(board().state(), GameState::GameOver);
  EXPECT_NE(engine().findObjectOfType<tk::GameOverScreen>(), nullptr);
  board().cancelRun();
  frames(1);
  EXPECT_EQ(engine().findObjectsOfType<tk::GameOverScreen>().size(), 1u) << "one screen per run";
}

}  // namespace

namespace {

// A run saved while its adventurer was falling: the fall ends after the
// restore, paying once, instead of leaving a fallen adventurer on its feet.
using RunRestore = tktest::RunTest;

TEST_F(RunRestore, AFallInterruptedBySavingEndsAfterTheRestore) {
  auto saved = midRun();
  saved.currentAdventurer.hp = 0;
  previousLaunch(saved, woundedPlayer(90));
  launch();
  seconds(2.0f);
  auto& adventurers = *tk::AdventurerController::instance();
  EXPECT_EQ(board().runSnapshot.accumulatedGold, 57 + 40) << "the fallen adventurer's gold, once";
  EXPECT_EQ(adventurers.currentAdventurer.level, 5) << "the next adventurer has come";
  EXPECT_GT(adventurers.currentAdventurer.hp, 0);
  EXPECT_EQ(tk::PlayerState::instance()->player.currentHP, 90) << "the defeat heal was had before the save";
  EXPECT_EQ(board().state(), tk::GameState::Playing);
}

}  // namespace
