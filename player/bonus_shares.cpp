/*
 * Subtracts the minion's loan field by field, never below 0: 15 less 20 gives 0.
 */
#include "player/bonus_shares.h"

#include <algorithm>

namespace tk {

BonusShare dayShare(const Player& player, const BonusShare& minionLoan) {
  return {std::max(0, player.bonusHP - minionLoan.hp), std::max(0, player.bonusMP - minionLoan.mp),
          std::max(0, player.bonusDMG - minionLoan.dmg)};
}

}  // namespace tk
