#pragma once
// The dungeon's upgrades as authored in assets/content/upgrades.json: the
// table the upgrade file starts as, and the source of every upgrade's texts,
// prices, build times, kinds, amounts and triggers at each hub start.
#include <string_view>
#include <vector>

#include "hub/dungeon_upgrade_record.h"

namespace tw {
class Resources;
}

namespace tk {

inline constexpr std::string_view upgradeTableAsset = "content/upgrades.json";

// The entries of a table text. A field left out keeps the record's initial
// value; a kind the game does not know is named in a warning and read as the
// first kind. An unreadable text gives no entries and an error line.
std::vector<DungeonUpgrade> parseUpgradeTable(std::string_view json);

// The packaged table; none (after an error line) when it is missing.
std::vector<DungeonUpgrade> builtInUpgrades(const tw::Resources& resources);

}  // namespace tk
