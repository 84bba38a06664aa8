#include <gtest/gtest.h>

#include "tests/combat/combat_scene_fixture.h"

namespace tk {
namespace {

using tktest::CombatScene;

class CombatDisplayTest : public CombatScene {
 protected:
  std::size_t gameOverScreens() {
    std::size_t n = 0;
    engine().forEachObject([&](tw::GameObject& o) { n += o.name == "GameOver" && !o.pendingDestroy(); });
    return n;
  }
};

TEST_F(CombatDisplayTest, ZeroHealthEndsTheRunOnceWithOneGameOverScreen) {
  ui()->updateHealth(0, 180, false);
  ui()->updateHealth(0, 180, false);
  EXPECT_EQ(board()->state(), GameState::GameOver);
  EXPECT_EQ(gameOverScreens(), 1u);
  EXPECT_EQ(ui()->playerHPDisplay->text, "<color=red><size=120%>0</size></color> / 180");
  seconds(0.3f);
  EXPECT_EQ(ui()->playerHPDisplay->text, "<color=#FF6A58><size=100%>0</color></size> / 180");
}

TEST_F(CombatDisplayTest, OnlyALevelUpMovesTheExperienceBarsMinimum) {
  ui()->updateExperienceBar(120, 300, true);
  EXPECT_EQ(ui()->playerXPBar->minValue(), 120.0f);
  ui()->updateExperienceBar(150, 300, false);
  EXPECT_EQ(ui()->playerXPBar->minValue(), 120.0f);
  EXPECT_EQ(ui()->playerXPBar->value(), 150.0f);
}

TEST_F(CombatDisplayTest, HealthBarIsFullWhenHealthRisesWithItsMaximum) {
  ui()->updateHealth(180, 180, true);
  ui()->updateHealth(240, 240, true);
  EXPECT_EQ(ui()->playerSlider->maxValue(), 240.0f);
  EXPECT_EQ(ui()->playerSlider->value(), 240.0f);
}

TEST_F(CombatDisplayTest, DefeatedTextComesFirstThenThePulseWithZeroHealth) {
  foe().hp = 5;
  foe().maxHP = 200;
  hit(10);
  EXPECT_EQ(ui()->enemyHPDisplay->text, "<color=red>0</color> / 200");
  seconds(0.3f);
  EXPECT_EQ(ui()->enemyHPDisplay->text, "<color=#FF6A58><size=100%>0</color></size> / 200");
}

// The pulse shows the adventurer being fought; an event heard with none
// (its fight gone) still shows the figures it brings.
TEST_F(CombatDisplayTest, AnAdventurerEventWithNoFightToPulseShowsItsOwnFigures) {
  engine().destroy(adventurers()->gameObject());
  frames(1);
  ASSERT_EQ(adventurers(), nullptr);
  Adventurer heard;
  heard.hp = 12;
  heard.maxHP = 250;
  AdventurerController::adventurerChanged.raise(heard);
  EXPECT_EQ(ui()->enemyHPDisplay->text, "<color=#FF6A58>12 / 250</color>");
}

// Blows faster than a pulse lasts: every pulse still ends a quarter of a
// second after it began, in turn, the player's with the figures of its own
// blow and the adventurer's with the adventurer as it is then.
TEST_F(CombatDisplayTest, OverlappingPulsesEachEndOnTheirOwnFrameInTurn) {
  const auto second = [](int hp, int max) { return "<color=#FF6A58><size=100%>" + std::to_string(hp) + "</color></size> / " + std::to_string(max); };
  constexpr int kBlows = 80;    // more than half a second of them, so ended ones are given up while others wait
  constexpr int kPulseFrames = 15;
  foe().hp = 900;
  foe().maxHP = 900;
  for (int i = 0; i < kBlows; ++i) {
    ui()->updateHealth(1000 - i, 1000, true);
    hit(1);
    frames(1);
    if (i + 1 >= kPulseFrames) {
      EXPECT_EQ(ui()->playerHPDisplay->text, second(1000 - (i + 1 - kPulseFrames), 1000)) << "after blow " << i;
      EXPECT_EQ(ui()->enemyHPDisplay->text, second(foe().hp, 900)) << "after blow " << i;
    }
  }
  ASSERT_EQ(foe().hp, 900 - kBlows);
  for (int i = kBlows - kPulseFrames + 1; i < kBlows; ++i) {
    frames(1);
    EXPECT_EQ(ui()->playerHPDisplay->text, second(1000 - i, 1000)) << "end of blow " << i;
  }
  frames(kPulseFrames);
  EXPECT_EQ(ui()->playerHPDisplay->text, second(1000 - (kBlows - 1), 1000));
}

// Blows of one move begin their pulses on one frame, and end them on one:
// the second beat shows the last blow's figures, and the adventurer as it is.
TEST_F(CombatDisplayTest, BlowsOfOneMoveEndTheirPulsesOnOneFrameWithTheLastBlowsFigures) {
  const auto first = [](int hp, int max) { return "<color=red><size=120%>" + std::to_string(hp) + "</size></color> / " + std::to_string(max); };
  const auto second = [](int hp, int max) { return "<color=#FF6A58><size=100%>" + std::to_string(hp) + "</color></size> / " + std::to_string(max); };
  frames(20);  // the pulses of the scene's start are over
  foe().hp = 900;
  foe().maxHP = 900;
  for (const int hp : {990, 980, 970}) {
    ui()->updateHealth(hp, 1000, true);
    hit(1);
  }
  frames(14);
  EXPECT_EQ(ui()->playerHPDisplay->text, first(970, 1000));
  EXPECT_EQ(ui()->enemyHPDisplay->text, first(897, 900));
  frames(1);
  EXPECT_EQ(ui()->playerHPDisplay->text, second(970, 1000));
  EXPECT_EQ(ui()->enemyHPDisplay->text, second(897, 900));
  frames(15);
  EXPECT_EQ(ui()->playerHPDisplay->text, second(970, 1000));
}

// The mana label and bar follow every change of the figures, one heard again
// with the same figures (a strike's mana on a full bar) among them.
TEST_F(CombatDisplayTest, TheManaLabelAndBarFollowEachChangeOfItsFigures) {
  struct Step {
    int amount, max;
    const char* text;
  };
  const Step steps[] = {{5, 10, "5 / 10"}, {5, 10, "5 / 10"}, {5, 12, "5 / 12"}, {7, 12, "7 / 12"}, {7, 12, "7 / 12"}, {0, 12, "0 / 12"}};
  for (const Step& step : steps) {
    ui()->updateMana(step.amount, step.max, true);
    EXPECT_EQ(ui()->playerManaDisplay->text, step.text);
    EXPECT_EQ(ui()->playerManaSlider->value(), static_cast<float>(step.amount)) << step.text;
    EXPECT_EQ(ui()->playerManaSlider->maxValue(), static_cast<float>(step.max)) << step.text;
  }
}

// A pulse goes with its display switched off, as the display's other work does.
TEST_F(CombatDisplayTest, APulseDoesNotEndOnADisplaySwitchedOffMeanwhile) {
  ui()->updateHealth(90, 180, true);
  ui()->gameObject().setActive(false);
  seconds(0.3f);
  ui()->gameObject().setActive(true);
  seconds(0.3f);
  EXPECT_EQ(ui()->playerHPDisplay->text, "<color=red><size=120%>90</size></color> / 180");
}

TEST_F(CombatDisplayTest, NamelessAdventurerShowsNoNameAndNoStatusHidesTheIcon) {
  foe().name.clear();
  foe().damageStatus = DamageType::fire;
  adventurers()->announceAdventurer();
  EXPECT_EQ(ui()->enemyName->text, "");
  EXPECT_TRUE(ui()->enemyStatusEffect->gameObject().activeSelf());
  EXPECT_EQ(ui()->enemyStatusEffect->sprite, ui()->statusEffects[0]);
  foe().damageStatus = DamageType::none;
  adventurers()->announceAdventurer();
  EXPECT_FALSE(ui()->enemyStatusEffect->gameObject().activeSelf());
}

// The counts are written only when they change: each change still shows,
// back to a figure shown before as well, and the two labels keep apart.
TEST_F(CombatDisplayTest, TheBestTileAndTheRunsGoldFollowEveryChange) {
  const struct {
    int gold, best;
  } steps[] = {{37, 64}, {37, 64}, {0, 64}, {37, 128}, {1234567, 128}, {37, 37}};
  for (const auto& step : steps) {
    board()->runSnapshot.accumulatedGold = step.gold;
    playerState()->player.highestTile = step.best;
    hit(1);
    EXPECT_EQ(ui()->runGoldLabel->text, std::to_string(step.gold));
    EXPECT_EQ(ui()->highestTileLabel->text, std::to_string(step.best));
  }
}

TEST_F(CombatDisplayTest, RunGoldIsShownOnEveryAdventurerEvent) {
  board()->runSnapshot.accumulatedGold = 37;
  adventurers()->announceAdventurer();
  EXPECT_EQ(ui()->runGoldLabel->text, "37");
}

}  // namespace
}  // namespace tk

namespace tk {
namespace {

struct Blow {
  const char* name;
  int amount;
  Health how;
  const char* keeper;  // the keeper figure's state after it
  bool shakes;
};

class KeeperStruck : public CombatScene, public ::testing::WithParamInterface<Blow> {};

// A blow on the keeper has weight: the keeper flinches and the fight jolts;
// a heal does neither, and the fatal blow leaves the keeper to fall.
TEST_P(KeeperStruck, FlinchesAndShakesTheFightOnlyWhenHurtAndStanding) {
  const Blow& b = GetParam();
  seconds(1.0f);
  playerState()->player.currentHP = 100;
  playerState()->changeHealth(0, Health::heal);
  auto* fight = ui()->fightAnimator.get();
  ASSERT_NE(fight, nullptr);
  playerState()->changeHealth(b.amount, b.how);
  EXPECT_EQ(ui()->playerAnimator->currentState(), b.keeper);
  EXPECT_EQ(fight->currentState(), b.shakes ? "shake" : "idle");
  seconds(0.5f);
  EXPECT_EQ(fight->currentState(), "idle") << "a jolt, not a tremble";
}

INSTANTIATE_TEST_SUITE_P(Blows, KeeperStruck,
                         ::testing::Values(Blow{"Strike", 20, Health::damage, "hurt", true},
                                           Blow{"Heal", 20, Health::heal, "idle", false},
                                           Blow{"FatalBlow", 500, Health::damage, "dead", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tk
