#pragma once
// One entry of the spell book, saved as an array in the spell file.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tk {

enum class SpellType : std::int32_t { fireball = 0, freeze = 1, heal = 2, poison = 3, tileLevelUp = 4, tileBlowUp = 5 };

inline constexpr std::array<std::string_view, 6> kSpellTypeNames{"fireball", "freeze", "heal", "poison", "tileLevelUp", "tileBlowUp"};

constexpr std::string_view enumTypeName(SpellType) { return "SpellType"; }
constexpr std::span<const std::string_view> enumMemberNames(SpellType) { return kSpellTypeNames; }

struct Spell {
  std::int32_t id = 0;
  std::int32_t level = 0;
  std::string spellName;  // a missing text in the file loads as empty
  std::int32_t manaCost = 0;
  std::int32_t value = 0;
  bool unlocked = false;
  std::string description;
  SpellType type = SpellType::fireball;

  bool operator==(const Spell&) const = default;
};

}  // namespace tk
