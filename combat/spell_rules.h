#pragma once
// The fixed rules of the three castable spells. The spell book's own mana
// costs are kept for the file's sake; casting always charges these.
#include "combat/adventurer_record.h"

namespace tk::spellRules {

inline constexpr int kFireballCost = 5;
inline constexpr int kFreezeCost = 10;
inline constexpr int kHealCost = 8;
inline constexpr int kFreezeTicks = 350;
inline constexpr float kFreezeTickSeconds = 0.01f;
inline constexpr float kFreezeFadeSeconds = 0.5f;

// A share of the adventurer's maximum health; bosses take a smaller share.
int fireballDamage(const Adventurer& e);
// A quarter of the base maximum health, without bonuses.
int healAmount(int baseMaxHP);

}  // namespace tk::spellRules
