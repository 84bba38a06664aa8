// The dungeon upgrades' rules that need no scene.
#include <gtest/gtest.h>

#include <chrono>

#include "hub/upgrade_rules.h"

namespace {

using namespace std::chrono_literals;
using tk::DungeonUpgrade;
using tk::UpgradeType;

// Pins down the dungeon upgrades' rules through plain function calls: prices, passive waits,
// reward and time labels, claims, matching a saved list to the authored table, and finding
// finished builds. Most tests run rows of inputs and expected results through one rule. The
// builder here derives the title from the ID, so two calls with the same arguments compare equal
// and tests can check whole records. The later groups follow an upgrade's path: the saved list is
// matched to the table, its authored fields are refreshed, its build is marked finished and its
// unclaimed reward is counted.
DungeonUpgrade upgrade(int id, UpgradeType type = UpgradeType::IncreaseDamagePerTile, int valueToAdd = 0) {
  DungeonUpgrade u;
  u.id = id;
  u.type = type;
  u.valueToAdd = valueToAdd;
  u.title = "Upgrade " + std::to_string(id);
  return u;
}

TEST(UpgradePrices, RoundHalvesToEven) {
  // The gem price is a quarter of the gold price, and a tie goes to the even number: 30 / 4 = 7.5
  // gives 8, but 10 / 4 = 2.5 gives 2 and 50 / 4 = 12.5 gives 12. Rounding halves up would give 3
  // and 13.
  const struct {
    int gold, gems;
  } outright[] = {{30, 8}, {10, 2}, {40, 10}, {50, 12}, {0, 0}, {2600, 650}};
  for (const auto& c : outright) EXPECT_EQ(tk::gemPrice(c.gold), c.gems) << c.gold;
  // Finishing early costs three quarters of the gem cost, rounded the same way: 10 gives 7.5 and
  // so 8, 5 gives 3.75 and so 4, 2 gives 1.5 and so 2.
  const struct {
    int gemCost, charge;
  } early[] = {{10, 8}, {5, 4}, {2, 2}, {12, 9}, {0, 0}};
  for (const auto& c : early) EXPECT_EQ(tk::finishEarlyPrice(c.gemCost), c.charge) << c.gemCost;
}

TEST(PassiveIncome, WaitsAnHourForGoldAtBuildThreeAfterACollectionAndADayForGems) {
  using tk::PassiveWait;
  EXPECT_EQ(tk::passivePeriod(UpgradeType::EarnPassiveCoin, PassiveWait::whenRowBuilt), tk::Duration(1h));
  EXPECT_EQ(tk::passivePeriod(UpgradeType::EarnPassiveCoin, PassiveWait::afterCollection), tk::Duration(3h));
  EXPECT_EQ(tk::passivePeriod(UpgradeType::EarnPassiveGem, PassiveWait::whenRowBuilt), tk::Duration(24h));
  EXPECT_EQ(tk::passivePeriod(UpgradeType::EarnPassiveGem, PassiveWait::afterCollection), tk::Duration(24h));
  // A kind that pays nothing over time has a zero period, so callers need isPassive to tell it
  // from one that is due at once.
  EXPECT_EQ(tk::passivePeriod(UpgradeType::HealthBoost, PassiveWait::whenRowBuilt), tk::Duration::zero());
  EXPECT_TRUE(tk::isPassive(UpgradeType::EarnPassiveCoin));
  EXPECT_TRUE(tk::isPassive(UpgradeType::EarnPassiveGem));
  EXPECT_FALSE(tk::isPassive(UpgradeType::SpellsUnlocked));
}

TEST(RewardLine, SaysWhatEachKindGivesWithItsIcon) {
  const struct {
    UpgradeType type;
    const char* text;
    // Several kinds share an icon, so it can't identify the kind. A value outside the enum has
    // none, which differs from icon 0.
    std::optional<int> icon;
  } cases[] = {
      {UpgradeType::IncreaseDamagePerTile, "+7 dmg per tile merge", 0},
      {UpgradeType::SlowEnemies, "Slower enemies", 1},
      {UpgradeType::HealthBoost, "Permanent 7 HP boost", 2},
      {UpgradeType::ManaBoost, "Permanent 7MP boost", 3},
      {UpgradeType::Revive, "Revive once per run", 4},
      {UpgradeType::EarnPassiveCoin, "Collect 7 passive gold", 5},
      {UpgradeType::EarnPassiveGem, "Collect 7 passive gems", 6},
      {UpgradeType::SpeedUpBuilding, "Build new Dungeon Wings Faster", 1},
      {UpgradeType::MinionHousing, "Minion Housing", 1},
      {UpgradeType::SpellsUnlocked, "Spells Unlocked", 3},
      {static_cast<UpgradeType>(42), "???", std::nullopt},
  };
  for (const auto& c : cases) {
    const tk::RewardLine line = tk::rewardLine(c.type, 7);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.icon, c.icon) << c.text;
    if (line.icon) {
      EXPECT_LT(*line.icon, tk::rewardIconCount);
    }
  }
}

TEST(BuildTime, IsShownInMinutesInGeneralNumberForm) {
  // Long times are not turned into hours, so a full day reads 1440m, and whole numbers carry no
  // trailing zeros.
  const struct {
    float minutes;
    const char* shown;
  } cases[] = {{30.0f, "30m"}, {1.5f, "1.5m"}, {0.1f, "0.1m"}, {1440.0f, "1440m"}, {0.0f, "0m"}};
  for (const auto& c : cases) EXPECT_EQ(tk::buildTimeText(c.minutes), c.shown);
}

TEST(UpgradeClaim, ChangesTheRecordByItsKindOnly) {
  const struct {
    UpgradeType type;
    int tk::Player::*field;  // the one field that changes, or none
  } cases[] = {
      {UpgradeType::IncreaseDamagePerTile, &tk::Player::bonusDamage}, {UpgradeType::SlowEnemies, &tk::Player::slowEnemyAmount},
      {UpgradeType::HealthBoost, &tk::Player::maxHP},                 {UpgradeType::ManaBoost, &tk::Player::maxMana},
      {UpgradeType::Revive, nullptr},          {UpgradeType::EarnPassiveCoin, nullptr}, {UpgradeType::EarnPassiveGem, nullptr},
      {UpgradeType::SpeedUpBuilding, nullptr}, {UpgradeType::MinionHousing, nullptr},  {UpgradeType::SpellsUnlocked, nullptr},
  };
  for (const auto& c : cases) {
    tk::Player player;
    tk::Player expected = player;
    // The expected player differs from a default one in at most this field, so comparing whole
    // players also catches a claim that touches anything else.
    if (c.field) expected.*c.field += 10;
    tk::applyClaim(player, upgrade(0, c.type, 10));
    EXPECT_EQ(player, expected) << static_cast<int>(c.type);
  }
}

TEST(FollowTable, AppendsTheEntriesOfAGrownTableAndKeepsTheSavedProgress) {
  std::vector<DungeonUpgrade> table;
  for (int i = 0; i < 7; ++i) table.push_back(upgrade(i));
  // The save holds the first five of seven entries, so entries 5 and 6 must come from the table.
  tk::UpgradeSlots saved(table.begin(), table.begin() + 5);
  saved[2]->activated = true;
  // The differing title must survive: followTable keeps a saved entry whole, and taking over
  // authored text is left to refreshAuthoredFields.
  saved[2]->title = "an older title";
  const tk::FollowedTable followed = tk::followTable(saved, table);
  EXPECT_EQ(followed.newUpgrades, 2);
  EXPECT_TRUE(followed.rewrite);
  ASSERT_EQ(followed.list.size(), 7u);
  EXPECT_EQ(followed.list[2], *saved[2]);
  EXPECT_EQ(followed.list[5], table[5]);
  EXPECT_EQ(followed.list[6], table[6]);
}

TEST(FollowTable, FillsNullsFromTheTableAndKeepsEntriesTheTableNoLongerHas) {
  std::vector<DungeonUpgrade> table{upgrade(0), upgrade(1)};
  DungeonUpgrade kept = upgrade(7);
  kept.completed = true;
  const struct {
    const char* name;
    tk::UpgradeSlots saved;
    std::vector<DungeonUpgrade> list;
    // Table length minus saved length, with null slots counted as saved: two table entries against
    // four slots give -2, although only one kept entry lies beyond the table. It can therefore be
    // negative, and 0 doesn't mean that nothing was filled in.
    int newUpgrades;
    // True when the lengths differ or a null was filled or dropped, so the saved list no longer
    // matches the result.
    bool rewrite;
  } cases[] = {
      {"same length", {table[0], table[1]}, table, 0, false},
      {"a null in the table's reach", {table[0], std::nullopt}, table, 0, true},
      {"longer than the table", {table[0], table[1], kept}, {table[0], table[1], kept}, -1, true},
      {"a null beyond the table", {table[0], table[1], std::nullopt, kept}, {table[0], table[1], kept}, -2, true},
      {"nothing but nulls", {std::nullopt, std::nullopt}, table, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const tk::FollowedTable followed = tk::followTable(c.saved, table);
    EXPECT_EQ(followed.list, c.list);
    EXPECT_EQ(followed.newUpgrades, c.newUpgrades);
    EXPECT_EQ(followed.rewrite, c.rewrite);
  }
}

TEST(FollowTable, RefreshesTheAuthoredFieldsAndLeavesTheProgress) {
  DungeonUpgrade live = upgrade(3);
  live.startTime = "10:00:00";
  live.startDate = 20240101;
  live.constructionStarted = true;
  live.gemCost = 99;
  DungeonUpgrade table = upgrade(3, UpgradeType::ManaBoost, 5);
  table.text = "new text";
  table.timeToComplete = 45.0f;
  table.value = 300;
  table.triggerID = 8;
  // The second entry has an ID the table lacks, so it must come through unchanged.
  std::vector<DungeonUpgrade> list{live, upgrade(9)};
  tk::refreshAuthoredFields(list, {table});
  // Starts from the table's entry and puts back what belongs to the keeper. The gem cost counts as
  // progress here, so 99 stays even though the table's value is now 300.
  DungeonUpgrade expected = table;
  expected.startTime = live.startTime;
  expected.startDate = live.startDate;
  expected.constructionStarted = true;
  expected.gemCost = 99;
  EXPECT_EQ(list[0], expected);
  EXPECT_EQ(list[1], upgrade(9));
}

TEST(StartTest, FinishesConstructionsOfEarlierDaysAndThoseWhoseTimeIsPast) {
  const struct {
    const char* name;
    const char* startTime;
    float minutes;
    int startDate;
    int today;
    tk::Duration now;
    bool completed;
  } cases[] = {
      {"started yesterday at 23:50 for an hour", "23:50:00", 60, 20240101, 20240102, 0s, true},
      {"started today, time unknown", "10:00:00", 30, 20240102, 20240102, 0s, false},
      {"started today, time past its end", "10:00:00", 30, 20240102, 20240102, 10h + 30min, true},
      {"started today, a second short", "10:00:00", 30, 20240102, 20240102, 10h + 29min + 59s, false},
      {"no date yet", "10:00:00", 30, 20240101, 0, 0s, false},
      {"never started", "", 0, 0, 20240102, 23h, false},
      {"an unreadable start, yesterday", "noon", 30, 20240101, 20240102, 0s, true},
      {"an unreadable start, today", "noon", 30, 20240102, 20240102, 23h, false},
  };
  for (const auto& c : cases) {
    DungeonUpgrade u = upgrade(0);
    u.timeToComplete = c.minutes;
    u.startTime = c.startTime;
    u.startDate = c.startDate;
    std::vector<DungeonUpgrade> list{u};
    tk::markFinished(list, c.today, c.now);
    EXPECT_EQ(list[0].completed, c.completed) << c.name;
  }
}

TEST(StartTest, CountsEveryFinishedUpgradeThatWaitsForItsClaim) {
  std::vector<DungeonUpgrade> list(4, upgrade(0));
  list[0].completed = true;                             // built, waiting
  list[1].completed = list[1].activated = true;         // claimed
  list[2].completed = true;                             // bought with gems before it was started
  list[3].constructionStarted = true;                   // still building
  // Entries 0 and 2 count: completed and not yet activated is what matters, whether or not
  // construction was ever started.
  EXPECT_EQ(tk::waitingClaims(list), 2);
}

}  // namespace
