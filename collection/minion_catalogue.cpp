/*
 * Turns the catalogue's JSON text into minion records. The packaged file's text goes to the
 * parser, which reads one entry at a time and looks up rarities and damage types by name. Errors
 * have two weights: an unknown name costs only that field, while malformed JSON or a value of the
 * wrong type empties the whole catalogue.
 */
#include "collection/minion_catalogue.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/resources.h"

namespace tk {

namespace {

// The index of the name becomes the enumerator, so the names must follow the numbering from 0:
// "epic" at index 2 gives Rarity::epic. The match is exact, including case.
template <class E>
std::optional<E> memberNamed(const std::string& name) {
  const auto names = enumMemberNames(E{});
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

// An enumeration member by name; an unknown name is reported and gives `fallback`.
template <class E>
E member(const nlohmann::json& entry, const char* key, E fallback, const std::string& who) {
  // A missing key reads as the fallback's own name, so it passes the lookup without an error line.
  const std::string name = entry.value(key, std::string(enumMemberNames(fallback)[static_cast<std::size_t>(fallback)]));
  if (auto value = memberNamed<E>(name)) return *value;
  tw::log::error("The minion catalogue gives " + who + " the " + key + " '" + name + "', which the game does not know.");
  return fallback;
}

Minion readEntry(const nlohmann::json& entry, int position) {
  Minion m;
  m.id = position;
  m.name = entry.value("name", std::string());
  const std::string who = m.name.empty() ? "entry " + std::to_string(position) : m.name;
  m.rarity = member(entry, "rarity", Rarity::unknown, who);
  m.hp = entry.value("hp", 0);
  m.mp = entry.value("mp", 0);
  m.dmg = entry.value("dmg", 0);
  m.statusEffectInflictChance = entry.value("statusEffectInflictChance", 0);
  m.damageType = member(entry, "damageType", DamageType::none, who);
  m.resistance = member(entry, "resistance", DamageType::none, who);
  m.resistancePercent = entry.value("resistancePercent", 0);
  m.shieldResist = entry.value("shieldResist", 0);
  m.numberOfShields = entry.value("numberOfShields", 0);
  m.priceCoin = entry.value("priceCoin", 0);
  m.priceGem = entry.value("priceGem", 0);
  // Without "maxLevel" the empty object makes each top value repeat the ordinary one, which must
  // therefore be read first. With shieldResist 20 and a "maxLevel" holding only numberOfShields 3,
  // the top values are 20 and 3.
  const nlohmann::json top = entry.value("maxLevel", nlohmann::json::object());
  m.maxLevelDamageType = member(top, "damageType", m.damageType, who);
  m.maxLevelResistanceType = member(top, "resistance", m.resistance, who);
  m.maxLevelShieldResist = top.value("shieldResist", m.shieldResist);
  m.maxLevelNumOfShields = top.value("numberOfShields", m.numberOfShields);
  return m;
}

}  // namespace

std::vector<Minion> parseMinionCatalogue(std::string_view json) {
  std::vector<Minion> catalogue;
  try {
    const auto doc = nlohmann::json::parse(json);
    for (const auto& entry : doc.at("minions"))
      catalogue.push_back(readEntry(entry, static_cast<int>(catalogue.size())));
  } catch (const nlohmann::json::exception& e) {
    tw::log::error(std::string("The minion catalogue cannot be read: ") + e.what());
    // Entries read before the failure go too, so the caller gets the complete list or none.
    catalogue.clear();
  }
  return catalogue;
}

std::vector<Minion> builtInMinionCatalogue(const tw::Resources& resources) {
  if (auto text = resources.assetFile(kMinionCatalogueAsset)) return parseMinionCatalogue(*text);
  tw::log::error("The minion catalogue " + std::string(kMinionCatalogueAsset) + " is missing.");
  return {};
}

}  // namespace tk
