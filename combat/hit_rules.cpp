/*
 * Applies one hit's status rules in a fixed order: maybe start a status, work out the extra, then
 * count down.
 */
#include "combat/hit_rules.h"

#include "platform/rounding.h"

namespace tk {

StatusOutcome applyStatus(tw::Random& random, Adventurer& e, int dmg, DamageType type) {
  StatusOutcome out;
  switch (type) {
    case DamageType::freeze:
      if (random.range(0, 11) == 0 && e.statusEffectTurnsLeft <= 0) {
        e.statusEffectTurnsLeft = 10;
        out.freezeStarted = true;
      }
      break;
    // A new poison or fire replaces the one running and restarts its count.
    case DamageType::poison:
      if (random.range(0, 11) < 4) {
        e.damageStatus = DamageType::poison;
        e.statusEffectTurnsLeft = 8;
      }
      break;
    case DamageType::fire:
      if (random.range(0, 11) < 3) {
        e.damageStatus = DamageType::fire;
        e.statusEffectTurnsLeft = 3;
      }
      break;
    case DamageType::none:
      break;
  }

  if (e.damageStatus == DamageType::poison) {
    out.extra = tw::roundedProduct(dmg, 0.2f);
    out.extraColor = kPoisonColor;
  } else if (e.damageStatus == DamageType::fire) {
    out.extra = tw::roundedProduct(dmg, 0.4f);
    out.extraColor = kFireColor;
  }

  // The starting hit counts too: poison set to 8 is at 7 after that hit, and the eighth hit is the
  // last with an extra.
  if (e.damageStatus != DamageType::none) e.statusEffectTurnsLeft -= 1;
  if (e.statusEffectTurnsLeft <= 0) e.damageStatus = DamageType::none;
  return out;
}

}  // namespace tk
