// The end of a run: the keeper is healed, the run's gold is paid once (doubled
// by a finished video), the finished run is stored and the loop goes through
// the hub back to a new run.
#include "platform/ads/rewarded_video.h"
#include "platform/present/draw_order.h"
#include "platform/present/label.h"
#include "run_fixture.h"
#include "shell/game_over_screen.h"

namespace {

using tk::GameState;
using GameOver = tktest::RunTest;

enum class Video { none, finished, skipped, notReady };

struct Payment {
  Video video;
  const char* labelAfterVideo;
  int paidAtOnce;
  int paidInAll;
};

class GameOverPayment : public tktest::RunTest {
 protected:
  void endRunWith120Gold(bool noAds) {
    auto run = midRun();
    run.accumulatedGold = 120;
    auto p = woundedPlayer(90);
    p.gold = 5;
    p.lifetimeGold = 5;
    p.bonusHP = 20;
    p.currentMana = 7;
    previousLaunch(run, p);
    launch(noAds);
    board().cancelRun();
    frames(1);
  }
  std::string goldLabel() { return engine().findObjectOfType<tk::GameOverScreen>()->gold->text; }
};

TEST_F(GameOverPayment, TheRunsGoldIsPaidOnceAndAFinishedVideoDoublesIt) {
  for (Payment c : {Payment{Video::none, "120", 0, 120}, Payment{Video::finished, "240", 240, 240},
                    Payment{Video::skipped, "120", 0, 120}, Payment{Video::notReady, "120", 0, 120}}) {
    SCOPED_TRACE(static_cast<int>(c.video));
    endRunWith120Gold(c.video == Video::notReady);
    EXPECT_EQ(player().currentHP, 200) << "healed to the full, bonus included";
    EXPECT_EQ(player().currentMana, 0);
    EXPECT_EQ(goldLabel(), "120");

    if (c.video != Video::none) {
      click("AdButton");
      EXPECT_FALSE(engine().findByName("AdButton")) << "one video per game over";
      if (c.video == Video::skipped) {
        seconds(2.5f);
        click("Skip");
      }
      seconds(tw::RewardedVideo::clipSeconds + 0.5f);
    }
    EXPECT_EQ(goldLabel(), c.labelAfterVideo);
    EXPECT_EQ(player().gold, 5 + c.paidAtOnce);
    EXPECT_EQ(tk::SaveSystem::loadPlayer().gold, 5 + c.paidAtOnce) << "paid gold is saved at once";

    click("ContinueButton");
    EXPECT_EQ(player().gold, 5 + c.paidInAll);
    EXPECT_EQ(player().lifetimeGold, 5 + c.paidInAll);
    EXPECT_EQ(tk::SaveSystem::loadPlayer().gold, 5 + c.paidInAll);
    EXPECT_EQ(board().runSnapshot.accumulatedGold, 0);
    const auto file = tk::SaveSystem::loadBoard();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->savedState, GameState::GameOver);
    EXPECT_EQ(file->accumulatedGold, 0);
    EXPECT_EQ(engine().findObjectOfType<tk::GameOverScreen>(), nullptr);
  }
}

// Killed between the video's payment and continuing, the game must not find
// the gold still owing in the board file and pay it again in the next run.
TEST_F(GameOverPayment, AFinishedVideoLeavesNothingOwingInTheBoardFile) {
  endRunWith120Gold(false);
  click("AdButton");
  seconds(tw::RewardedVideo::clipSeconds + 0.5f);
  const auto file = tk::SaveSystem::loadBoard();
  ASSERT_TRUE(file);
  EXPECT_EQ(file->accumulatedGold, 0);
  EXPECT_EQ(tk::SaveSystem::loadPlayer().gold, 245);
}

TEST_F(GameOverPayment, ContinuingTwiceInOneFramePaysOnce) {
  endRunWith120Gold(false);
  auto* button = engine().findByName("ContinueButton")->getComponent<tw::Button>();
  button->click();
  button->click();
  frames(1);
  EXPECT_EQ(player().gold, 125);
}

TEST_F(GameOver, TheLoopGoesThroughTheHubToANewRun) {
  auto run = midRun();
  run.accumulatedGold = 120;
  previousLaunch(run, woundedPlayer(90));
  launch();
  board().cancelRun();
  frames(1);
  click("ContinueButton");
  seconds(0.7f);
  EXPECT_EQ(engine().sceneName(), "board") << "the curtain closes first";
  seconds(0.2f);
  EXPECT_EQ(engine().sceneName(), "warRoom");
  engine().loadScene("board");
  frames(3);
  ASSERT_EQ(engine().sceneName(), "board");
  EXPECT_EQ(tiles(cells()), 2);
  EXPECT_EQ(board().state(), GameState::Playing);
  EXPECT_EQ(board().runSnapshot.accumulatedGold, 0);
  EXPECT_EQ(tk::AdventurerController::instance()->currentAdventurer.level, 1) << "a fresh adventurer";
}

}  // namespace

namespace {

// The strike that ends the run comes from the very swipe that then slides the
// tiles; the end of that move must not open the board again, nor its merges
// stand the fallen keeper up to attack.
TEST_F(GameOver, TheSwipeThatEndsTheRunLeavesTheBoardClosedAndTheKeeperDown) {
  auto run = midRun();
  run.currentAdventurer.currentATValue = 1;  // strikes on the next move
  run.tileValues[1] = 2;                     // and the move merges
  previousLaunch(run, woundedPlayer(5));
  launch();
  auto press = [this](tw::Key key) {
    engine().input().pressKey(key);
    frames(1);
    engine().input().releaseKey(key);
    seconds(1.0f);
  };
  press(tw::Key::A);
  ASSERT_NE(engine().findObjectOfType<tk::GameOverScreen>(), nullptr);
  EXPECT_EQ(board().state(), GameState::GameOver);
  EXPECT_EQ(cells()[0], 4) << "the move went on";
  EXPECT_EQ(board().playerAnimator->currentState(), "dead");
  const auto after = cells();
  press(tw::Key::D);
  EXPECT_EQ(cells(), after);
  EXPECT_EQ(board().state(), GameState::GameOver);
}

}  // namespace

namespace {

// Gone from the game-over screen before continuing: the unpaid gold stays with
// the finished run's record and the next run starts out holding it.
TEST_F(GameOver, QuittingOnTheGameOverScreenCarriesTheUnpaidGoldIntoTheNextRun) {
  auto run = midRun();
  run.accumulatedGold = 120;
  previousLaunch(run, woundedPlayer(90));
  launch();
  board().cancelRun();
  frames(1);
  engine().quit();
  launch();
  EXPECT_EQ(tiles(cells()), 2) << "a new run";
  EXPECT_EQ(board().runSnapshot.accumulatedGold, 120);
  EXPECT_EQ(player().gold, 0);
}

}  // namespace

namespace {

struct Ending {
  const char* name;
  tk::RunEnd how;
  int gold;
  const char* headline;
  bool waitsForTheFall;
  bool videoOffered;
};

class HowTheRunEnded : public tktest::RunTest, public ::testing::WithParamInterface<Ending> {};

// A fall has its moment before anything covers it; a run given up is not told
// as a fall; and doubling no gold is no offer.
TEST_P(HowTheRunEnded, TheScreenSaysSoAndComesWhenItShould) {
  const Ending& e = GetParam();
  auto run = midRun();
  run.accumulatedGold = e.gold;
  previousLaunch(run, woundedPlayer(90));
  launch();
  if (e.how == tk::RunEnd::keeperFell)
    tk::PlayerState::instance()->changeHealth(500, tk::Health::damage);
  else
    board().cancelRun();
  frames(1);
  auto* screen = engine().findObjectOfType<tk::GameOverScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->headline->text, e.headline);
  EXPECT_EQ(engine().findByName("AdButton") != nullptr, e.videoOffered);
  const auto shown = tw::seenRect(*engine().findByName("GameOverPanel"));
  auto* continueButton = engine().findByName("ContinueButton")->getComponent<tw::Button>();
  EXPECT_EQ(continueButton->interactable, !e.waitsForTheFall) << "nothing unseen can be pressed";
  EXPECT_EQ(shown->alpha, e.waitsForTheFall ? 0.0f : 1.0f) << "the fall is not covered while it plays";
  seconds(tk::GameOverScreen::fallSeconds);
  EXPECT_TRUE(continueButton->interactable);
  EXPECT_FLOAT_EQ(tw::seenRect(*engine().findByName("GameOverPanel"))->alpha, 1.0f);
  if (!e.videoOffered) {
    EXPECT_FLOAT_EQ(continueButton->gameObject().transform.localPosition.y, screen->continueAloneY) << "in the gap the video leaves";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, HowTheRunEnded,
    ::testing::Values(Ending{"KeeperFellWithGold", tk::RunEnd::keeperFell, 120, tk::GameOverScreen::fallenHeadline, true, true},
                      Ending{"KeeperFellWithNoGold", tk::RunEnd::keeperFell, 0, tk::GameOverScreen::fallenHeadline, true, false},
                      Ending{"GaveUpWithGold", tk::RunEnd::gaveUp, 57, tk::GameOverScreen::gaveUpHeadline, false, true},
                      Ending{"GaveUpWithNoGold", tk::RunEnd::gaveUp, 0, tk::GameOverScreen::gaveUpHeadline, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
