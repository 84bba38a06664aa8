#pragma once
// How the game reaches its time service: one the player names (a service
// shared by several players), none at all, or by default the game's own, run
// inside the process on a free loopback port so the upgrade timers and the
// daily reward work out of the box. Also the script line that sets the
// game's own service's clock:
//
//   clock YYYY-MM-DD/HH:MM:SS   answer that moment from now on, running with game time
//   clock +N[d|h|m|s]           move it on (or back, with -N); seconds without a unit
#include <optional>
#include <string>
#include <string_view>

namespace tw {
class Engine;
}

namespace tk {

struct TimeServiceChoice {
  enum class Kind { inProcess, address, off };
  Kind kind = Kind::inProcess;
  std::string url;  // the whole address, for Kind::address
};

// "off" or a whole http:// address; nothing, with `problem` said, otherwise.
std::optional<TimeServiceChoice> parseTimeServiceChoice(std::string_view text, std::string& problem);

// Where the game's own service takes its time before a script's `clock` line:
// the system clock (a played game), or a fixed first moment that then runs
// with game time, so a headless run repeats exactly.
enum class InProcessClock { system, gameTime };

// The moment a headless run's own service starts at.
inline constexpr const char* headlessStartTime = "2024-01-01/09:00:00";

// Points the game at its time service, starting the game's own when that is
// the choice (it stops with the engine), and adds the `clock` script line.
// Call before the first scene loads. When the game's own service cannot
// start, a warning says so and the game runs without one.
void connectTimeService(tw::Engine& engine, const TimeServiceChoice& choice, InProcessClock clock);

}  // namespace tk
