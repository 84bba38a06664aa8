#pragma once
// The dice of a new adventurer: its numbers grow with the level, and every
// draw comes from the engine's one random source in a fixed order so that a
// seed replays the same line of adventurers.
#include <string>
#include <vector>

#include "combat/adventurer_names.h"
#include "combat/adventurer_record.h"
#include "platform/random.h"

namespace tk {

// What the player brings to a roll.
struct AdventurerRollPlayer {
  int slowEnemyAmount = 0;
  int expLevel = 1;
};

// Bosses follow the adventurers of levels 10, 20, 30...; the placeholder of
// level 0 is not one of them.
constexpr bool bossFollows(int previousLevel) { return previousLevel != 0 && previousLevel % 10 == 0; }

// A boss fights two levels above its place in the chain.
inline constexpr int kBossLevelRaise = 2;

// Health, attack countdown, damage, experience and gold at `level`, drawn in
// that order; the level-below-player reduction included. Sets `maxHP` too.
void rollEnemyStats(tw::Random& random, Adventurer& e, int level, const AdventurerRollPlayer& player);

// "lv" + level + three parts, each from its own row. The last row of the table
// never supplies a part: the row draw excludes it (one row: that row).
std::string rollEnemyName(tw::Random& random, int level, const std::vector<AdventurerNameParts>& table);

}  // namespace tk
