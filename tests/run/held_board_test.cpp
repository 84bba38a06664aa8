// Who may stop the board and who may let it go: a dialog, the tutorial, the
// return question and a defeat each hold it, and nothing else hands it back.
#include <sstream>
#include <string>

#include "art/sound_names.h"
#include "board/tile_cell.h"
#include "combat/effects/scrolling_backdrop.h"
#include "combat/effects/swapped_textures.h"
#include "combat/adventurer_controller.h"
#include "platform/headless/script_runner.h"
#include "platform/input.h"
#include "platform/present/audio_channel.h"
#include "platform/present/sprite_renderer.h"
#include "run_fixture.h"
#include "story/dialog_box.h"

namespace {

using tk::GameState;
using HeldBoard = tktest::RunTest;

// A level-10 adventurer one hit from falling, on a board where a slide to the
// left merges; the next adventurer is the first boss, whose dialog has not been seen.
tk::SavedGameState lastBeforeTheFirstBoss() {
  tk::SavedGameState s;
  s.tileValues = {2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4};
  s.currentAdventurer.name = "lv10 Last Of The Line";
  s.currentAdventurer.level = 10;
  s.currentAdventurer.hp = 1;
  s.currentAdventurer.maxHP = 400;
  s.currentAdventurer.damage = 20;
  s.currentAdventurer.attackTimer = 6;
  s.currentAdventurer.currentATValue = 4;
  s.currentAdventurer.gold = 30;
  return s;
}

// The look the figure and the backdrop show.
std::string figureLook(tw::Engine& e) {
  auto* adventurers = tk::AdventurerController::instance();
  if (!adventurers || !adventurers->textureSwap) return {};
  auto* renderer = adventurers->textureSwap->gameObject().getComponent<tw::SpriteRenderer>();
  const tw::Sprite* sheet = renderer ? renderer->material.texture(tk::kSwapSlot) : nullptr;
  (void)e;
  return sheet ? sheet->texture : std::string();
}

std::string backdropLook(tw::Engine& e) {
  auto* backdrop = e.findObjectOfType<tk::ScrollingBackdrop>();
  auto* renderer = backdrop ? backdrop->gameObject().getComponent<tw::SpriteRenderer>() : nullptr;
  return renderer ? renderer->sprite.texture : std::string();
}

}  // namespace

TEST_F(HeldBoard, TheFirstBossDialogHoldsTheBoardAndAKeyPagesItWithoutMovingTheBoard) {
  auto keeper = woundedPlayer(150);
  keeper.triggers[16] = false;  // the boss's arrival dialog is still to be seen
  previousLaunch(lastBeforeTheFirstBoss(), keeper);
  launch();
  board().move(tk::MoveDirection::Left);
  // The defeat: the fall, then the boss arrives and its dialog opens.
  auto* dialog = tk::DialogBox::instance();
  ASSERT_NE(dialog, nullptr);
  for (int i = 0; i < 240 && !dialog->dialogueActive; ++i) frames(1);
  ASSERT_TRUE(dialog->dialogueActive) << "the boss's dialog opens";
  auto& adventurers = *tk::AdventurerController::instance();
  EXPECT_TRUE(adventurers.currentAdventurer.isBoss);
  seconds(0.5f);  // the defeat sequence has finished by now
  EXPECT_EQ(board().state(), GameState::Paused) << "the end of the defeat must not undo the dialog's hold";

  for (int i = 0; i < 600 && !dialog->pageComplete(); ++i) frames(1);
  ASSERT_TRUE(dialog->pageComplete());
  seconds(1.0f);  // a finished page takes the next press after a short pause
  const auto before = cells();
  const int countdown = adventurers.currentAdventurer.currentATValue;
  const int page = dialog->currentlyDisplayingText;
  press(tw::Key::D);
  EXPECT_TRUE(dialog->currentlyDisplayingText != page || !dialog->dialogueActive) << "the key pages the dialog";
  seconds(0.5f);
  EXPECT_EQ(cells(), before) << "the key does not slide the board";
  EXPECT_EQ(adventurers.currentAdventurer.currentATValue, countdown) << "nor count toward the boss's strike";
}

// Quick hands: swipes 50 ms apart, in every direction, for many seeds. However
// they land against running moves, falls and new tiles, the board always comes
// back to Playing and keeps dealing tiles.
TEST_F(HeldBoard, SwipesFiftyMillisecondsApartNeverLeaveTheBoardStuck) {
  const char* directions[] = {"left", "up", "right", "down"};
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    auto start = lastBeforeTheFirstBoss();
    start.currentAdventurer.hp = 30;
    previousLaunch(start, woundedPlayer(180));
    open();
    engine().random().reseed(seed);
    frames(2);
    std::ostringstream out;
    tw::ScriptRunner runner(engine(), out);
    std::string error;
    for (int i = 0; i < 40; ++i) {
      ASSERT_TRUE(runner.runLine(std::string("swipe ") + directions[(i * 7 + static_cast<int>(seed)) % 4], error)) << error;
      ASSERT_TRUE(runner.runLine("wait 0.05", error)) << error;
    }
    seconds(4.0f);
    EXPECT_EQ(board().state(), GameState::Playing);
    const auto before = cells();
    for (const char* d : directions) {
      ASSERT_TRUE(runner.runLine(std::string("swipe ") + d, error)) << error;
      seconds(1.0f);
    }
    EXPECT_NE(cells(), before) << "moves still move";
    EXPECT_EQ(board().state(), GameState::Playing);
  }
}

// A pause saves the run while the adventurer falls (at 0 health). If no moves
// are left before the fall ends, the start-up reads that save again: the
// running fall must stay the only one.
TEST_F(HeldBoard, NoMovesLeftDuringAFallSavedMidwayRunsOneDefeat) {
  auto start = lastBeforeTheFirstBoss();
  start.currentAdventurer.level = 4;
  previousLaunch(start, woundedPlayer(150));
  launch();
  const int xpBefore = player().currentXP;
  board().move(tk::MoveDirection::Left);
  frames(10);
  auto& adventurers = *tk::AdventurerController::instance();
  ASSERT_TRUE(adventurers.dead);
  engine().setPaused(true);
  engine().setPaused(false);
  board().noMovesLeft();
  seconds(3.0f);
  EXPECT_EQ(adventurers.currentAdventurer.level, 5) << "one defeat, one level";
  EXPECT_EQ(player().currentXP, xpBefore + start.currentAdventurer.xp);
  EXPECT_EQ(board().state(), GameState::Playing);
}

// A boss comes back with a reopened run and takes its blockers when it falls.
TEST_F(HeldBoard, ARestoredBossKeepsItsFigureAndTakesItsBlockersWhenItFalls) {
  auto start = lastBeforeTheFirstBoss();
  start.currentAdventurer.level = 13;
  start.currentAdventurer.isBoss = true;
  start.tileValues = {2, 2, 0, 0, -1, 0, 0, 0, 0, -2, 0, 0, 0, 0, 0, -1};
  previousLaunch(start, woundedPlayer(150));
  launch();
  auto& adventurers = *tk::AdventurerController::instance();
  EXPECT_TRUE(adventurers.currentBoss) << "a boss comes back as a boss";
  board().move(tk::MoveDirection::Left);
  seconds(4.0f);
  EXPECT_FALSE(adventurers.currentAdventurer.isBoss);
  for (int v : cells()) EXPECT_GE(v, 0) << "the fallen boss's blockers go with it";
}

// The same run reopened shows the same adventurer and the same backdrop.
TEST_F(HeldBoard, AReopenedRunKeepsItsAdventurersLookAndItsBackdrop) {
  auto start = lastBeforeTheFirstBoss();
  start.currentAdventurer.hp = 300;
  previousLaunch(start, woundedPlayer(150));
  std::string look, backdrop;
  for (std::uint64_t seed : {3u, 11u, 29u}) {
    SCOPED_TRACE(seed);
    open();
    engine().random().reseed(seed);
    frames(3);
    const std::string nowLook = figureLook(engine());
    const std::string nowBackdrop = backdropLook(engine());
    if (look.empty()) {
      look = nowLook;
      backdrop = nowBackdrop;
    }
    EXPECT_FALSE(nowLook.empty());
    EXPECT_EQ(nowLook, look);
    EXPECT_EQ(nowBackdrop, backdrop);
  }
}

// The keeper's near-death state shows on the board and is heard: the player
// record gets its effect from the scene that makes it.
TEST_F(HeldBoard, NearDeathShowsOnTheBoardBeatsInTheSoundAndAHealLiftsIt) {
  previousLaunch(lastBeforeTheFirstBoss(), woundedPlayer(150));
  launch();
  auto& keeper = *tk::PlayerState::instance();
  keeper.changeHealth(110, tk::Health::damage);  // 40 of 180 left: at most a quarter
  frames(1);
  EXPECT_TRUE(keeper.nearDeath);
  auto* effect = engine().findByName("NearDeath");
  ASSERT_NE(effect, nullptr);
  auto* heart = effect->getComponent<tw::AudioChannel>();
  ASSERT_NE(heart, nullptr);
  EXPECT_EQ(heart->clip, tk::art::sound::sfxName(tk::art::sound::sfx::heartbeat));
  EXPECT_TRUE(heart->loop);
  seconds(3.0f);
  EXPECT_TRUE(heart->isPlaying()) << "beating for as long as the danger lasts";
  keeper.changeHealth(60, tk::Health::heal);
  frames(1);
  EXPECT_FALSE(keeper.nearDeath);
  EXPECT_EQ(engine().findByName("NearDeath"), nullptr);
}
