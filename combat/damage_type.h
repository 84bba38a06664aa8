#pragma once
// The kind of damage a hit carries, the status effect it can leave, and the
// resistances of minions. Stored in the save files as a 32-bit value.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tk {

enum class DamageType : std::int32_t { none = 0, fire = 1, poison = 2, freeze = 3 };

// Member names indexed by value, as the save tool prints them.
inline constexpr std::array<std::string_view, 4> kDamageTypeNames{"none", "fire", "poison", "freeze"};

// The class name the save files give the enumeration, and its member names.
constexpr std::string_view enumTypeName(DamageType) { return "DamageType"; }
constexpr std::span<const std::string_view> enumMemberNames(DamageType) { return kDamageTypeNames; }

}  // namespace tk
