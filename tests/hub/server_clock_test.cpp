/*
 * Drives the hub's clock against a local time service, real or misbehaving, and checks what a
 * fetch leaves behind in its fields, its return values and the log. A test typically starts a
 * server, hands its address to createClock and runs settle, whose first frame sends the fetch and
 * whose second takes the answer in. A good answer replaces the stored date and time and sets
 * connectionFound; a failed one clears that flag and leaves the stored values as they were. Frames
 * must be run for the count of fetches in flight to go down, since answers are taken in there.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "app/time_service/time_server.h"
#include "hub/server_clock.h"
#include "platform/headless/dump_sections.h"
#include "platform/log.h"
#include "platform/net/network.h"
#include "scenes/game.h"
#include "tests/platform/engine_fixture.h"
#include "tests/platform/net/test_http.h"

namespace {

using namespace std::chrono_literals;
using tktest::Behaviour;
using tktest::MisbehavingServer;

// The clock on an object of its own, asking whichever service a test names.
class ServerClockTest : public tktest::EngineTest {
 protected:
  // A real time service on loopback whose moment the test sets.
  void startService(const std::string& moment) {
    setMoment(moment);
    // The lambda reads seconds_ when the service asks for the time, so setMoment changes the
    // answers of a service already running; the atomic lets that happen while the server is at
    // work.
    service_ = std::make_unique<timed::TimeServer>([this] { return timed::civilFromSeconds(seconds_.load()); });
    timed::TimeServerOptions options;
    // Port 0 has the system pick a free port, so tests do not compete for a fixed one;
    // serviceUrl() tells which address came out of it.
    options.port = 0;
    std::string problem;
    ASSERT_TRUE(service_->start(options, problem)) << problem;
  }
  // Takes a moment in the form the service answers, such as 2020-05-17/13:45:10; the parsed result
  // is used directly, so it must be well formed.
  void setMoment(const std::string& moment) { seconds_ = timed::secondsSinceEpoch(*timed::parseTimeAnswer(moment)); }

  tk::ServerClock& createClock(const std::string& url) {
    // The address goes in before the clock is made, because the clock asks for the time in its
    // first frame.
    engine().extension<tk::TimeServiceAddress>().url = url;
    auto& clock = engine().createObject("ServerClock").addComponent<tk::ServerClock>();
    return clock;
  }
  // As the headless runner does: a frame, the network's answers, and the frame that takes them.
  void settle() {
    frames(1);
    tw::Network::of(engine()).waitForAnswers();
    frames(1);
  }
  std::string serviceUrl() const { return service_->url(); }
  static std::string refusedUrl() { return "http://127.0.0.1:" + std::to_string(MisbehavingServer::refusingPort()) + "/timer.php"; }

  std::unique_ptr<timed::TimeServer> service_;
  std::atomic<std::int64_t> seconds_{0};
};

TEST_F(ServerClockTest, ALaunchWithoutAConnectionKeepsTheDateAtZeroAndAsksAgainOnEveryDateRequest) {
  tw::log::Capture log;
  auto& clock = createClock(refusedUrl());
  settle();
  EXPECT_TRUE(log.contains(tw::log::Level::warning, "Error connecting to server."));
  EXPECT_TRUE(log.contains(tw::log::Level::info, "The time service gave no answer: could not connect."));
  EXPECT_FALSE(clock.connectionFound);
  EXPECT_EQ(clock.storedDate, 0);
  EXPECT_FALSE(clock.currentDate);
  EXPECT_EQ(clock.getCurrentTimeNow(), "");
  settle();
  for (int call = 1; call <= 3; ++call) {
    // No frame runs inside the loop, so none of the fetches can complete and the count climbs 1,
    // 2, 3.
    EXPECT_EQ(clock.getCurrentDateNow(), 0);
    EXPECT_EQ(clock.fetchesInFlight(), call);
  }
  settle();
  EXPECT_EQ(clock.fetchesInFlight(), 0);
  // Five: one at the launch, one from getCurrentTimeNow and three from the date requests.
  EXPECT_EQ(log.count("connecting to php"), 5u);
  EXPECT_EQ(log.count("Error connecting to server."), 5u);
  EXPECT_EQ(clock.storedDate, 0);
}

TEST_F(ServerClockTest, AGoodAnswerSetsTheDateNumberAndTheTimeOfDay) {
  startService("2020-05-17/13:45:10");
  tw::log::Capture log;
  auto& clock = createClock(serviceUrl());
  EXPECT_EQ(clock.fetchesInFlight(), 0) << "the first fetch starts with the clock, before the first frame";
  frames(1);
  EXPECT_EQ(clock.fetchesInFlight(), 1);
  tw::Network::of(engine()).waitForAnswers();
  frames(1);
  EXPECT_EQ(clock.fetchesInFlight(), 0);
  EXPECT_TRUE(clock.connectionFound);
  // The number is the date's digits run together: 2020, 05 and 17 give 20200517.
  EXPECT_EQ(clock.storedDate, 20200517);
  EXPECT_EQ(clock.currentDate, "2020-05-17");
  EXPECT_EQ(clock.currentTime, "13:45:10");
  EXPECT_EQ(clock.timeData, "2020-05-17/13:45:10");
  EXPECT_EQ(clock.getCurrentDateNow(), 20200517);
  EXPECT_EQ(clock.fetchesInFlight(), 0) << "a known date needs no fetch";
  const std::vector<tw::log::Line> expected = {
      {tw::log::Level::info, "connecting to php"},
      {tw::log::Level::info, "got the php information"},
      {tw::log::Level::info, "The date is : 2020-05-17"},
      {tw::log::Level::info, "The time is : 13:45:10"},
  };
  EXPECT_EQ(log.lines(), expected);
}

TEST_F(ServerClockTest, ATimeRequestAnswersWithTheLastFetchThatCameBackBeforeIt) {
  startService("2020-05-17/13:45:10");
  auto& clock = createClock(serviceUrl());
  settle();
  setMoment("2020-05-17/13:46:10");
  EXPECT_EQ(clock.getCurrentTimeNow(), "13:45:10") << "the fetch it starts cannot be back yet";
  settle();
  EXPECT_EQ(clock.getCurrentTimeNow(), "13:46:10");
}

TEST_F(ServerClockTest, AFailureAfterASuccessKeepsTheStoredDateButDateRequestsReturnZero) {
  startService("2020-05-17/13:45:10");
  auto& clock = createClock(serviceUrl());
  settle();
  ASSERT_TRUE(clock.connectionFound);
  tw::Network::of(engine()).setConnectivity(tw::Connectivity::offline);
  EXPECT_EQ(clock.getCurrentTimeNow(), "13:45:10");
  settle();
  EXPECT_FALSE(clock.connectionFound);
  EXPECT_EQ(clock.storedDate, 20200517);
  EXPECT_EQ(clock.currentTime, "13:45:10");
  // With connectionFound false the stored 20200517 is held back: the request returns 0 and starts
  // another fetch.
  EXPECT_EQ(clock.getCurrentDateNow(), 0);
  EXPECT_EQ(clock.fetchesInFlight(), 1);
}

TEST_F(ServerClockTest, FetchesInFlightCompleteInTheirOwnOrderAndTheLastToCompleteWins) {
  // The first connection is answered late, the second at once.
  MisbehavingServer server([](int connection) {
    Behaviour b{200, connection == 0 ? "2020-05-17/10:00:00" : "2020-05-18/11:00:00"};
    if (connection == 0) b.delay = 300ms;
    return b;
  });
  auto& clock = createClock(server.url());
  frames(1);
  // The first fetch must have reached the server before the second starts, or the late answer
  // could go to the wrong one.
  ASSERT_TRUE(tktest::eventually([&] { return server.connections() == 1; }));
  clock.startFetch();
  EXPECT_EQ(clock.fetchesInFlight(), 2);
  // Each try runs a frame, because an answer that has arrived is not counted until a frame takes
  // it in.
  ASSERT_TRUE(tktest::eventually([&] {
    frames(1);
    return clock.fetchesInFlight() == 1;
  }));
  EXPECT_EQ(clock.storedDate, 20200518) << "the second fetch came back first";
  ASSERT_TRUE(tktest::eventually([&] {
    frames(1);
    return clock.fetchesInFlight() == 0;
  }));
  // The fetch begun first ends last and overwrites the later date, 20200518, with its own.
  EXPECT_EQ(clock.storedDate, 20200517);
  EXPECT_EQ(clock.currentTime, "10:00:00");
}

TEST_F(ServerClockTest, AnAnswerOfTheWrongShapeChangesNothingAndSaysWhatWasWrong) {
  // The size limit is that of a 32-bit int: 2147-48-3648 joins to 2147483648, one above its
  // maximum of 2147483647. The warnings quote the answer with a newline shown as a question mark,
  // and a time of sixty characters cut to forty and three dots.
  struct Case {
    std::string body;
    std::string warning;
  } cases[] = {
      {"2020-05-17", "the answer '2020-05-17' has no \"/\" between a date and a time"},
      {"", "the answer '' has no \"/\" between a date and a time"},
      {"2020-05/13:45:10", "the date '2020-05' is not year-month-day"},
      {"2020-0x-17/13:45:10", "the date '2020-0x-17' is not a number"},
      {"2020--17/13:45:10", "the date '2020--17' is not a number"},
      {" 2020-05-17/13:45:10", "the date ' 2020-05-17' is not a number"},
      {"99999-99-999/13:45:10", "the date '99999-99-999' is too large a number"},
      {"2147-48-3648/13:45:10", "the date '2147-48-3648' is too large a number"},
      {"2020-05-17/13:45", "the time '13:45' is not hours:minutes:seconds"},
      {"2020-05-17/25:00:00", "the time '25:00:00' is not hours:minutes:seconds"},
      {"2020-05-17/13:45:10\n", "the time '13:45:10?' is not hours:minutes:seconds"},
      {"2020-05-17/" + std::string(60, 'x'), "the time '" + std::string(40, 'x') + "...' is not hours:minutes:seconds"},
  };
  for (const auto& c : cases) {
    int connection = 0;
    // The first connection gets a good answer and later ones the case's body, so there are stored
    // values for the bad answer to leave alone.
    MisbehavingServer server([&](int) { return Behaviour{200, connection++ == 0 ? "2020-05-17/13:45:10" : c.body}; });
    auto& clock = createClock(server.url());
    settle();
    ASSERT_TRUE(clock.connectionFound);
    // Capturing starts after the good fetch, whose own success line would otherwise fail the check
    // below.
    tw::log::Capture log;
    clock.startFetch();
    settle();
    EXPECT_TRUE(log.contains(tw::log::Level::warning, "The time service's answer was not understood: " + c.warning + "."))
        << c.body << "\n" << (log.lines().empty() ? "" : log.lines().back().text);
    EXPECT_FALSE(log.contains("got the php information")) << c.body;
    EXPECT_FALSE(clock.connectionFound) << c.body;
    EXPECT_EQ(clock.storedDate, 20200517) << c.body;
    EXPECT_EQ(clock.currentDate, "2020-05-17") << c.body;
    EXPECT_EQ(clock.currentTime, "13:45:10") << c.body;
    EXPECT_EQ(clock.timeData, "2020-05-17/13:45:10") << c.body;
    // A second clock beside a living one removes itself, so this one has to be gone before the
    // next case makes its own.
    engine().destroy(clock.gameObject());
    frames(1);
  }
}

TEST_F(ServerClockTest, FurtherPiecesAfterTheTimeAreIgnored) {
  MisbehavingServer server(Behaviour{200, "2020-05-17/13:45:10/Europe/Berlin"});
  auto& clock = createClock(server.url());
  settle();
  EXPECT_TRUE(clock.connectionFound);
  EXPECT_EQ(clock.storedDate, 20200517);
  EXPECT_EQ(clock.currentTime, "13:45:10");
  EXPECT_EQ(clock.timeData, "2020-05-17/13:45:10/Europe/Berlin");
}

TEST_F(ServerClockTest, ErrorStatusesAndOversizedAnswersAreFailedFetches) {
  // Both bodies begin with a well-formed moment, so it is the status or the length that fails
  // them: 19 characters and 2000 spaces make 2019 bytes, over the limit of 1024.
  struct Case {
    Behaviour behaviour;
    const char* detail;
  } cases[] = {
      {Behaviour{500, "2020-05-17/13:45:10"}, "The time service gave no answer: the server answered with status 500."},
      {Behaviour{200, "2020-05-17/13:45:10" + std::string(2000, ' ')},
       "The time service gave no answer: the answer is longer than 1024 bytes."},
  };
  for (const auto& c : cases) {
    MisbehavingServer server(c.behaviour);
    tw::log::Capture log;
    auto& clock = createClock(server.url());
    settle();
    EXPECT_TRUE(log.contains(tw::log::Level::warning, "Error connecting to server.")) << c.detail;
    EXPECT_TRUE(log.contains(tw::log::Level::info, c.detail));
    EXPECT_FALSE(clock.connectionFound);
    EXPECT_EQ(clock.storedDate, 0);
    engine().destroy(clock.gameObject());
    frames(1);
  }
}

TEST_F(ServerClockTest, ClosingTheGameWithTenFetchesInFlightIsPrompt) {
  Behaviour silent;
  silent.silent = true;
  MisbehavingServer server(silent);
  auto& clock = createClock(server.url());
  frames(1);
  // Nine more requests join the clock's own first fetch, and the wait below makes sure that ten
  // connections are open before the engine goes.
  for (int i = 0; i < 9; ++i) clock.getCurrentTimeNow();
  ASSERT_TRUE(tktest::eventually([&] { return server.connections() == 10; }));
  const auto start = std::chrono::steady_clock::now();
  // Destroys the clock along with the engine, so the reference must not be used after this.
  engine_.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, tw::Network::exitGrace);
  EXPECT_TRUE(tktest::eventually([&] { return server.hungUpOn() == 10; }, 2s));
}

TEST_F(ServerClockTest, OneClockIsKeptAcrossScenesAndShowsInTheDump) {
  startService("2020-05-17/13:45:10");
  engine().extension<tk::TimeServiceAddress>().url = serviceUrl();
  tk::registerGame(engine());
  tw::log::Capture log;
  engine().loadSceneNow("title");
  tk::ServerClock* first = tk::ServerClock::instance();
  ASSERT_NE(first, nullptr);
  settle();
  engine().loadSceneNow("warRoom");
  settle();
  engine().loadSceneNow("board");
  settle();
  EXPECT_EQ(tk::ServerClock::instance(), first);
  EXPECT_EQ(engine().findObjectsOfType<tk::ServerClock>().size(), 1u);
  // The clock's own fetch and the one the hub's daily reward asks for its
  // fresh date: a copy that removes itself does not fetch.
  EXPECT_EQ(log.count("connecting to php"), 2u);
  // Leaves one fetch in flight for the dump to report, as no frame runs in between.
  first->getCurrentTimeNow();
  const auto dump = engine().extension<tw::DumpSections>().dump(engine());
  EXPECT_EQ(dump["time"], (nlohmann::json{{"storedDate", 20200517},
                                          {"connectionFound", true},
                                          {"currentDate", "2020-05-17"},
                                          {"currentTime", "13:45:10"},
                                          {"fetchesInFlight", 1}}));
}

}  // namespace
