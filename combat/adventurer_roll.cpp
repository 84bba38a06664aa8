/*
 * Rolls a new adventurer's numbers and name from the caller's random source. Base values are drawn
 * and grown with the level, and the cut for a stronger player comes last.
 */
#include "combat/adventurer_roll.h"

#include "platform/rounding.h"

namespace tk {

namespace {

// base + rounded(level × fraction × base), the product in single precision in
// that order.
int grown(int base, int level, float fraction) {
  // Base 150 at level 12 with fraction 0.25 adds 450, giving 600.
  const float product = static_cast<float>(level) * fraction * static_cast<float>(base);
  return base + tw::roundHalfEven(product);
}

}  // namespace

void rollEnemyStats(tw::Random& random, Adventurer& e, int level, const AdventurerRollPlayer& player) {
  int h = random.range(128, 200);
  // Added before the growth, so it grows too: a draw of 150 at level 12 becomes 250, then 1000.
  if (level >= 11) h += 100;
  e.hp = grown(h, level, 0.25f);

  e.attackTimer = random.range(5, 10) + player.slowEnemyAmount;

  e.damage = grown(random.range(10, 20), level, 0.15f);

  e.xp = grown(random.range(40, 60), level, 0.12f);
  // The draw above is made even when its result is replaced, so later draws stay in step.
  if (player.expLevel <= 1) e.xp = 110;

  // Gold multiplies as integers first, then takes the tenth.
  const int g = random.range(5, 10);
  // With g = 7 at level 12, a tenth of 84 rounds to 8, giving 15.
  e.gold = g + tw::roundedProduct(level * g, 0.1f);

  if (level < player.expLevel) {
    e.gold = tw::roundedProduct(e.gold, 0.8f);
    e.xp = tw::roundedProduct(e.xp, 0.8f);
  }
  e.maxHP = e.hp;
}

std::string rollEnemyName(tw::Random& random, int level, const std::vector<AdventurerNameParts>& table) {
  if (table.empty()) return "lv" + std::to_string(level);
  const int rows = static_cast<int>(table.size());
  const auto& first = table[static_cast<std::size_t>(random.range(0, rows - 1))].firstName;
  const auto& middle = table[static_cast<std::size_t>(random.range(0, rows - 1))].middleName;
  const auto& last = table[static_cast<std::size_t>(random.range(0, rows - 1))].lastName;
  return "lv" + std::to_string(level) + " " + first + " " + middle + " " + last;
}

}  // namespace tk
