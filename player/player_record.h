#pragma once
// Everything the game keeps about the player between starts; saved whole as the
// player file, members in this order.
#include <array>
#include <cstdint>
#include <string>

#include "combat/damage_type.h"

namespace tk {

struct Player {
  std::int32_t currentHP = 180;
  std::int32_t maxHP = 180;
  std::int32_t expLevel = 1;
  std::int32_t currentMana = 0;
  std::int32_t maxMana = 10;
  std::int32_t bonusDamage = 0;
  std::string playerName = "Mr. Nobody";  // a missing text in the file loads as empty
  std::int32_t currentXP = 0;
  std::int32_t gold = 0;
  std::int32_t gems = 0;
  std::int32_t lifetimeGold = 0;
  std::int32_t lifetimeGems = 0;
  std::int32_t savedStatsToAdd = 0;
  std::int32_t highestTile = 0;
  std::int32_t highestEnemy = 0;
  std::array<bool, 30> triggers{};  // story and progress triggers 0 to 29
  std::int32_t lastRewardDate = 0;
  std::int32_t bonusHP = 0;
  std::int32_t bonusMP = 0;
  std::int32_t bonusDMG = 0;
  std::int32_t slowEnemyAmount = 0;
  DamageType statusEffect = DamageType::none;
  std::int32_t sessionCount = 0;
  std::int32_t lifetimeEnemiesDefeated = 0;

  bool operator==(const Player&) const = default;
};

}  // namespace tk
