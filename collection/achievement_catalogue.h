#pragma once
// The game's own achievements as authored in assets/content/achievements.json:
// what the meta file starts as, and what is appended to it when the
// catalogue grows. Entries are matched to saved ones by their place only, so
// new achievements go at the end.
#include <string_view>
#include <vector>

#include "collection/achievement_record.h"

namespace tw {
class Resources;
}

namespace tk {

inline constexpr std::string_view kAchievementCatalogueAsset = "content/achievements.json";

// The entries of a catalogue text, unprogressed. An entry of a goal kind the
// game does not know is left out with an error line naming it; an unreadable
// text gives an empty catalogue and an error line.
std::vector<Achievement> parseAchievementCatalogue(std::string_view json);

// The packaged catalogue; empty (after its error line) when it is missing.
std::vector<Achievement> builtInAchievements(const tw::Resources& resources);

}  // namespace tk
