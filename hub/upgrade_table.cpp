/*
 * Reads the upgrade table from JSON text into DungeonUpgrade records. builtInUpgrades() fetches
 * the packaged text and passes it to parseUpgradeTable(), which has typeNamed() turn each kind's
 * name into its enum value. Failures are logged and give an empty list.
 */
#include "hub/upgrade_table.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/resources.h"

namespace tk {

namespace {

UpgradeType typeNamed(const std::string& name, int id) {
  // The index is cast straight to the enum, so kUpgradeTypeNames must list its names in the enum's
  // order.
  for (std::size_t i = 0; i < kUpgradeTypeNames.size(); ++i)
    if (kUpgradeTypeNames[i] == name) return static_cast<UpgradeType>(i);
  tw::log::warning("Upgrade " + std::to_string(id) + " has the unknown kind \"" + name + "\".");
  return UpgradeType::IncreaseDamagePerTile;
}

}  // namespace

std::vector<DungeonUpgrade> parseUpgradeTable(std::string_view json) {
  std::vector<DungeonUpgrade> table;
  try {
    const auto doc = nlohmann::json::parse(json);
    for (const auto& u : doc.at("upgrades")) {
      DungeonUpgrade entry;
      // value() falls back only when the key is absent; a key holding the wrong JSON type throws
      // and ends the whole parse.
      entry.id = u.value("ID", entry.id);
      entry.title = u.value("title", entry.title);
      entry.text = u.value("text", entry.text);
      entry.type = typeNamed(u.value("type", std::string(kUpgradeTypeNames[0])), entry.id);
      entry.valueToAdd = u.value("valueToAdd", entry.valueToAdd);
      entry.value = u.value("value", entry.value);
      entry.timeToComplete = u.value("timeToComplete", entry.timeToComplete);
      entry.triggerID = u.value("triggerID", entry.triggerID);
      table.push_back(std::move(entry));
    }
  } catch (const nlohmann::json::exception& e) {
    tw::log::error(std::string("The upgrade table cannot be read: ") + e.what());
    // Entries read before the error go too, so a caller gets the full table or nothing.
    table.clear();
  }
  return table;
}

std::vector<DungeonUpgrade> builtInUpgrades(const tw::Resources& resources) {
  const auto text = resources.assetFile(upgradeTableAsset);
  if (!text) {
    tw::log::error(std::string(upgradeTableAsset) + " is missing.");
    return {};
  }
  return parseUpgradeTable(*text);
}

}  // namespace tk
