#pragma once
// How the game's own achievements progress, complete and read, as rules over
// the live list. Each rule skips records already completed (a completed
// record takes no further progress) and returns the places of the records it
// has just completed, in list order.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "collection/achievement_record.h"

namespace tk {

using Completed = std::vector<std::size_t>;

// A defeated adventurer of `level`: one more for every count of defeats, and
// a level goal met by exactly its level.
Completed countDefeat(std::vector<Achievement>& list, int level);

// A level-up that leaves the player at `expLevel`: level goals take the level
// as their progress and complete at or above their goal, so a gain of several
// levels at once misses none.
Completed countLevel(std::vector<Achievement>& list, int expLevel);

// What the money event tells.
struct MoneyChange {
  int value = 0;
  bool spent = false;
  bool isGem = false;
  int lifetimeGold = 0;
  int lifetimeGems = 0;
};

// Spends add their amount to the spending goals of their currency; every
// event sets the earning goals to the lifetime totals it carries, so coins
// and gems earned before an earning goal existed count too.
Completed countMoney(std::vector<Achievement>& list, const MoneyChange& change);

// The row's text: progress over the goal for the goals that count up (the
// goal over the goal once completed), the text alone for the others.
std::string rowText(const Achievement& a);

// Completed and not yet claimed.
int unclaimedCount(const std::vector<Achievement>& list);

// The live list at start-up, from the saved list and the authored catalogue.
struct StartingList {
  std::vector<Achievement> list;
  int appended = 0;     // authored records added after the saved ones
  int gapsFilled = 0;   // saved places that held nothing
};
// Saved records keep their progress; a saved place that holds nothing takes
// the authored record of its place; authored records beyond the saved ones
// are appended. A saved list longer than the catalogue is kept whole.
StartingList startingList(const std::vector<std::optional<Achievement>>& saved,
                          const std::vector<Achievement>& catalogue);

}  // namespace tk
