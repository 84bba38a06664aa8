#pragma once
// The adventurer being fought. Kept inside the board snapshot, so the members,
// their order and their initial values are those of the board file.
#include <array>
#include <cstdint>
#include <string>

#include "combat/damage_type.h"

namespace tk {

struct Adventurer {
  // The file may hold no name at all (a fresh adventurer has none); that loads
  // as the empty text, which is also what the combat display shows for it.
  std::string name;
  std::int32_t hp = 999;
  std::int32_t maxHP = 999;
  std::int32_t damage = 0;
  std::int32_t attackTimer = 99;
  std::int32_t currentATValue = 0;
  std::int32_t xp = 0;
  std::int32_t level = 0;
  std::int32_t gold = 0;
  std::int32_t numberOfShields = 0;
  std::array<std::int32_t, 5> shieldValues{};
  bool isBoss = false;
  DamageType damageStatus = DamageType::none;
  std::int32_t statusEffectTurnsLeft = 0;

  bool operator==(const Adventurer&) const = default;
};

}  // namespace tk
