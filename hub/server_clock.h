#pragma once
// The clock the game's timers run on: the date and time of day of the time
// service, never the device's. It fetches the service's answer, keeps the last
// good date and time, and offers the date as a number for day comparisons and
// the time as text for the construction timers. One instance serves the whole
// application and outlives scene changes; everyone reaches it through
// `ServerClock::instance()`.
//
// Fetches are timed sequences: each one asks the service and resumes on a
// later frame when the answer is in, so several may be in flight at once and
// each completed one writes its answer in the order they complete. A caller
// that wants to wait for one does `co_await clock.getTime()`.
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/sequence.h"
#include "platform/shared_instance.h"

namespace tw {
struct HttpAnswer;
}

namespace tk {

// Where the time service is, set before the first scene loads (by the
// program's options, or by a test). Empty: there is none, and every fetch
// fails as if there were no connection.
struct TimeServiceAddress {
  std::string url;
};

class ServerClock : public tw::Shared<ServerClock, tw::Sharing::keptFirst> {
 public:
  std::string url;                         // the service's whole address, taken when the clock is created
  std::string timeData;                    // the whole body of the last good answer
  std::optional<std::string> currentTime;  // its time of day, "13:45:10"; none before the first good answer
  std::optional<std::string> currentDate;  // its date, "2020-05-17"; none before the first good answer
  int storedDate = 0;                      // its date number, 20200517; 0 before the first good answer
  bool connectionFound = false;            // the most recently completed fetch was good

  // One fetch: asks the service and waits for its answer.
  tw::Sequence getTime();
  // Starts a fetch of this clock's own; it runs on without the caller.
  void startFetch();

  // The date number while the last fetch was good; otherwise starts a fetch
  // and returns 0 (that fetch cannot be back before the call returns).
  int getCurrentDateNow();
  // Reads `currentDate` into `storedDate` and returns it.
  int splitDate();
  // Starts a fetch and returns the time of the last good one (empty before
  // any); the new fetch refreshes it for the next caller.
  std::string getCurrentTimeNow();

  // Fetches that have asked and not yet taken their answer.
  int fetchesInFlight() const { return fetchesInFlight_; }

 protected:
  void onCreated() override;
  void onStarted() override;

 private:
  void takeAnswer(const tw::HttpAnswer& answer);
  int fetchesInFlight_ = 0;
};

// Adds the "time" section to the headless dump.
void registerServerClockDump(tw::Engine& engine);

}  // namespace tk
