// How the game's own achievements progress and read, rule by rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/achievement_rules.h"

namespace tk {
namespace {

// Leaves completed and rewarded as a new Achievement has them, so a test that needs a finished
// record sets the flag itself. Each expected row below begins with this fixed text.
Achievement goal(GoalType type, int target, int progress = 0) {
  Achievement a;
  a.type = type;
  a.goal = target;
  a.currentProgress = progress;
  a.text = "Goal";
  return a;
}

// One record, one money event and what must come of it. The progress is the stored value and may
// pass the goal, while the row is the shown text and stops at the goal.
struct MoneyCase {
  const char* name;
  Achievement record;
  MoneyChange change;
  bool completes;
  int progress;
  const char* row;
};

class MoneyGoals : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyGoals, ProgressFromEveryMoneyEvent) {
  const MoneyCase& c = GetParam();
  std::vector<Achievement> list{c.record};
  // The list is changed in place, and the result holds the goals this one event completed, so with
  // a single record it has one entry or none.
  const Completed done = countMoney(list, c.change);
  EXPECT_EQ(done.size(), c.completes ? 1u : 0u);
  EXPECT_EQ(list[0].completed, c.completes);
  EXPECT_EQ(list[0].currentProgress, c.progress);
  EXPECT_EQ(rowText(list[0]), c.row);
}

// A change reads: amount, whether it is a spend, whether it is gems, then the lifetime coins and
// gems earned. Spending goals add the amount if the currency matches. Earning goals ignore it and
// take the lifetime total, so a spend of 100 with 520 earned stores 520 and completes a goal of
// 500. The closing lambda makes each case name a test suffix, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Rules, MoneyGoals,
    ::testing::Values(
        // 900 of 1000 spent, then a 250-coin summon: past the goal, and the row shows the goal over the goal.
        MoneyCase{"coinSpendPastTheGoal", goal(GoalType::SpendCoin, 1000, 900), {250, true, false, 0, 0}, true, 1150,
                  "Goal  1000/1000"},
        MoneyCase{"coinSpendShortOfTheGoal", goal(GoalType::SpendCoin, 1000, 500), {250, true, false, 0, 0}, false, 750,
                  "Goal  750/1000"},
        MoneyCase{"gemSpendLeavesCoinGoals", goal(GoalType::SpendCoin, 10), {50, true, true, 0, 0}, false, 0, "Goal  0/10"},
        MoneyCase{"gemSpendReachesGemGoal", goal(GoalType::SpendGem, 35), {35, true, true, 0, 0}, true, 35, "Goal  35/35"},
        MoneyCase{"earningIsNoSpend", goal(GoalType::SpendCoin, 10), {50, false, false, 50, 0}, false, 0, "Goal  0/10"},
        MoneyCase{"earnCoinFollowsTheLifetimeTotal", goal(GoalType::EarnCoin, 500), {0, false, false, 480, 7}, false, 480,
                  "Goal  480/500"},
        MoneyCase{"earnCoinCountsAfterASpendToo", goal(GoalType::EarnCoin, 500), {100, true, false, 520, 7}, true, 520,
                  "Goal  500/500"},
        MoneyCase{"earnGemFollowsTheLifetimeGems", goal(GoalType::EarnGem, 25), {2, false, true, 900, 26}, true, 26,
                  "Goal  25/25"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AchievementRules, AKillLevelGoalCompletesOnlyOnItsExactLevel) {
  for (int level : {4, 6, 50, 5}) {
    // A fresh record for each level, so no result carries over to the next. A match sets progress
    // to the goal, 5, not to a count of 1.
    std::vector<Achievement> list{goal(GoalType::KillLevel, 5)};
    const bool completes = level == 5;
    EXPECT_EQ(countDefeat(list, level).size(), completes ? 1u : 0u) << level;
    EXPECT_EQ(list[0].currentProgress, completes ? 5 : 0) << level;
    EXPECT_EQ(rowText(list[0]), "Goal") << "level goals show their text alone";
  }
}

TEST(AchievementRules, ADefeatCountsForEveryOpenCountAndNoCompletedOne) {
  std::vector<Achievement> list{goal(GoalType::KillXAmount, 10, 3), goal(GoalType::KillXAmount, 4, 3),
                                goal(GoalType::KillXAmount, 1, 1), goal(GoalType::LevelUp, 2)};
  // Set by hand, because a record at 1 of 1 is still open until the flag says otherwise.
  list[2].completed = true;
  // The result names places in the list: record 1 goes from 3 to 4 of 4 and completes, while
  // record 0 reaches 4 of 10 and stays open.
  EXPECT_EQ(countDefeat(list, 7), (Completed{1}));
  EXPECT_EQ(list[0].currentProgress, 4);
  EXPECT_EQ(list[1].currentProgress, 4);
  EXPECT_EQ(list[2].currentProgress, 1);
  EXPECT_EQ(list[3].currentProgress, 0);
}

TEST(AchievementRules, ALevelGoalCompletesAtOrAboveItsLevelAndTakesTheLevel) {
  struct Case {
    int level;
    bool completes;
  };
  for (const Case c : {Case{9, false}, Case{10, true}, Case{12, true}}) {
    std::vector<Achievement> list{goal(GoalType::LevelUp, 10)};
    EXPECT_EQ(countLevel(list, c.level).size(), c.completes ? 1u : 0u) << c.level;
    // Progress is the level itself, stored even while the goal is open (9 of 10) and not cut at
    // the goal (12 of 10).
    EXPECT_EQ(list[0].currentProgress, c.level);
  }
}

TEST(AchievementRules, TheStartingListKeepsProgressFillsGapsAndAppends) {
  std::vector<Achievement> catalogue;
  // Goals of 10, 20, 30 and 40 make the entries differ, so the comparisons below also prove their
  // places.
  for (int i = 1; i <= 4; ++i) catalogue.push_back(goal(GoalType::KillXAmount, i * 10));
  Achievement played = catalogue[0];
  played.currentProgress = 7;
  const StartingList start = startingList({played, std::nullopt}, catalogue);
  ASSERT_EQ(start.list.size(), 4u);
  EXPECT_EQ(start.list[0].currentProgress, 7);
  EXPECT_EQ(start.list[1], catalogue[1]);
  EXPECT_EQ(start.list[3], catalogue[3]);
  // Two saved slots against four entries: places 2 and 3 are appended, and the empty slot 1 counts
  // as a filled gap instead.
  EXPECT_EQ(start.appended, 2);
  EXPECT_EQ(start.gapsFilled, 1);

  // A saved list longer than the catalogue keeps all it holds; a gap past the
  // catalogue stands for nothing.
  const StartingList longer = startingList({played, played, std::nullopt, played, played, std::nullopt}, catalogue);
  // Six slots give five records: four played ones and slot 2, filled from the catalogue. The empty
  // slot 5 lies past the catalogue's four entries and is dropped.
  EXPECT_EQ(longer.list.size(), 5u);
  EXPECT_EQ(longer.appended, 0);
  EXPECT_EQ(longer.gapsFilled, 1);
}

TEST(AchievementRules, TheBadgeCountsCompletedUnclaimedRecords) {
  std::vector<Achievement> list(4);
  list[0].completed = true;
  list[1].completed = true;
  list[1].rewarded = true;
  list[2].completed = true;
  EXPECT_EQ(unclaimedCount(list), 2);
}

}  // namespace
}  // namespace tk
