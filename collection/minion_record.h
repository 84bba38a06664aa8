/*
 * Holds a minion's authored values together with the player's progress on it: level, purchased and
 * active. The catalogue fills the authored part and leaves progress at its defaults; the roster
 * then changes it.
 */
#pragma once
// One minion of the roster, saved as an array in the minion file.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "combat/damage_type.h"

namespace tk {

enum class Rarity : std::int32_t { common = 0, rare = 1, epic = 2, legendary = 3, gigas = 4, unknown = 5 };

// Same order as the enumerators, because a name's index is cast straight to Rarity.
inline constexpr std::array<std::string_view, 6> kRarityNames{"common", "rare", "epic", "legendary", "gigas", "unknown"};

constexpr std::string_view enumTypeName(Rarity) { return "Rarity"; }
constexpr std::span<const std::string_view> enumMemberNames(Rarity) { return kRarityNames; }

struct Minion {
  std::int32_t id = 0;
  std::int32_t level = 0;  // 0: never summoned
  std::string name;        // a missing text in the file loads as empty
  std::int32_t dmg = 0;
  std::int32_t hp = 0;
  std::int32_t mp = 0;
  std::int32_t statusEffectInflictChance = 0;
  DamageType damageType = DamageType::none;
  DamageType resistance = DamageType::none;
  std::int32_t resistancePercent = 0;
  std::int32_t shieldResist = 0;
  std::int32_t numberOfShields = 0;
  bool purchased = false;
  std::int32_t priceCoin = 0;
  std::int32_t priceGem = 0;
  bool active = false;
  DamageType maxLevelDamageType = DamageType::none;
  DamageType maxLevelResistanceType = DamageType::none;
  std::int32_t maxLevelShieldResist = 0;
  std::int32_t maxLevelNumOfShields = 0;
  // A plain record starts as common, but a catalogue entry without a rarity gets unknown, which
  // the roster's panel does not list.
  Rarity rarity = Rarity::common;

  // Compares progress as well as authored values, so the same minion at two levels is unequal.
  bool operator==(const Minion&) const = default;
};

}  // namespace tk
