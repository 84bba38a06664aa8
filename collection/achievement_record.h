#pragma once
// One of the game's own achievements, saved as an array in the meta file.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tk {

enum class GoalType : std::int32_t { KillXAmount = 0, KillLevel = 1, LevelUp = 2, SpendCoin = 3, SpendGem = 4, EarnCoin = 5, EarnGem = 6 };

inline constexpr std::array<std::string_view, 7> kGoalTypeNames{"KillXAmount", "KillLevel", "LevelUp", "SpendCoin",
                                                                "SpendGem",    "EarnCoin",  "EarnGem"};

constexpr std::string_view enumTypeName(GoalType) { return "GoalType"; }
constexpr std::span<const std::string_view> enumMemberNames(GoalType) { return kGoalTypeNames; }

struct Achievement {
  bool completed = false;
  std::string text;  // a missing text in the file loads as empty
  std::int32_t currentProgress = 0;
  std::int32_t goal = 0;
  std::int32_t rewardCoin = 0;
  std::int32_t rewardGem = 0;
  bool rewarded = false;
  GoalType type = GoalType::KillXAmount;

  bool operator==(const Achievement&) const = default;
};

}  // namespace tk
