#pragma once
// The built-in spell book, authored in assets/content/spells.json. It is what
// the spell file starts as the first time a board opens without one.
#include <string_view>
#include <vector>

#include "combat/spell_record.h"

namespace tw {
class Resources;
}

namespace tk {

inline constexpr std::string_view kSpellBookAsset = "content/spells.json";

// Entries of a spell-book text; an unreadable text gives an empty list and an
// error line.
std::vector<Spell> parseSpellBook(std::string_view json);

// The packaged book, or the three castable spells locked when the asset is
// missing or unreadable, so that buttons 0 to 2 always have an entry.
std::vector<Spell> builtInSpellBook(const tw::Resources& resources);

}  // namespace tk
