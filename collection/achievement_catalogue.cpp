/*
 * Turns achievement JSON into records without progress. The packaged text takes the same path as a
 * text handed in directly, and an entry's goal kind must resolve by name before its record is
 * built.
 */
#include "collection/achievement_catalogue.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/resources.h"

namespace tk {

namespace {

// A name's place in kGoalTypeNames is cast to the enum, so both must keep one order: "LevelUp" is
// found at 2.
std::optional<GoalType> goalByName(const std::string& name) {
  for (std::size_t i = 0; i < kGoalTypeNames.size(); ++i)
    if (kGoalTypeNames[i] == name) return static_cast<GoalType>(i);
  return std::nullopt;
}

}  // namespace

std::vector<Achievement> parseAchievementCatalogue(std::string_view json) {
  std::vector<Achievement> list;
  try {
    const auto doc = nlohmann::json::parse(json);
    for (const auto& entry : doc.at("achievements")) {
      const std::string kind = entry.value("type", std::string());
      const auto type = goalByName(kind);
      if (!type) {
        tw::log::error("The achievement catalogue names an unknown goal kind '" + kind + "'; the entry is left out.");
        continue;
      }
      Achievement a;
      // A missing key takes its default; one of the wrong type throws and loses the whole list.
      a.text = entry.value("text", std::string());
      a.goal = entry.value("goal", 0);
      a.rewardCoin = entry.value("rewardCoin", 0);
      a.rewardGem = entry.value("rewardGem", 0);
      a.type = *type;
      list.push_back(std::move(a));
    }
  } catch (const nlohmann::json::exception& e) {
    tw::log::error(std::string("The achievement catalogue cannot be read: ") + e.what());
    // Entries read before the failure go too, so no partial list comes out.
    list.clear();
  }
  return list;
}

std::vector<Achievement> builtInAchievements(const tw::Resources& resources) {
  if (auto text = resources.assetFile(kAchievementCatalogueAsset)) return parseAchievementCatalogue(*text);
  tw::log::error("The achievement catalogue " + std::string(kAchievementCatalogueAsset) + " is missing.");
  return {};
}

}  // namespace tk
