/*
 * Plays fights on the loaded board screen: the tests write the figures they need straight into the
 * live adventurer, player and grid, then deal blows as board sequences or call the controller
 * directly. A blow's damage and its floating number can be read as soon as hit() returns, while
 * the fall and the next adventurer need frames to run. A defeat pauses the board until the next
 * adventurer stands, so the defeat tests step time forward before they read the outcome.
 */
#include <gtest/gtest.h>

#include "tests/combat/combat_scene_fixture.h"

namespace tk {
namespace {

using tktest::CombatScene;

TEST_F(CombatScene, FirstAdventurerIsARegularLevelOnePayingTheNewPlayersExperience) {
  EXPECT_EQ(foe().level, 1);
  EXPECT_FALSE(foe().isBoss);
  EXPECT_EQ(foe().xp, 110);
  EXPECT_EQ(foe().currentATValue, 0);
  EXPECT_EQ(foe().name.rfind("lv1 ", 0), 0u);
  EXPECT_FALSE(adventurers()->dead);
}

TEST_F(CombatScene, BossFollowsLevelTenStoredAsElevenNamedThirteenWithTwoBlockers) {
  fillBoard(0);
  foe().level = 10;
  adventurers()->createAdventurer();
  EXPECT_TRUE(foe().isBoss);
  // Only the name and the rolled stats use level 13; the stored level is 10 + 1, so the regular
  // adventurer after the boss is 12 and not 14.
  EXPECT_EQ(foe().level, 11);
  EXPECT_EQ(foe().name.rfind("lv13 ", 0), 0u) << foe().name;
  EXPECT_GE(foe().hp, 969);  // rolled at level 13 with the base raised by 100
  EXPECT_LE(foe().hp, 1271);
  EXPECT_EQ(negativeCells(), 2);
  ASSERT_TRUE(adventurers()->currentBoss);
  EXPECT_FALSE(adventurers()->spriteAnimator->gameObject().activeSelf());

  adventurers()->createAdventurer();
  EXPECT_FALSE(foe().isBoss);
  EXPECT_EQ(foe().level, 12);
}

TEST_F(CombatScene, BossOnABoardWithOneEmptyCellGetsOneBlocker) {
  fillBoard(2);
  board()->grid[3][3]->setValue(0);
  // The cell was emptied directly on the grid, so the record of empty cells is rebuilt before the
  // boss looks for room for its blockers.
  board()->refreshEmptyCells();
  foe().level = 20;
  adventurers()->createAdventurer();
  EXPECT_EQ(negativeCells(), 1);
}

TEST_F(CombatScene, MergeDealsTileValuePlusBothBonusesAndShowsIt) {
  playerState()->player.bonusDamage = 3;
  playerState()->player.bonusDMG = 2;
  foe().hp = 100;
  hit(16);
  // 16 + 3 + 2 = 21, and 100 - 21 = 79.
  EXPECT_EQ(foe().hp, 79);
  EXPECT_EQ(numbers(), std::vector<std::string>{"-21"});
}

TEST_F(CombatScene, PoisonOnTheAdventurerAddsAFifthShownSeparatelyInItsGreenLightened) {
  foe().hp = 500;
  foe().damageStatus = DamageType::poison;
  foe().statusEffectTurnsLeft = 8;
  playerState()->player.bonusDamage = 1;
  hit(50);
  // The bonus counts before the fifth is taken: 50 + 1 = 51, a fifth of that is 10 in whole
  // numbers, and 51 + 10 = 61.
  EXPECT_EQ(foe().hp, 500 - 61);
  const auto shown = engine().findObjectsOfType<FloatingNumbers>();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->t->text, "-51");
  EXPECT_EQ(shown[1]->t->text, "-10");
  // The status's own green, lifted toward white to read over the dark fight.
  const tw::Color poison = tw::Color::rgb8(40, 203, 71, 255), shownColour = shown[1]->t->color;
  const float lift = shown[1]->statusLift;
  EXPECT_GT(lift, 0.0f);
  EXPECT_NEAR(shownColour.r, poison.r + (1 - poison.r) * lift, 1e-5);
  EXPECT_NEAR(shownColour.g, poison.g + (1 - poison.g) * lift, 1e-5);
  EXPECT_NEAR(shownColour.b, poison.b + (1 - poison.b) * lift, 1e-5);
}

TEST_F(CombatScene, DefeatPaysOutAndBringsTheNextAdventurerAfterTheBlowAndTheFall) {
  const int mana = playerState()->player.currentMana;
  const int xp = playerState()->player.currentXP;
  foe().hp = 25;
  // A copy, because foe() refers to the controller's own adventurer, which the next one overwrites
  // before the gold is compared.
  const Adventurer fallen = foe();
  hit(30);
  // This hit lands on zero health: it still shows its number, but health stays at 0 and the gold
  // and mana checked below are paid once.
  hit(8);  // a second merge of the same move
  EXPECT_EQ(foe().hp, 0);
  EXPECT_TRUE(adventurers()->dead);
  EXPECT_EQ(board()->state(), GameState::Paused);
  // Both hits show their loss; the player's reward heal shows its own gain.
  EXPECT_EQ(numbers(), (std::vector<std::string>{"-30", "+9", "-8"}));

  seconds(AdventurerController::blowSeconds);
  EXPECT_EQ(adventurers()->spriteAnimator->currentState(), "dead") << "the fall starts once the blow has landed";
  // Stops a tenth of a second short of the fall's end, so the old adventurer must still be there;
  // the next 0.2 seconds cross that end.
  seconds(AdventurerController::fallSeconds - 0.1f);
  EXPECT_EQ(foe().level, 1);
  seconds(0.2f);
  EXPECT_EQ(foe().level, 2);
  EXPECT_FALSE(adventurers()->dead);
  EXPECT_EQ(board()->state(), GameState::Playing);
  EXPECT_EQ(board()->runSnapshot.accumulatedGold, fallen.gold);
  EXPECT_EQ(playerState()->player.currentMana, mana + 1);
  EXPECT_GT(playerState()->player.currentXP + playerState()->player.expLevel, xp);  // paid, maybe as a level-up
}

TEST_F(CombatScene, BossDefeatWaitsLongerRemovesTheBossAndClearsEveryBlocker) {
  fillBoard(0);
  foe().level = 10;
  adventurers()->createAdventurer();
  // One more blocker besides the boss's own two, so the clearing is shown to take those the boss
  // did not place.
  board()->placeBlockers(1, -2);
  ASSERT_EQ(negativeCells(), 3);
  hit(5000);
  seconds(AdventurerController::blowSeconds + AdventurerController::bossFallSeconds + 0.2f);  // a regular fall would be over by now
  EXPECT_EQ(foe().level, 11);
  EXPECT_FALSE(adventurers()->currentBoss);
  EXPECT_TRUE(adventurers()->spriteAnimator->gameObject().activeSelf());
  EXPECT_EQ(negativeCells(), 0);
  // The boss is gone by now but its level still stands; its successor arrives within one more
  // regular fall.
  seconds(AdventurerController::fallSeconds);
  EXPECT_EQ(foe().level, 12);
  EXPECT_EQ(board()->state(), GameState::Playing);
}

TEST_F(CombatScene, FallWhileTheBoardIsHeldWaitsUntilItIsLetGo) {
  auto dialog = board()->hold("dialog");
  foe().hp = 1;
  hit(10);
  seconds(3.0f);
  EXPECT_EQ(foe().level, 1);
  EXPECT_TRUE(adventurers()->dead);
  dialog.release();
  // Allows the whole blow and fall from the release on, since the three held seconds brought no
  // new adventurer.
  seconds(AdventurerController::blowSeconds + AdventurerController::fallSeconds + 0.1f);
  EXPECT_EQ(foe().level, 2);
  EXPECT_EQ(board()->state(), GameState::Playing);
}

TEST_F(CombatScene, FallAfterTheRunEndedKeepsGameOver) {
  foe().hp = 1;
  hit(10);
  // Ends the run while the fall is pending; a completed fall otherwise sets the board back to
  // Playing, which must not replace GameOver.
  board()->endRun(tk::RunEnd::keeperFell);
  seconds(1.2f);
  EXPECT_EQ(board()->state(), GameState::GameOver);
}

TEST_F(CombatScene, AttackTakesDamageAndGivesTwoMana) {
  playerState()->player.currentHP = 100;
  playerState()->player.currentMana = 0;
  foe().damage = 20;
  adventurers()->attackPlayer();
  EXPECT_EQ(playerState()->player.currentHP, 80);
  EXPECT_EQ(playerState()->player.currentMana, 2);
}

}  // namespace
}  // namespace tk

namespace {

using tktest::CombatScene;

// Hits on either side use the one slash of the scene's shared effects.
TEST_F(CombatScene, AHitOnTheAdventurerMakesTheSharedSlashAtItsFigure) {
  auto slashes = [this] {
    int n = 0;
    // Each match adds 1; objects already marked for destruction are still visited, so they are
    // left out.
    engine().forEachObject([&](tw::GameObject& o) { n += o.name == "SlashEffect" && !o.pendingDestroy(); });
    return n;
  };
  ASSERT_EQ(slashes(), 0);
  hit(2);
  EXPECT_EQ(slashes(), 1);
}

}  // namespace
