#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "combat/adventurer_roll.h"

namespace tk {
namespace {

struct Span {
  int lo = INT_MAX, hi = INT_MIN;
  void see(int v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
};

struct RangeCase {
  int level;
  int hpLo, hpHi, dmgLo, dmgHi, xpLo, xpHi, goldLo, goldHi;
};

class EnemyRollRanges : public ::testing::TestWithParam<RangeCase> {};

// Every bound is reached and none is passed: an off-by-one in a draw or a
// product taken in the wrong order moves one of them.
TEST_P(EnemyRollRanges, StatsSpanExactlyTheirRangesOverManySeeds) {
  const auto c = GetParam();
  Span hp, dmg, xp, gold;
  tw::Random random(7);
  for (int i = 0; i < 20000; ++i) {
    Adventurer e;
    rollEnemyStats(random, e, c.level, {0, 2});
    hp.see(e.hp);
    dmg.see(e.damage);
    xp.see(e.xp);
    gold.see(e.gold);
    ASSERT_EQ(e.maxHP, e.hp);
    ASSERT_GE(e.attackTimer, 5);
    ASSERT_LE(e.attackTimer, 9);
  }
  EXPECT_EQ(hp.lo, c.hpLo);
  EXPECT_EQ(hp.hi, c.hpHi);
  EXPECT_EQ(dmg.lo, c.dmgLo);
  EXPECT_EQ(dmg.hi, c.dmgHi);
  if (c.xpLo > 0) {
    EXPECT_EQ(xp.lo, c.xpLo);
    EXPECT_EQ(xp.hi, c.xpHi);
  }
  EXPECT_EQ(gold.lo, c.goldLo);
  EXPECT_EQ(gold.hi, c.goldHi);
}

// Level 1 against a level-2 player takes the 0.8 reduction, so its experience
// range is not the raw one; the level-1 figures for health, damage and gold
// are unaffected only when the player is level 1 (checked below).
INSTANTIATE_TEST_SUITE_P(Levels, EnemyRollRanges,
                         ::testing::Values(RangeCase{10, 448, 697, 25, 47, 88, 130, 10, 18},
                                           RangeCase{13, 969, 1271, 30, 56, 102, 151, 11, 21}));

TEST(EnemyRoll, LevelOneAgainstANewPlayerPaysTheFixedExperience) {
  Span hp, dmg, gold;
  tw::Random random(3);
  for (int i = 0; i < 20000; ++i) {
    Adventurer e;
    rollEnemyStats(random, e, 1, {0, 1});
    ASSERT_EQ(e.xp, 110);
    hp.see(e.hp);
    dmg.see(e.damage);
    gold.see(e.gold);
  }
  EXPECT_EQ(hp.lo, 160);
  EXPECT_EQ(hp.hi, 249);
  EXPECT_EQ(dmg.lo, 12);
  EXPECT_EQ(dmg.hi, 22);
  EXPECT_EQ(gold.lo, 5);
  EXPECT_EQ(gold.hi, 10);
}

TEST(EnemyRoll, SlowEnemyAmountLengthensEveryCountdown) {
  Span timer;
  tw::Random random(11);
  for (int i = 0; i < 5000; ++i) {
    Adventurer e;
    rollEnemyStats(random, e, 4, {2, 1});
    timer.see(e.attackTimer);
  }
  EXPECT_EQ(timer.lo, 7);
  EXPECT_EQ(timer.hi, 11);
}

// Replays the draws with a twin random source to know the bases.
struct Bases {
  int h, t, c, d, e;
};
Bases drawBases(tw::Random& r) {
  Bases b{};
  b.h = r.range(128, 200);
  b.t = r.range(5, 10);
  b.c = r.range(10, 20);
  b.d = r.range(40, 60);
  b.e = r.range(5, 10);
  return b;
}

TEST(EnemyRoll, AnAdventurerBelowThePlayersLevelPaysFourFifths) {
  for (std::uint64_t seed = 1; seed < 200; ++seed) {
    tw::Random a(seed), b(seed);
    Adventurer e;
    rollEnemyStats(a, e, 12, {0, 20});
    const Bases base = drawBases(b);
    const int rawGold = base.e + static_cast<int>(std::nearbyint(static_cast<float>(12 * base.e) * 0.1f));
    const int rawXp = base.d + static_cast<int>(std::nearbyint(12.0f * 0.12f * static_cast<float>(base.d)));
    ASSERT_EQ(e.gold, static_cast<int>(std::nearbyint(static_cast<float>(rawGold) * 0.8f))) << seed;
    ASSERT_EQ(e.xp, static_cast<int>(std::nearbyint(static_cast<float>(rawXp) * 0.8f))) << seed;
  }
}

// Base 5 at level 1: 5 × 0.1 = 0.5 rounds to even 0; base 6: 0.6 rounds to 1.
TEST(EnemyRoll, LevelOneGoldRoundsHalvesToEven) {
  bool saw5 = false, saw6 = false;
  for (std::uint64_t seed = 1; seed < 400 && !(saw5 && saw6); ++seed) {
    tw::Random a(seed), b(seed);
    Adventurer e;
    rollEnemyStats(a, e, 1, {0, 1});
    const int base = drawBases(b).e;
    if (base == 5) {
      saw5 = true;
      EXPECT_EQ(e.gold, 5);
    }
    if (base == 6) {
      saw6 = true;
      EXPECT_EQ(e.gold, 7);
    }
  }
  EXPECT_TRUE(saw5 && saw6);
}

TEST(EnemyRoll, BossesFollowEveryTenthLevelButNotThePlaceholder) {
  EXPECT_FALSE(bossFollows(0));
  EXPECT_FALSE(bossFollows(9));
  EXPECT_TRUE(bossFollows(10));
  EXPECT_FALSE(bossFollows(11));
  EXPECT_TRUE(bossFollows(20));
}

TEST(EnemyRoll, NameTakesThreeIndependentRowsButNeverTheLast) {
  const std::vector<AdventurerNameParts> two{{"A", "B", "C"}, {"X", "Y", "Z"}};
  tw::Random random(5);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(rollEnemyName(random, 3, two), "lv3 A B C");
  const std::vector<AdventurerNameParts> one{{"Solo", "Mid", "End\r"}};
  EXPECT_EQ(rollEnemyName(random, 13, one), "lv13 Solo Mid End\r");
}

}  // namespace
}  // namespace tk
