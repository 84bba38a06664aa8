// How minions grow, what a restart rebuilds, which rarity a roll draws, and the
// texts the panel and the summoning screen write.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

#include "collection/minion_rules.h"
#include "platform/random.h"

namespace tk {
namespace {

Minion sample(Rarity rarity = Rarity::common) {
  Minion m;
  m.name = "Gloop";
  m.hp = 18;
  m.mp = 6;
  m.dmg = 10;
  m.shieldResist = 2;
  m.numberOfShields = 1;
  m.damageType = DamageType::poison;
  m.resistance = DamageType::none;
  m.maxLevelDamageType = DamageType::fire;
  m.maxLevelResistanceType = DamageType::freeze;
  m.maxLevelShieldResist = 5;
  m.maxLevelNumOfShields = 3;
  m.rarity = rarity;
  return m;
}

// A quarter, rounded with halves to even: 4.5 gives 4, 5.5 gives 6, 0.5 gives 0.
TEST(MinionGrowth, AddsAQuarterOfEachValueRoundedHalfToEven) {
  struct Case {
    int hp, mp, dmg;
    StatGain gain;
  };
  for (const Case& c : {Case{18, 6, 10, {4, 2, 2}}, Case{22, 2, 3, {6, 0, 1}}, Case{150, 14, 16, {38, 4, 4}}}) {
    Minion m = sample();
    m.hp = c.hp, m.mp = c.mp, m.dmg = c.dmg;
    EXPECT_EQ(raiseStats(m), c.gain) << c.hp;
    EXPECT_EQ(m.hp, c.hp + c.gain.hp);
    EXPECT_EQ(m.mp, c.mp + c.gain.mp);
    EXPECT_EQ(m.dmg, c.dmg + c.gain.dmg);
    EXPECT_EQ(m.level, 0) << "the level is the caller's";
  }
}

// What the summons give, step by step: the first shows the catalogue's values,
// every later one a growth step, the fifth also the maximum-level properties.
Minion summonedTimes(const Minion& catalogue, int times) {
  Minion m = catalogue;
  for (int i = 0; i < times; ++i) {
    m.purchased = true;
    m.level += 1;
    if (m.level > 1) raiseStats(m);
    if (m.level == maxMinionLevel) takeMaxLevelProperties(m);
  }
  return m;
}

// A restart rebuilds each owned minion from the catalogue and its level: it
// must come back exactly as the summons left it, not one growth step stronger.
TEST(MinionRestore, RebuildsEveryLevelWithTheValuesItsSummonsGave) {
  const Minion catalogue = sample();
  for (int level = 1; level <= maxMinionLevel; ++level) {
    SCOPED_TRACE(level);
    Minion summoned = summonedTimes(catalogue, level);
    summoned.active = level % 2 == 0;
    EXPECT_EQ(ownedAt(catalogue, level, summoned.active), summoned);
  }
}

TEST(MinionRestore, TakesTheMaximumLevelPropertiesOnlyAtLevelFive) {
  const Minion catalogue = sample();
  const Minion four = ownedAt(catalogue, 4, false);
  EXPECT_EQ(four.damageType, DamageType::poison);
  EXPECT_EQ(four.shieldResist, 2);
  const Minion five = ownedAt(catalogue, 5, false);
  EXPECT_EQ(five.damageType, DamageType::fire);
  EXPECT_EQ(five.resistance, DamageType::freeze);
  EXPECT_EQ(five.shieldResist, 5);
  EXPECT_EQ(five.numberOfShields, 3);
}

TEST(MinionRestore, LeavesAMinionNeverSummonedAsTheCatalogueHasItAndCapsTheLevelAtFive) {
  const Minion catalogue = sample();
  EXPECT_EQ(ownedAt(catalogue, 0, true), catalogue);
  EXPECT_EQ(ownedAt(catalogue, -3, true), catalogue);
  EXPECT_EQ(ownedAt(catalogue, 9, false), ownedAt(catalogue, 5, false));
}

TEST(RarityRoll, BandsCoverTheRollsFromZeroToAHundred) {
  const std::map<int, Rarity> edges{{0, Rarity::common},    {70, Rarity::common},     {71, Rarity::rare},
                                    {85, Rarity::rare},     {86, Rarity::epic},       {95, Rarity::epic},
                                    {96, Rarity::legendary}, {98, Rarity::legendary}, {99, Rarity::gigas},
                                    {100, Rarity::gigas},   {-1, Rarity::unknown},    {101, Rarity::unknown}};
  for (const auto& [roll, rarity] : edges) EXPECT_EQ(rarityBand(roll), rarity) << roll;
}

std::vector<Minion> oneOfEach() {
  std::vector<Minion> roster;
  for (int r = 0; r <= static_cast<int>(Rarity::gigas); ++r) {
    Minion m = sample(static_cast<Rarity>(r));
    m.id = r;
    roster.push_back(m);
  }
  return roster;
}

// A band whose minions are all at level 5 gives nothing, not its neighbour.
TEST(RarityRoll, ABandWithEveryMinionAtLevelFiveGivesUnknown) {
  auto roster = oneOfEach();
  roster[static_cast<std::size_t>(Rarity::rare)].level = maxMinionLevel;
  EXPECT_EQ(rarityCheck(roster, 80), Rarity::unknown);
  EXPECT_EQ(rarityCheck(roster, 50), Rarity::common);
  EXPECT_FALSE(canRaise(roster, Rarity::rare));
  EXPECT_TRUE(canRaiseAny(roster));
  for (auto& m : roster) m.level = maxMinionLevel;
  EXPECT_FALSE(canRaiseAny(roster));
}

// Over many seeded draws each rarity comes up as often as its band is wide.
TEST(RarityRoll, DrawsEachRarityAsOftenAsItsBandIsWide) {
  const auto roster = oneOfEach();
  const std::array<double, 5> expected{71.0 / 101, 15.0 / 101, 10.0 / 101, 3.0 / 101, 2.0 / 101};
  std::array<int, 5> seen{};
  tw::Random random(11);
  constexpr int draws = 101000;
  for (int i = 0; i < draws; ++i) ++seen[static_cast<std::size_t>(rollRarity(roster, random))];
  for (std::size_t r = 0; r < seen.size(); ++r) {
    const double share = static_cast<double>(seen[r]) / draws;
    // Four standard deviations of a fair count.
    EXPECT_NEAR(share, expected[r], 4 * std::sqrt(expected[r] * (1 - expected[r]) / draws)) << "rarity " << r;
  }
}

TEST(RarityRoll, ARarityWithEveryMinionAtLevelFiveIsNeverDrawnAndItsShareGoesToTheOthers) {
  auto roster = oneOfEach();
  roster[static_cast<std::size_t>(Rarity::common)].level = maxMinionLevel;
  tw::Random random(3);
  std::array<int, 5> seen{};
  for (int i = 0; i < 20000; ++i) ++seen[static_cast<std::size_t>(rollRarity(roster, random))];
  EXPECT_EQ(seen[0], 0);
  // Redrawing spreads the common band over the other four in their proportions.
  EXPECT_NEAR(static_cast<double>(seen[1]) / 20000, 15.0 / 30, 0.03);
}

TEST(RarityRoll, PicksOnlyMinionsOfTheRarityBelowLevelFive) {
  std::vector<Minion> roster(6, sample(Rarity::epic));
  roster[1].rarity = Rarity::common;
  roster[4].rarity = Rarity::common;
  roster[4].level = maxMinionLevel;
  tw::Random random(5);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(pickMinion(roster, Rarity::common, random), 1u);
}

TEST(MinionTexts, RarityIsColouredByWhereItIsShown) {
  struct Case {
    Rarity rarity;
    const char *row, *tooltip, *summoning;
  };
  const Case cases[] = {
      {Rarity::common, "<color=black>Common</color>", "<color=#DBDBDB>Common</color>", "<color=#DBDBDB>Common</color>"},
      {Rarity::rare, "<color=blue>Rare</color>", "<color=blue>Rare</color>", "<color=blue>Rare</color>"},
      {Rarity::epic, "<color=purple>Epic</color>", "<color=purple>Epic</color>", "<color=purple>Epic</color>"},
      {Rarity::legendary, "<color=#EA8004>Legendary</color>", "<color=yellow>Legendary</color>", "<color=#EA8004>Legendary</color>"},
      {Rarity::gigas, "<color=#FF37E5>Gigas</color>", "<color=pink>Gigas</color>", "<color=#FF37E5>Gigas</color>"},
      {Rarity::unknown, "", "", ""},
      {static_cast<Rarity>(9), "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rarityText(c.rarity, RarityStyle::row), c.row);
    EXPECT_EQ(rarityText(c.rarity, RarityStyle::tooltip), c.tooltip);
    EXPECT_EQ(rarityText(c.rarity, RarityStyle::summoning), c.summoning);
  }
}

TEST(MinionTexts, ValuesAreWrittenOneALine) {
  Minion m = sample(Rarity::legendary);
  EXPECT_EQ(summonStatsText(m), "18\n6\n10\n2 x1\npoison\n<color=#EA8004>Legendary</color>");
  EXPECT_EQ(tooltipText(m),
            "HP: 18\nMP: 6\nDMG: 10\nShield Resist: 2 x1\nSpecial properties: poison\n<color=yellow>Legendary</color>");
  EXPECT_EQ(statAdditionsText({4, 2, 3}), " +4\n +2\n +3");
  m.damageType = static_cast<DamageType>(7);  // a value the file held that no member has
  EXPECT_EQ(damageTypeName(m.damageType), "7");
}

}  // namespace
}  // namespace tk
