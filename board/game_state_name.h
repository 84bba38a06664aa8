#pragma once
// The member name of a GameState, as logs and the headless dump show it.
#include <cstddef>
#include <string_view>

#include "board/game_state.h"

namespace tk {

constexpr std::string_view gameStateName(GameState s) {
  const auto i = static_cast<std::size_t>(s);
  return i < kGameStateNames.size() ? kGameStateNames[i] : std::string_view("Unknown");
}

}  // namespace tk
