/*
 * Checks how applyStatus starts, carries and ends the effect a hit brings. Each test fixes the
 * first random draw, then reads the extra damage returned and the status left on one Adventurer,
 * which holds the state from call to call.
 */
#include <gtest/gtest.h>

#include "combat/hit_rules.h"

namespace tk {
namespace {

// A random source whose next draw from 0 to 11 is `wanted`.
tw::Random sourceDrawing(int wanted) {
  // The probe has spent its first draw, so a new source is built from the same seed; a wanted
  // value outside 0 to 11 would keep the loop running.
  for (std::uint64_t seed = 1;; ++seed) {
    tw::Random probe(seed);
    if (probe.range(0, 11) == wanted) return tw::Random(seed);
  }
}

TEST(HitStatus, PoisonStartedByTheHitAddsAFifthInGreen) {
  auto random = sourceDrawing(0);
  Adventurer e;
  const auto out = applyStatus(random, e, 50, DamageType::poison);
  EXPECT_EQ(out.extra, 10);
  EXPECT_EQ(out.extraColor, kPoisonColor);
  EXPECT_EQ(e.damageStatus, DamageType::poison);
  EXPECT_EQ(e.statusEffectTurnsLeft, 7);
}

TEST(HitStatus, FireRunsThreeHitsThenEnds) {
  auto random = sourceDrawing(2);
  Adventurer e;
  EXPECT_EQ(applyStatus(random, e, 10, DamageType::fire).extra, 4);
  // This hit brings no status of its own: the 4 comes from the fire still held in e.
  EXPECT_EQ(applyStatus(random, e, 10, DamageType::none).extra, 4);
  const auto last = applyStatus(random, e, 10, DamageType::none);
  EXPECT_EQ(last.extra, 4);
  EXPECT_EQ(e.damageStatus, DamageType::none);
  EXPECT_EQ(applyStatus(random, e, 10, DamageType::none).extra, 0);
}

TEST(HitStatus, MissedStartLeavesNoStatus) {
  auto random = sourceDrawing(4);
  Adventurer e;
  EXPECT_EQ(applyStatus(random, e, 50, DamageType::poison).extra, 0);
  EXPECT_EQ(e.damageStatus, DamageType::none);
}

TEST(HitStatus, FreezeSetsTenTurnsWithoutStatusAndOnlyOnce) {
  auto random = sourceDrawing(0);
  Adventurer e;
  const auto out = applyStatus(random, e, 8, DamageType::freeze);
  EXPECT_TRUE(out.freezeStarted);
  EXPECT_EQ(out.extra, 0);
  EXPECT_EQ(e.statusEffectTurnsLeft, 10);
  EXPECT_EQ(e.damageStatus, DamageType::none);
  // Fifty more tries, so that a refusal by mere luck of the draw would show.
  for (int i = 0; i < 50; ++i) ASSERT_FALSE(applyStatus(random, e, 8, DamageType::freeze).freezeStarted);
}

}  // namespace
}  // namespace tk
