/*
 * Both results are rounded shares: with maxHP 200 a fireball deals 26, or 16 to a boss.
 */
#include "combat/spell_rules.h"

#include "platform/rounding.h"

namespace tk::spellRules {

int fireballDamage(const Adventurer& e) {
  return e.isBoss ? tw::roundedProduct(e.maxHP, 0.08f) : tw::roundedProduct(e.maxHP, 0.13f);
}

int healAmount(int baseMaxHP) { return tw::roundedProduct(baseMaxHP, 0.25f); }

}  // namespace tk::spellRules
