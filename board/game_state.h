#pragma once
// The board's state. Only Playing lets input through; the value is also kept in
// the board snapshot.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tk {

enum class GameState : std::int32_t { Playing = 0, GameOver = 1, WaitingForMoveToEnd = 2, Paused = 3 };

inline constexpr std::array<std::string_view, 4> kGameStateNames{"Playing", "GameOver", "WaitingForMoveToEnd", "Paused"};

constexpr std::string_view enumTypeName(GameState) { return "GameState"; }
constexpr std::span<const std::string_view> enumMemberNames(GameState) { return kGameStateNames; }

}  // namespace tk
