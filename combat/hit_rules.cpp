#include "combat/hit_rules.h"

#include "platform/rounding.h"

namespace tk {

StatusOutcome applyStatus(tw::Random& random, enemy& e, int dmg, DamageType type) {
  StatusOutcome out;
  switch (type) {
    case DamageType::freeze:
      if (random.range(0, 11) == 0 && e.StatusEffectTurnsLeft <= 0) {
        e.StatusEffectTurnsLeft = 10;
        out.freezeStarted = true;
      }
      break;
    case DamageType::poison:
      if (random.range(0, 11) < 4) {
        e.damageStatus = DamageType::poison;
        e.StatusEffectTurnsLeft = 8;
      }
      break;
    case DamageType::fire:
      if (random.range(0, 11) < 3) {
        e.damageStatus = DamageType::fire;
        e.StatusEffectTurnsLeft = 3;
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

  if (e.damageStatus != DamageType::none) e.StatusEffectTurnsLeft -= 1;
  if (e.StatusEffectTurnsLeft <= 0) e.damageStatus = DamageType::none;
  return out;
}

}  // namespace tk
