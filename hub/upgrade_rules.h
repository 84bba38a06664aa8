#pragma once
// The dungeon upgrades' rules that need no scene: prices in gems, the periods
// of passive income, the reward line of each kind, what a claim changes in the
// player record, and how the saved list follows the authored table.
#include <optional>
#include <string>
#include <vector>

#include "hub/duration.h"
#include "hub/dungeon_upgrade_record.h"
#include "player/player_record.h"

namespace tk {

// The triggerID of an upgrade that releases no trigger.
inline constexpr int noTrigger = -1;

// Passive gold and passive gems keep paying after their claim.
bool isPassive(UpgradeType type);

// Gems to buy an upgrade outright: its gold price × 0.25, halves to even
// (30 gives 8, 10 gives 2).
int gemPrice(int goldPrice);
// Gems to finish a construction under way: the gem price × 0.75, halves to
// even (10 gives 8, 5 gives 4).
int finishEarlyPrice(int gemCost);

// Which wait of a passive upgrade: the one a row measures when it is built
// (from the last start or collection), or the one a collection starts.
enum class PassiveWait { whenRowBuilt, afterCollection };
// Gold: 1 hour when the row is built, 3 hours after a collection; gems: a day
// either way. Zero for a kind that is not passive.
Duration passivePeriod(UpgradeType type, PassiveWait wait);

// The row's reward line and the index of its icon; a kind the game does not
// know reads "???" and leaves the icon as it was.
struct RewardLine {
  std::string text;
  std::optional<int> icon;
};
RewardLine rewardLine(UpgradeType type, int valueToAdd);
// How many reward icons the rows draw from (indices 0 to 6).
inline constexpr int rewardIconCount = 7;

// A build time as the row shows it before construction: the minutes in
// general number form and "m" (30m, 1.5m).
std::string buildTimeText(float minutes);

// When a construction started at the time of day `start` is done.
Duration constructionEnd(Duration start, float minutes);

// What a claim changes in the player record, triggers aside: damage per
// merge, slower adventurers, health or mana. The other kinds change nothing.
void applyClaim(Player& player, const DungeonUpgrade& upgrade);

// The saved list brought in line with the authored table at the hub's start.
struct FollowedTable {
  std::vector<DungeonUpgrade> list;
  // The table's length less the saved list's: new upgrades when positive.
  int newUpgrades = 0;
  // The list differs from the file (new entries, nulls filled or dropped),
  // so the file is written again.
  bool rewrite = false;
};
// A null entry takes the authored entry of its position, or is dropped when
// the table has none there; when the table has grown, its later entries are
// appended. Entries beyond the table stay as they were.
FollowedTable followTable(const UpgradeSlots& saved, const std::vector<DungeonUpgrade>& authored);

// Copies the authored fields (texts, title, build time, amount, kind, price,
// trigger) of every authored entry onto the live entries with its ID.
void refreshAuthoredFields(std::vector<DungeonUpgrade>& live, const std::vector<DungeonUpgrade>& authored);

// The start's test of every started entry: done when `now` (a time of day)
// is past its end, or when it was started on an earlier day than `today`.
// An entry whose start time cannot be read takes only the day test.
void markFinished(std::vector<DungeonUpgrade>& live, int today, Duration now);

// Finished upgrades that wait for their claim.
int waitingClaims(const std::vector<DungeonUpgrade>& live);

}  // namespace tk
