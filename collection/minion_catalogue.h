#pragma once
// The minions a player can summon, authored in assets/content/minions.json.
// The roster starts as this catalogue; a record's ID is its position in it,
// which also picks its portrait and its figure.
#include <string_view>
#include <vector>

#include "collection/minion_record.h"

namespace tw {
class Resources;
}

namespace tk {

inline constexpr std::string_view kMinionCatalogueAsset = "content/minions.json";

// The records of a catalogue text, never summoned (level 0, not owned, not
// active), each with its position as ID. An entry with a rarity or damage type
// the game does not know keeps the entry with `unknown` rarity or `none`, and
// an error line names it; an unreadable text gives an empty catalogue and an
// error line.
std::vector<Minion> parseMinionCatalogue(std::string_view json);

// The packaged catalogue (empty, after an error line, when it is missing).
std::vector<Minion> builtInMinionCatalogue(const tw::Resources& resources);

}  // namespace tk
