#pragma once
// The arithmetic of one hit on the adventurer: status effects that a hit's
// damage type may start, and the extra damage of the status now running.
#include "combat/damage_type.h"
#include "combat/adventurer_record.h"
#include "platform/math.h"
#include "platform/random.h"

namespace tk {

inline constexpr tw::Color kPoisonColor = tw::Color::rgb8(40, 203, 71, 255);
inline constexpr tw::Color kFireColor = tw::Color::rgb8(203, 51, 70, 255);

// A boss drops a countdown blocker when this draw from 0 to 101 is at most 20.
inline constexpr int kBossBlockerDrawEnd = 101;
inline constexpr int kBossBlockerChance = 20;

struct StatusOutcome {
  int extra = 0;              // status damage on top of the hit
  tw::Color extraColor;       // its number's colour
  bool freezeStarted = false; // the hit's freeze took: the freeze spell is cast
};

// Starts a status by `type` (one draw from 0 to 11 for every type but none),
// works out the extra of the status now on the adventurer from the base `dmg`,
// and counts the status down by one hit.
StatusOutcome applyStatus(tw::Random& random, Adventurer& e, int dmg, DamageType type);

}  // namespace tk
