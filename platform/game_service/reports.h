#pragma once
// What the local game service stores, one report at a time. Each report says
// the state the service has decided on (a profile signed in, an achievement's
// steps and unlock time, a new best score), so storing one twice changes
// nothing and reports of different profiles never mix.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace tw::gameservice {

// Unix time in seconds.
using Seconds = std::int64_t;

struct SignInReport {
  std::string profile;
  Seconds time = 0;
};

struct AchievementReport {
  std::string profile;
  std::string id;
  std::int32_t steps = 0;              // out of stepsToUnlock
  std::optional<Seconds> unlockedAt;  // nothing while it is still locked
};

struct ScoreReport {
  std::string profile;
  std::string board;
  std::int64_t score = 0;
  Seconds time = 0;
};

using Report = std::variant<SignInReport, AchievementReport, ScoreReport>;

// An achievement is unlocked by reaching 100 steps: an unlock is a report of
// full progress, and an increment adds steps towards it.
inline constexpr std::int32_t stepsToUnlock = 100;

}  // namespace tw::gameservice
