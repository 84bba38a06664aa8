#pragma once
// One dungeon upgrade, saved as an array in the upgrade file.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

enum class UpgradeType : std::int32_t {
  IncreaseDamagePerTile = 0,
  SlowEnemies = 1,
  HealthBoost = 2,
  ManaBoost = 3,
  Revive = 4,
  EarnPassiveCoin = 5,
  EarnPassiveGem = 6,
  SpeedUpBuilding = 7,
  MinionHousing = 8,
  SpellsUnlocked = 9,
};

inline constexpr std::array<std::string_view, 10> kUpgradeTypeNames{
    "IncreaseDamagePerTile", "SlowEnemies",     "HealthBoost",     "ManaBoost",     "Revive",
    "EarnPassiveCoin",       "EarnPassiveGem", "SpeedUpBuilding", "MinionHousing", "SpellsUnlocked"};

constexpr std::string_view enumTypeName(UpgradeType) { return "UpgradeType"; }
constexpr std::span<const std::string_view> enumMemberNames(UpgradeType) { return kUpgradeTypeNames; }

struct DungeonUpgrade {
  std::int32_t id = 0;
  float timeToComplete = 0.0f;  // minutes
  // Time of day text of the last start or collection. An upgrade never started
  // has none in the file; that loads as the empty text, which the rows already
  // treat as "no time".
  std::string startTime;
  std::int32_t startDate = 0;
  std::string text;
  bool completed = false;
  bool activated = false;
  bool constructionStarted = false;
  std::int32_t value = 0;
  std::int32_t triggerID = -1;  // -1: releases no trigger
  std::int32_t gemCost = 0;
  std::string title;
  bool collectionReady = false;
  UpgradeType type = UpgradeType::IncreaseDamagePerTile;
  std::int32_t valueToAdd = 0;

  bool operator==(const DungeonUpgrade&) const = default;
};

// The upgrade file as it is read: an entry the file holds as null is nothing.
using UpgradeSlots = std::vector<std::optional<DungeonUpgrade>>;

}  // namespace tk
