/*
 * Holds constants built at compile time, with no code that runs. Each achievement and leaderboard
 * is defined once under its own name, and the tables at the end refer to those same objects
 * instead of copying them. ServiceReporter's functions pick entries by name and send their
 * identifiers, while the achievements screen walks kAchievements for its rows and asks the service
 * about each identifier. A new achievement therefore needs its definition, a place in
 * kAchievements and a larger array size there; a size raised without an entry would leave a null
 * pointer that the screen dereferences.
 */
#pragma once
// The game service's identifiers, in one table: the service achievements and
// leaderboards the game reports to, with the titles its screens show. The
// identifiers are what the service stores; the titles are only shown.
#include <array>
#include <string_view>

namespace tk::service {

// The views point at string literals, which last for the whole run, so entries can be copied or
// referred to freely.
struct AchievementInfo {
  std::string_view id;
  std::string_view title;
  std::string_view description;
};

struct LeaderboardInfo {
  std::string_view id;
  std::string_view title;
  std::string_view scoreCaption;  // what the number counts
};

namespace achievement {
// This and the next three are chosen by reportSummon from the minion's rarity; a common minion
// unlocks nothing there.
inline constexpr AchievementInfo summonRareMinion{"achievement_summon_a_rare_minion", "A Rare Find", "Summon a rare minion."};
inline constexpr AchievementInfo summonEpicMinion{"achievement_summon_an_epic_minion", "Epic Company", "Summon an epic minion."};
inline constexpr AchievementInfo summonLegendaryMinion{"achievement_summon_a_legendary_minion", "The Stuff of Legend",
                                                       "Summon a legendary minion."};
inline constexpr AchievementInfo summonGigasMinion{"achievement_summon_a_gigas_minion", "A Giant in the Cellar",
                                                   "Summon a gigas minion."};
// Sent by reportUpgrade only when the changed upgrade is activated.
inline constexpr AchievementInfo homeImprovement{"achievement_home_improvement", "Home Improvement",
                                                 "Finish a dungeon upgrade."};
// Sent when an adventurer marked as a boss is reported with exactly 0 hp.
inline constexpr AchievementInfo defeatAHero{"achievement_defeat_a_hero", "Hero Humbled", "Defeat a champion."};
// The level in the texts of this and the next four repeats the number in kLevelMilestones, which
// decides the unlock, so the two must change together.
inline constexpr AchievementInfo reachLevel10{"achievement_reach_level_10", "Seasoned Keeper", "Reach level 10."};
inline constexpr AchievementInfo reachLevel20{"achievement_reach_level_20", "Veteran Keeper", "Reach level 20."};
inline constexpr AchievementInfo reachLevel30{"achievement_reach_level_30", "Master Keeper", "Reach level 30."};
inline constexpr AchievementInfo reachLevel40{"achievement_reach_level_40", "Grand Keeper", "Reach level 40."};
inline constexpr AchievementInfo reachLevel50{"achievement_reach_level_50", "Keeper Eternal", "Reach level 50."};
inline constexpr AchievementInfo defeat100Adventurers{"achievement_defeat_100_adventurers", "A Hundred Turned Away",
                                                      "Defeat 100 adventurers."};
inline constexpr AchievementInfo buyAllDungeonUpgrades{"achievement_buy_all_dungeon_upgrades_available", "Fully Furnished",
                                                       "Buy every dungeon upgrade there is."};
inline constexpr AchievementInfo defeatFirstAdventurer{"achievement_defeat_your_first_adventurer", "First Blood",
                                                       "Defeat your first adventurer."};
inline constexpr AchievementInfo summonFirstMinion{"achievement_summon_your_first_minion", "Company at Last",
                                                   "Summon your first minion."};
}  // namespace achievement

namespace leaderboard {
// Takes a defeated adventurer's level when it is at least the player's highest enemy: with a
// highest of 12, a defeat at 12 is sent and one at 11 is not.
inline constexpr LeaderboardInfo highestHeroDefeated{"leaderboard_highest_hero_defeated", "Deepest Foe",
                                                     "highest level defeated"};
// The identifier is sent exactly as written, so even a change of spelling would address a
// different board.
inline constexpr LeaderboardInfo goldHoarded{"leaderboard_gold_horded", "Gold Hoarded", "coins earned in all"};
// The reporter sends this with the gold on each money update, not at the moment a tile is merged.
inline constexpr LeaderboardInfo biggestTile{"leaderboard_biggest_tile", "Biggest Tile", "highest tile merged"};
}  // namespace leaderboard

// The level milestones and their achievements, lowest first.
struct LevelMilestone {
  int level;
  // A reference, so a milestone must be given its achievement when it is made and cannot be
  // pointed at another later.
  const AchievementInfo& unlocks;
};
// reportLevel tests each entry without stopping at the first match, so reaching level 23 reports
// both 10 and 20.
inline constexpr std::array<LevelMilestone, 5> kLevelMilestones{{{10, achievement::reachLevel10},
                                                                 {20, achievement::reachLevel20},
                                                                 {30, achievement::reachLevel30},
                                                                 {40, achievement::reachLevel40},
                                                                 {50, achievement::reachLevel50}}};

// Every service achievement, in the order its screen lists them.
inline constexpr std::array<const AchievementInfo*, 15> kAchievements{
    &achievement::defeatFirstAdventurer, &achievement::defeatAHero,           &achievement::defeat100Adventurers,
    &achievement::reachLevel10,          &achievement::reachLevel20,          &achievement::reachLevel30,
    &achievement::reachLevel40,          &achievement::reachLevel50,          &achievement::summonFirstMinion,
    &achievement::summonRareMinion,      &achievement::summonEpicMinion,      &achievement::summonLegendaryMinion,
    &achievement::summonGigasMinion,     &achievement::homeImprovement,       &achievement::buyAllDungeonUpgrades};

// Every leaderboard, in the order of the leaderboard screen's tabs.
inline constexpr std::array<const LeaderboardInfo*, 3> kLeaderboards{
    &leaderboard::highestHeroDefeated, &leaderboard::goldHoarded, &leaderboard::biggestTile};

}  // namespace tk::service
