/*
 * Plays counted moves against an adventurer and reads the keeper's HP to see when the strike
 * falls. Moves come either from raising moveCounted directly or from key presses that pass through
 * BoardInput and the board. A test that needs a known count sets attackTimer before it announces
 * the adventurer. The blocker tests leave the input out and call blockersTakeTurn() themselves,
 * one call for each turn.
 */
#include <gtest/gtest.h>

#include "board/board_input.h"
#include "platform/present/particle_emitter.h"
#include "tests/combat/combat_scene_fixture.h"

namespace tk {
namespace {

using tktest::CombatScene;

class Countdown : public CombatScene {
 protected:
  // The key is down for one frame, then half a second passes so that the slide is over before the
  // next press.
  void press(tw::Key k) {
    engine().input().pressKey(k);
    frames(1);
    engine().input().releaseKey(k);
    frames(30);
  }
  float bar() { return timer()->countdownBar->value(); }
};

TEST_F(Countdown, UnhurtAdventurerStrikesOnTheLastCountedMoveAndTheBarRefills) {
  foe().attackTimer = 5;
  adventurers()->announceAdventurer();
  const int hp = playerState()->player.currentHP;
  for (int i = 0; i < 4; ++i) BoardInput::moveCounted.raise();
  EXPECT_EQ(playerState()->player.currentHP, hp);
  BoardInput::moveCounted.raise();
  // HP stops at zero, so a strike larger than what is left must not be expected to go below it.
  EXPECT_EQ(playerState()->player.currentHP, std::max(0, hp - foe().damage));
  EXPECT_EQ(bar(), 5.0f);
  EXPECT_EQ(foe().currentATValue, 5);
}

TEST_F(Countdown, NewAdventurerHitOnTheFirstMoveStrikesOnTheSecond) {
  const int hp = playerState()->player.currentHP;
  BoardInput::moveCounted.raise();
  hit(4);  // the merge of that move
  // The hit empties the bar but doesn't strike by itself; the blow waits for the next counted
  // move.
  EXPECT_EQ(bar(), 0.0f);
  EXPECT_EQ(playerState()->player.currentHP, hp);
  BoardInput::moveCounted.raise();
  EXPECT_LT(playerState()->player.currentHP, hp);
}

TEST_F(Countdown, SwipeThatMovesNothingStillCounts) {
  fillBoard(0);
  board()->grid[0][3]->setValue(2);
  // The cell was set directly, so the board's list of free cells is brought up to date by hand.
  board()->refreshEmptyCells();
  const float full = bar();
  press(tw::Key::D);  // the only tile already sits on the right edge
  EXPECT_EQ(board()->values()[0][3], 2);
  EXPECT_EQ(bar(), full - 1.0f);
  EXPECT_EQ(foe().currentATValue, -1);
}

TEST_F(Countdown, ArrowKeysBringTheStrikeOnlyWhenTheyCount) {
  for (const auto arrows : {ArrowKeys::countMoves, ArrowKeys::slideOnly}) {
    engine().findObjectOfType<BoardInput>()->arrowKeys = arrows;
    // Set up again on each pass, because the strike in the first one has used up the count. Three
    // matches the three keys pressed below.
    foe().attackTimer = 3;
    foe().currentATValue = 3;
    AdventurerController::instance()->announceAdventurer();
    const int hp = playerState()->player.currentHP;
    for (auto k : {tw::Key::Left, tw::Key::Up, tw::Key::Right}) press(k);
    if (arrows == ArrowKeys::countMoves)
      EXPECT_LT(playerState()->player.currentHP, hp) << "three arrows are three moves: the adventurer strikes";
    else
      EXPECT_EQ(playerState()->player.currentHP, hp) << "sliding only, the countdown never moves";
  }
}

class Blockers : public CombatScene {};

TEST_F(Blockers, CountdownBlockerShowsItsCountThenBlastsItsRowAndColumn) {
  fillBoard(2);
  TileCell* b = board()->grid[1][2];
  b->setValue(-2);
  b->setCountDown(3);
  TileCell* other = board()->grid[1][0];
  other->setValue(-2);
  other->setCountDown(3);
  board()->grid[3][0]->setValue(-1);
  other->setCountDown(5);  // would not fire on its own yet

  board()->blockersTakeTurn();
  EXPECT_EQ(b->numberLabel->text, "2");
  board()->blockersTakeTurn();
  EXPECT_EQ(b->numberLabel->text, "1");
  board()->blockersTakeTurn();

  const auto v = board()->values();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      const bool inBlast = r == 1 || c == 2;
      EXPECT_EQ(v[r][c] == 0, inBlast) << r << "," << c;
    }
  // Three turns alone would leave 5 - 3 = 2; the zero comes from standing in row 1 when b fires.
  EXPECT_EQ(other->countDown(), 0);
  EXPECT_EQ(v[3][0], -1);  // a plain blocker outside the lines stays
  frames(1);
  std::size_t atBlocker = 0, fires = 0;
  for (auto* p : engine().findObjectsOfType<tw::ParticleEmitter>())
    if (p->gameObject().name == "Fire") {
      ++fires;
      atBlocker += p->gameObject().position() == b->gameObject().position();
    }
  // Four fires for the row and four for the column. The lines cross at the blocker, so two of them
  // share its position.
  EXPECT_EQ(fires, 8u);
  EXPECT_EQ(atBlocker, 2u);
}

TEST_F(Blockers, EveryBlockerShrugsAfterAMoveAndAllGoWhenCleared) {
  fillBoard(0);
  board()->grid[0][0]->setValue(-1);
  board()->grid[2][1]->setValue(-2);
  board()->grid[2][1]->setCountDown(3);
  // Cleared so that the last request below belongs to this turn. The count of 3 keeps the -2 from
  // firing and emptying its own cell.
  for (auto* cell : {board()->grid[0][0], board()->grid[2][1]}) cell->anim->clearRequests();
  board()->blockersTakeTurn();
  for (auto* cell : {board()->grid[0][0], board()->grid[2][1]})
    EXPECT_EQ(cell->anim->requests().back(), "play tileBlock");
  board()->clearBlockers();
  EXPECT_EQ(negativeCells(), 0);
}

}  // namespace
}  // namespace tk
