#pragma once
// The snapshot of an unfinished run, saved as the board file.
#include <array>
#include <cstdint>

#include "board/game_state.h"
#include "combat/adventurer_record.h"

namespace tk {

struct SavedGameState {
  std::array<std::int32_t, 16> tileValues{};  // in the board's tile order; 0 is an empty cell
  Adventurer currentAdventurer;
  GameState savedState = GameState::Playing;
  std::int32_t accumulatedGold = 0;  // the run's gold, not yet paid out

  bool operator==(const SavedGameState&) const = default;
};

}  // namespace tk
