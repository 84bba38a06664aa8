/*
 * Keeps the two purse labels current through moneyUpdated while enabled, and reads the record once
 * on enabling, so the amounts are right before any change arrives.
 */
#include "hub/purse_display.h"

#include <string>

#include "player/player_state.h"

namespace tk {

void PurseDisplay::onEnabled() {
  money_ = PlayerState::moneyUpdated.subscribe([this](int g, int gm, int, int, int, bool, bool) { show(g, gm); });
  if (const auto* state = PlayerState::instance()) show(state->player.gold, state->player.gems);
}

void PurseDisplay::onDisabled() { money_.reset(); }

void PurseDisplay::show(int goldInHand, int gemsInHand) {
  if (gold) gold->text = std::to_string(goldInHand);
  if (gems) gems->text = std::to_string(gemsInHand);
}

}  // namespace tk
