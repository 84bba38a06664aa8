#include "hub/server_clock.h"

#include "hub/time_answer.h"
#include "platform/headless/dump_sections.h"
#include "platform/log.h"
#include "platform/net/network.h"

namespace tk {
namespace {

// Counts a fetch for as long as its sequence waits, however it ends.
class CountedFetch {
 public:
  explicit CountedFetch(int& count) : count_(count) { ++count_; }
  ~CountedFetch() { --count_; }
  CountedFetch(const CountedFetch&) = delete;
  CountedFetch& operator=(const CountedFetch&) = delete;

 private:
  int& count_;
};

}  // namespace

void ServerClock::onCreated() { url = engine().extension<TimeServiceAddress>().url; }

void ServerClock::onStarted() { startFetch(); }

void ServerClock::startFetch() { startSequence(getTime()); }

tw::Sequence ServerClock::getTime() {
  tw::log::info("connecting to php");
  const CountedFetch counted(fetchesInFlight_);
  const tw::HttpGet request = tw::Network::of(engine()).get(url);
  const auto answered = [&request] { return request.done(); };
  co_await tw::until(answered);
  takeAnswer(request.answer());
}

void ServerClock::takeAnswer(const tw::HttpAnswer& answer) {
  if (answer.outcome != tw::HttpOutcome::ok) {
    tw::log::warning("Error connecting to server.");
    tw::log::info("The time service gave no answer: " + answer.problem + ".");
    connectionFound = false;
    return;
  }
  // A body of the wrong shape changes nothing at all: half an answer (a new
  // date with the old time) would be worse than none.
  std::string problem;
  const auto read = readTimeAnswer(answer.body, problem);
  if (!read) {
    tw::log::warning("The time service's answer was not understood: " + problem + ".");
    connectionFound = false;
    return;
  }
  tw::log::info("got the php information");
  connectionFound = true;
  timeData = answer.body;
  tw::log::info("The date is : " + read->date);
  tw::log::info("The time is : " + read->time);
  currentDate = read->date;
  currentTime = read->time;
  storedDate = splitDate();
}

int ServerClock::getCurrentDateNow() {
  if (connectionFound) return splitDate();
  startFetch();
  return 0;
}

int ServerClock::splitDate() {
  if (!currentDate) return storedDate;
  std::string problem;
  // Only a date that has already been read whole is ever kept, so this holds.
  if (const auto number = readDateNumber(*currentDate, problem)) storedDate = *number;
  return storedDate;
}

std::string ServerClock::getCurrentTimeNow() {
  startFetch();
  return currentTime.value_or("");
}

void registerServerClockDump(tw::Engine& engine) {
  engine.extension<tw::DumpSections>().add("time", [](tw::Engine&, nlohmann::json& out) {
    const ServerClock* clock = ServerClock::instance();
    if (!clock) {
      out["time"] = nullptr;
      return;
    }
    auto text = [](const std::optional<std::string>& s) { return s ? nlohmann::json(*s) : nlohmann::json(nullptr); };
    out["time"] = {
        {"storedDate", clock->storedDate},
        {"connectionFound", clock->connectionFound},
        {"currentDate", text(clock->currentDate)},
        {"currentTime", text(clock->currentTime)},
        {"fetchesInFlight", clock->fetchesInFlight()},
    };
  });
}

}  // namespace tk
