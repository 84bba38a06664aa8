/*
 * Settles the address the game asks for the time, kept in the engine's TimeServiceAddress
 * extension, and backs the default choice with a server inside the process. connectTimeService
 * fills or clears the address, then adds the script line with a pointer to that server, or null
 * when none runs. The server's clock is a mark: a moment paired with the game time at which it was
 * set. Server threads count on from the mark while a script line may replace it, so a mutex guards
 * the pair.
 */
#include "scenes/time_service_link.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>

#include "app/time_service/time_server.h"
#include "app/time_service/time_source.h"
#include "hub/server_clock.h"
#include "platform/engine.h"
#include "platform/headless/script_commands.h"
#include "platform/log.h"
#include "platform/net/http_address.h"

namespace tk {
namespace {

// The game's own service and the clock it answers with. An engine extension,
// so it stops with the engine, before the frame clock it reads goes away.
class InProcessTimeService {
 public:
  // The server's handler reads this object's members, so the server is stopped before they go.
  ~InProcessTimeService() {
    if (server_) server_->stop();
  }

  // The frame clock is stored first because both setClock and the server's handler read it.
  bool start(const tw::FrameClock& frameClock, InProcessClock clock, std::string& problem) {
    frameClock_ = &frameClock;
    // The parsed result is used unchecked, so headlessStartTime must stay a text that
    // parseTimeAnswer accepts.
    if (clock == InProcessClock::gameTime) setClock(timed::secondsSinceEpoch(*timed::parseTimeAnswer(headlessStartTime)));
    server_ = std::make_unique<timed::TimeServer>([this] { return now(); });
    timed::TimeServerOptions options;
    // Port 0 lets the system pick a free port, so the address is known only after the start,
    // through url().
    options.port = 0;
    options.workerThreads = 2;
    if (server_->start(options, problem)) return true;
    // With the failed server dropped, url() gives an empty string and the destructor has nothing
    // to stop.
    server_.reset();
    return false;
  }

  std::string url() const { return server_ ? server_->url() : std::string(); }

  // From now on the service answers `seconds` (since 1970), running on with game time.
  void setClock(std::int64_t seconds) {
    const double game = frameClock_->timeFromAnyThread();
    std::lock_guard lock(mutex_);
    // All three fields change under one lock; a new moment paired with an old game time would give
    // a wrong answer.
    followsGameTime_ = true;
    secondsAtMark_ = seconds;
    gameSecondsAtMark_ = game;
  }

  // now() and setClock each take the mutex, which is not recursive, so it must not be held around
  // this line. A clock still on system time runs on game time from here on.
  void moveClock(std::int64_t seconds) { setClock(timed::secondsSinceEpoch(now()) + seconds); }

  // Called on the server's threads.
  timed::CivilTime now() const {
    const double game = frameClock_->timeFromAnyThread();
    std::lock_guard lock(mutex_);
    if (!followsGameTime_) return timed::systemUtc()();
    // The tolerance keeps sixty steps of 1/60 s from reading as 0.999... s.
    const auto passed = static_cast<std::int64_t>(std::floor(game - gameSecondsAtMark_ + 1e-6));
    // With 09:00:00 marked at game second 10.0, a request at 12.5 counts 2 whole seconds and
    // answers 09:00:02.
    return timed::civilFromSeconds(secondsAtMark_ + passed);
  }

 private:
  const tw::FrameClock* frameClock_ = nullptr;
  mutable std::mutex mutex_;
  bool followsGameTime_ = false;
  std::int64_t secondsAtMark_ = 0;
  double gameSecondsAtMark_ = 0.0;
  // Declared last so that it is destroyed first, while the clock pointer and mutex its handler
  // uses still exist.
  std::unique_ptr<timed::TimeServer> server_;
};

// "+3d", "-90m", "+45": seconds, or nothing.
std::optional<std::int64_t> readClockStep(const std::string& text) {
  // The sign is required, and the length check also makes amount.back() below valid.
  if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  std::string_view amount = std::string_view(text).substr(1);
  constexpr std::string_view units = "dhms";
  // In the same order as the letters in `units`, since the position found there is the index here.
  constexpr std::int64_t unitSeconds[] = {86400, 3600, 60, 1};
  std::int64_t unit = 1;  // seconds when no unit is written
  if (const auto u = units.find(amount.back()); u != std::string_view::npos) {
    unit = unitSeconds[u];
    amount.remove_suffix(1);
  }
  // A bare unit such as "+d" has no digits left and is refused. Nine digits at most keep stoll and
  // the product in range: 999999999 days is about 8.6e13 seconds. "-90m" becomes 90 * 60, returned
  // as -5400.
  if (amount.empty() || amount.size() > 9 || amount.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const std::int64_t seconds = std::stoll(std::string(amount)) * unit;
  return text[0] == '-' ? -seconds : seconds;
}

void addClockCommand(tw::Engine& engine, const TimeServiceChoice& choice, InProcessTimeService* service) {
  // The handler outlives this call, so it copies the kind; the service pointer relies on the
  // engine keeping the extension.
  engine.extension<tw::ScriptCommands>().add(
      "clock", [kind = choice.kind, service](const std::vector<std::string>& words, std::string& error) {
        if (!service) {
          error = kind == TimeServiceChoice::Kind::off ? "'clock' sets the game's own time service, and this run has none (--time-url off)"
                                                       : "'clock' sets the game's own time service, and this run asks another (--time-url)";
          return false;
        }
        if (words.size() != 1) {
          error = "'clock' takes YYYY-MM-DD/HH:MM:SS or +N[d|h|m|s]";
          return false;
        }
        if (const auto moment = timed::parseTimeAnswer(words[0])) {
          service->setClock(timed::secondsSinceEpoch(*moment));
          return true;
        }
        if (const auto step = readClockStep(words[0])) {
          service->moveClock(*step);
          return true;
        }
        error = "'clock' needs a real date and time YYYY-MM-DD/HH:MM:SS or a step such as +1d, +2h, -30m, +10s";
        return false;
      });
}

}  // namespace

std::optional<TimeServiceChoice> parseTimeServiceChoice(std::string_view text, std::string& problem) {
  if (text == "off") return TimeServiceChoice{TimeServiceChoice::Kind::off, ""};
  // The parse serves only as a check: its result is dropped and the text is kept whole.
  // Kind::inProcess never comes from here, as it is the struct's default.
  if (!tw::parseHttpAddress(text, problem)) return std::nullopt;
  return TimeServiceChoice{TimeServiceChoice::Kind::address, std::string(text)};
}

void connectTimeService(tw::Engine& engine, const TimeServiceChoice& choice, InProcessClock clock) {
  auto& address = engine.extension<TimeServiceAddress>();
  InProcessTimeService* service = nullptr;
  switch (choice.kind) {
    case TimeServiceChoice::Kind::address: address.url = choice.url; break;
    case TimeServiceChoice::Kind::off: address.url.clear(); break;
    case TimeServiceChoice::Kind::inProcess: {
      auto& own = engine.extension<InProcessTimeService>();
      std::string problem;
      if (own.start(engine.clock(), clock, problem)) {
        service = &own;
        // Read only after a successful start, when the port has been chosen.
        address.url = own.url();
      } else {
        tw::log::warning("The game's own time service could not start: " + problem + ".");
        address.url.clear();
      }
      break;
    }
  }
  addClockCommand(engine, choice, service);
}

}  // namespace tk
