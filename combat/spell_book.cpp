/*
 * Turns the spell book's JSON text into Spell records, with a fixed three-spell book to fall back
 * on. builtInSpellBook tries the packaged asset first and uses the fallback if parsing gives no
 * entries.
 */
#include "combat/spell_book.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/resources.h"

namespace tk {

namespace {

// A name's place in kSpellTypeNames is its enum value, so the two must keep the same order. An
// unknown name becomes fireball.
SpellType typeByName(const std::string& name) {
  for (std::size_t i = 0; i < kSpellTypeNames.size(); ++i)
    if (kSpellTypeNames[i] == name) return static_cast<SpellType>(i);
  return SpellType::fireball;
}

std::vector<Spell> fallbackBook() {
  return {{0, 1, "Fireball", 5, 13, false, "", SpellType::fireball},
          {1, 1, "Freeze", 10, 350, false, "", SpellType::freeze},
          {2, 1, "Heal", 8, 25, false, "", SpellType::heal}};
}

}  // namespace

// A missing key takes its default, but a value of the wrong type throws, and one such entry
// empties the whole book.
std::vector<Spell> parseSpellBook(std::string_view json) {
  std::vector<Spell> book;
  try {
    const auto doc = nlohmann::json::parse(json);
    for (const auto& s : doc.at("spells")) {
      Spell spell;
      spell.id = s.value("ID", 0);
      spell.level = s.value("level", 0);
      spell.spellName = s.value("spellName", std::string());
      spell.manaCost = s.value("manaCost", 0);
      spell.value = s.value("value", 0);
      spell.unlocked = s.value("unlocked", false);
      spell.description = s.value("description", std::string());
      spell.type = typeByName(s.value("type", std::string("fireball")));
      book.push_back(std::move(spell));
    }
  } catch (const nlohmann::json::exception& e) {
    tw::log::error(std::string("The spell book cannot be read: ") + e.what());
    book.clear();
  }
  return book;
}

std::vector<Spell> builtInSpellBook(const tw::Resources& resources) {
  if (auto text = resources.assetFile(kSpellBookAsset)) {
    auto book = parseSpellBook(*text);
    // A readable text with an empty spells list also ends in the fallback.
    if (!book.empty()) return book;
  }
  return fallbackBook();
}

}  // namespace tk
