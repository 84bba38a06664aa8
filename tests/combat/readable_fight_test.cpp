// A fight the player can read: numbers that rise apart from the figure that
// was hit, figures on the bars that read over full and empty bars alike, and
// no effect over a number, a name or a panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/tile_style_table.h"
#include "hub/shared_effects.h"
#include "platform/headless/ui_snapshot.h"
#include "platform/present/draw_order.h"
#include "platform/present/markup.h"
#include "tests/combat/combat_scene_fixture.h"

namespace tk {
namespace {

class ReadableFight : public tktest::CombatScene {
 protected:
  void SetUp() override {
    CombatScene::SetUp();
    foe().hp = foe().maxHP = 1'000'000;  // never falls: every hit shows
    adventurers()->announceAdventurer();
    seconds(1.0f);  // the curtain has lifted and the adventurer walked in
  }

  tw::GameObject& named(const char* name) {
    auto* o = engine().findByName(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  tw::Rect seen(const tw::GameObject& o) { return tw::seenRect(o)->rect; }
  std::vector<std::string> coverers(const tw::GameObject& o) {
    std::vector<std::string> out;
    for (const auto* c : tw::coveredBy(engine(), o)) out.push_back(c->name);
    return out;
  }
  std::vector<tw::GameObject*> numberLabels() {
    std::vector<tw::GameObject*> out;
    for (auto* n : engine().findObjectsOfType<FloatingNumbers>())
      if (n->t && !n->gameObject().pendingDestroy()) out.push_back(&n->t->gameObject());
    return out;
  }
  // Every frame of the numbers' rise: none is covered, by another number or
  // by the bars and names over the fight.
  void expectNumbersUncoveredUntilTheyFade() {
    for (int frame = 0; frame < 54; ++frame) {
      for (auto* label : numberLabels()) {
        EXPECT_EQ(coverers(*label), std::vector<std::string>{}) << label->getComponent<tw::Label>()->text << " at frame " << frame;
      }
      frames(1);
    }
  }
  static float centreX(const tw::Rect& r) { return r.x + r.width / 2; }
};

TEST_F(ReadableFight, TheNumbersOfOneMoveRiseFromTheAdventurerApartAndUncovered) {
  // Three merges in one move, each with poison's extra number: six at once.
  foe().damageStatus = DamageType::poison;
  foe().statusEffectTurnsLeft = 50;
  for (int merged : {16, 32, 64}) hit(merged);
  frames(1);
  const auto labels = numberLabels();
  ASSERT_EQ(labels.size(), 6u);
  const tw::Rect figure = seen(adventurers()->spriteAnimator->gameObject());
  for (auto* label : labels) {
    const float x = centreX(seen(*label));
    EXPECT_GT(x, figure.x);
    EXPECT_LT(x, figure.x + figure.width) << "over the figure that was hit";
  }
  expectNumbersUncoveredUntilTheyFade();
}

// A number switched off and on again mid-rise is still where it rises, and
// the next number keeps off it: both on a fresh list and on one whose earlier
// numbers have gone and given up their places.
TEST_F(ReadableFight, ANumberSwitchedOffAndOnAgainStillKeepsTheNextOffIt) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "a fresh list" : "after earlier numbers went");
    hit(16);
    frames(10);
    ASSERT_EQ(numberLabels().size(), 1u);
    tw::GameObject& first = *numberLabels().front()->parent();
    first.setActive(false);
    frames(1);
    first.setActive(true);
    hit(32);
    frames(1);
    ASSERT_EQ(numberLabels().size(), 2u);
    expectNumbersUncoveredUntilTheyFade();
    seconds(1.0f);
  }
}

TEST_F(ReadableFight, TheKeepersNumbersRiseFromTheKeeper) {
  playerState()->changeHealth(12, Health::damage);
  playerState()->changeHealth(5, Health::heal);
  frames(1);
  const tw::Rect keeper = seen(named("Player"));
  ASSERT_EQ(numberLabels().size(), 2u);
  for (auto* label : numberLabels()) {
    const float x = centreX(seen(*label));
    EXPECT_GT(x, keeper.x);
    EXPECT_LT(x, keeper.x + keeper.width);
  }
  expectNumbersUncoveredUntilTheyFade();
}

// WCAG's contrast of two colours, 1 to 21; large bold figures want 3 or more.
float luminance(tw::Color c) {
  auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float contrast(tw::Color a, tw::Color b) {
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST_F(ReadableFight, TheBarFiguresReadOverAFullAndAnEmptyBarInEveryPulse) {
  struct Pair {
    const char* label;
    const char* bar;
  };
  const Pair pairs[] = {{"PlayerHealth", "PlayerHealthBar"}, {"EnemyHealth", "EnemyHealthBar"}, {"PlayerMana", "PlayerManaBar"}};
  // Every text the labels take: an event, both pulse steps, and a defeat.
  auto check = [&] {
    for (const Pair& p : pairs) {
      const auto& label = *named(p.label).getComponent<tw::Label>();
      const auto& bar = *named(p.bar).getComponent<tw::Bar>();
      for (const auto& run : tw::parseMarkup(label.text)) {
        if (run.text.find_first_not_of(" /") == std::string::npos) continue;
        const tw::Color ink = run.color.value_or(label.color);
        EXPECT_GE(contrast(ink, bar.fillColor), 3.0f) << p.label << " '" << run.text << "' over the full bar";
        EXPECT_GE(contrast(ink, bar.backColor), 3.0f) << p.label << " '" << run.text << "' over the empty bar";
      }
    }
  };
  playerState()->changeHealth(20, Health::damage);  // the pulse's first step
  hit(8);
  check();
  seconds(0.3f);  // its second step
  check();
  foe().hp = 1;
  hit(8);  // the defeated text
  check();
}

TEST_F(ReadableFight, TileNumbersStayOverTheMergeSparksAndTheBlast) {
  board()->delay = 0.0f;
  for (auto& row : board()->grid)
    for (auto* cell : row) cell->setValue(0);
  for (int r = 0; r < 4; ++r) {
    board()->grid[static_cast<std::size_t>(r)][0]->setValue(8);
    board()->grid[static_cast<std::size_t>(r)][1]->setValue(8);
    board()->grid[static_cast<std::size_t>(r)][3]->setValue(2 << r);
  }
  board()->refreshEmptyCells();
  board()->move(MoveDirection::Left);
  engine().instantiate(TileStyleTable::instance()->blastEffect, board()->grid[1][1]->gameObject().position());
  for (int frame = 0; frame < 30; ++frame) {
    frames(1);
    for (const auto& row : board()->grid)
      for (const auto* cell : row) {
        if (cell->value() <= 0) continue;
        EXPECT_EQ(coverers(cell->numberLabel->gameObject()), std::vector<std::string>{}) << cell->value() << " at frame " << frame;
      }
  }
}

TEST_F(ReadableFight, LevelUpIsShownOverTheKeeperClearOfEveryNameAndBar) {
  playerState()->addExperience(200);
  frames(2);
  auto& message = named("LevelUp");
  EXPECT_EQ(coverers(message), std::vector<std::string>{});
  for (const char* name : {"EnemyName", "PlayerName", "EnemyHealth", "PlayerHealth", "RunGold", "HighestTile"})
    EXPECT_EQ(coverers(named(name)), std::vector<std::string>{}) << name;
  const tw::Rect at = seen(message), name = seen(named("PlayerName"));
  EXPECT_LE(at.y + at.height, name.y) << "under the keeper's name";
}

TEST_F(ReadableFight, ABossStandsUnderItsNameAndHealthBar) {
  foe().level = 10;
  adventurers()->createAdventurer();
  frames(2);
  ASSERT_TRUE(adventurers()->currentBoss);
  const auto* figure = adventurers()->currentBoss->getComponentInChildren<tw::SpriteRenderer>();
  ASSERT_NE(figure, nullptr);
  const tw::Rect boss = seen(figure->gameObject()), bar = seen(named("EnemyHealthBar"));
  EXPECT_LE(boss.y + boss.height, bar.y) << "its horns and hat under the bar, not across it";
}

TEST_F(ReadableFight, TheSlashNeverCrossesTheGameOverScreen) {
  board()->endRun(RunEnd::keeperFell);
  seconds(3.0f);  // the screen is up
  auto* effects = SharedEffects::instance();
  ASSERT_NE(effects, nullptr);
  engine().instantiate(effects->slashEffect, named("Player").position());
  engine().instantiate(effects->slashEffect, adventurers()->spriteAnimator->gameObject().position());
  frames(2);
  for (const char* name : {"GoldTitle", "GoldAmount", "ContinueButton"})
    for (const auto& c : coverers(named(name))) EXPECT_NE(c, "SlashEffect") << name;
}

}  // namespace
}  // namespace tk
