/*
 * Sends GET requests through tw::Network to a small local server that can answer, delay, stay
 * silent or be absent, and checks the outcome, status, body and problem text. A request is a
 * handle: get() returns at once, the answer is read once done() is true, and letting go of the
 * handle cuts the request short. Timing is checked as well, because the caller must not be held up
 * while a server is slow and closing must be prompt.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/network.h"
#include "tests/platform/net/test_http.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using tktest::Behaviour;
using tktest::MisbehavingServer;

// Keeps the time spent in get() apart from the whole wait, so a test can tell a call that blocks
// from an answer that is slow.
struct Timed {
  tw::HttpAnswer answer;
  Clock::duration sending;  // how long get() itself took
  Clock::duration total;
};

// Sends one GET and polls for the answer as the game's frames would.
Timed fetch(tw::Network& network, const std::string& url) {
  const auto start = Clock::now();
  tw::HttpGet request = network.get(url);
  const auto sent = Clock::now();
  // The 15 s limit lies well above the slowest answer expected here, 7 s, so reaching it means
  // that the request hangs.
  EXPECT_TRUE(tktest::eventually([&] { return request.done(); }, 15s));
  return {request.answer(), sent - start, Clock::now() - start};
}

TEST(HttpGet, BringsBackTheStatusAndBodyOfAnAnswer) {
  MisbehavingServer server(Behaviour{200, "2020-05-17/13:45:10"});
  tw::Network network;
  const auto got = fetch(network, server.url());
  EXPECT_EQ(got.answer.outcome, tw::HttpOutcome::ok);
  EXPECT_EQ(got.answer.status, 200);
  EXPECT_EQ(got.answer.body, "2020-05-17/13:45:10");
  EXPECT_TRUE(got.answer.problem.empty());
}

TEST(HttpGet, SortsFailuresIntoNetworkAndHttpErrors) {
  struct Case {
    const char* what;
    std::optional<Behaviour> server;  // none: nobody listens
    tw::HttpOutcome outcome;
    // Zero when no answer came at all. An answer that is too long keeps its 200 although it counts
    // as a network error.
    int status;
    const char* problem;
  } cases[] = {
      {"refused", std::nullopt, tw::HttpOutcome::networkError, 0, "could not connect"},
      {"500", Behaviour{500, "oops"}, tw::HttpOutcome::httpError, 500, "the server answered with status 500"},
      {"404", Behaviour{404, ""}, tw::HttpOutcome::httpError, 404, "the server answered with status 404"},
      {"1 KiB", Behaviour{200, std::string(1024, '7')}, tw::HttpOutcome::ok, 200, ""},
      {"1 KiB and a byte", Behaviour{200, std::string(1025, '7')}, tw::HttpOutcome::networkError, 200,
       "the answer is longer than 1024 bytes"},
      {"a megabyte", Behaviour{200, std::string(1 << 20, '7')}, tw::HttpOutcome::networkError, 200,
       "the answer is longer than 1024 bytes"},
  };
  tw::Network network;
  for (const auto& c : cases) {
    std::unique_ptr<MisbehavingServer> server;
    // By default the address points at a port that refuses connections; a case with a server
    // replaces it.
    std::string url = "http://127.0.0.1:" + std::to_string(MisbehavingServer::refusingPort()) + "/timer.php";
    if (c.server) {
      server = std::make_unique<MisbehavingServer>(*c.server);
      url = server->url();
    }
    const auto got = fetch(network, url);
    EXPECT_EQ(got.answer.outcome, c.outcome) << c.what;
    EXPECT_EQ(got.answer.status, c.status) << c.what;
    EXPECT_EQ(got.answer.problem, c.problem) << c.what;
    // A failure brings no body, even where the server sent one, as with the "oops" of status 500.
    if (c.outcome != tw::HttpOutcome::ok) {
      EXPECT_TRUE(got.answer.body.empty()) << c.what;
    }
    // None of these failures may wait for the 5 s read limit, so 2 s is ample.
    EXPECT_LT(got.total, 2s) << c.what;
  }
}

// The two slow cases take the 5 s read limit each; they are separate tests so
// the suite runs them side by side.
void expectTimedOut(const Behaviour& behaviour) {
  MisbehavingServer server(behaviour);
  tw::Network network;
  const auto got = fetch(network, server.url());
  EXPECT_EQ(got.answer.outcome, tw::HttpOutcome::networkError);
  EXPECT_EQ(got.answer.problem, "no answer (the server was silent for 5 s or hung up)");
  EXPECT_LT(got.sending, 50ms) << "the caller must never wait on the network";
  // The lower bound shows that the silence limit was really waited out and the request did not
  // fail early for another reason. Both bounds leave room around 5 s for a busy machine.
  EXPECT_GE(got.total, 4500ms);
  EXPECT_LT(got.total, 7s);
}

TEST(HttpGet, AServerThatNeverAnswersIsANetworkErrorAfterFiveSeconds) {
  Behaviour silent;
  silent.silent = true;
  expectTimedOut(silent);
}

TEST(HttpGet, AnAnswerAfterSixSecondsComesTooLate) {
  Behaviour late{200, "2020-05-17/13:45:10"};
  // One second past the read limit, so even a proper answer arrives after the request has been
  // given up.
  late.delay = 6s;
  expectTimedOut(late);
}

TEST(HttpGet, FailsAtOnceWithoutTouchingTheNetworkWhenOffOrWithoutAnAddress) {
  MisbehavingServer server(Behaviour{200, "2020-05-17/13:45:10"});
  tw::Network network;
  network.setConnectivity(tw::Connectivity::offline);
  {
    const tw::HttpGet request = network.get(server.url());
    // Checked without polling: a request that cannot be sent is done by the time get() returns.
    ASSERT_TRUE(request.done());
    EXPECT_EQ(request.answer().outcome, tw::HttpOutcome::networkError);
    EXPECT_EQ(request.answer().problem, "the network is off");
  }
  network.setConnectivity(tw::Connectivity::online);
  // Each address breaks one rule and must be refused with a reason of its own. The port 99999, for
  // example, is a number but above 65535.
  const struct {
    const char* url;
    const char* problem;
  } addresses[] = {
      {"", "there is no address to ask"},
      {"https://127.0.0.1/timer.php", "the address must start with http://"},
      {"http://user:pw@127.0.0.1/timer.php", "the address must not carry a user name or password"},
      {"http://127.0.0.1:99999/timer.php", "the port must be a number from 1 to 65535"},
      {"http://127.0.0.1:/timer.php", "the port must be a number from 1 to 65535"},
      {"http:///timer.php", "the address has no host"},
      {"http://bad host/timer.php", "the address holds spaces or control characters"},
  };
  for (const auto& c : addresses) {
    const tw::HttpGet request = network.get(c.url);
    ASSERT_TRUE(request.done()) << c.url;
    EXPECT_EQ(request.answer().problem, c.problem) << c.url;
  }
  // Not one connection so far, so the request made while offline did not reach the server.
  EXPECT_EQ(server.connections(), 0);
  // And on again, it reaches the server.
  EXPECT_EQ(fetch(network, server.url()).answer.outcome, tw::HttpOutcome::ok);
}

TEST(HttpGet, WaitingForAnswersReturnsOnceEveryRequestHasOne) {
  Behaviour late{200, "2020-05-17/13:45:10"};
  // Long enough for both requests to be still in flight when they are counted below.
  late.delay = 200ms;
  MisbehavingServer server(late);
  tw::Network network;
  tw::HttpGet first = network.get(server.url());
  tw::HttpGet second = network.get(server.url());
  EXPECT_EQ(network.requestsInFlight(), 2u);
  network.waitForAnswers();
  EXPECT_TRUE(first.done());
  EXPECT_TRUE(second.done());
  EXPECT_EQ(network.requestsInFlight(), 0u);
  EXPECT_EQ(second.answer().body, "2020-05-17/13:45:10");
}

TEST(HttpGet, DroppingARequestCutsItShortAtOnce) {
  Behaviour silent;
  silent.silent = true;
  MisbehavingServer server(silent);
  tw::Network network;
  {
    // Held in an inner scope, so leaving it drops the handle while the server is still silent.
    const tw::HttpGet dropped = network.get(server.url());
    // The server must have the connection before the handle goes, or there would be nothing for it
    // to see hung up.
    ASSERT_TRUE(tktest::eventually([&] { return server.connections() == 1; }, 2s));
  }
  EXPECT_TRUE(tktest::eventually([&] { return server.hungUpOn() == 1; }, 2s)) << "the dropped request still holds its connection";
  EXPECT_TRUE(tktest::eventually([&] { return network.requestsInFlight() == 0; }, 2s));
}

TEST(HttpGet, ClosingTheNetworkWithRequestsInFlightIsPromptAndCutsThemShort) {
  Behaviour silent;
  silent.silent = true;
  MisbehavingServer server(silent);
  // The requests' handles outlive the network here, as they may while the game closes.
  std::vector<tw::HttpGet> requests;
  auto network = std::make_unique<tw::Network>();
  for (int i = 0; i < 10; ++i) requests.push_back(network->get(server.url()));
  ASSERT_TRUE(tktest::eventually([&] { return server.connections() == 10; }, 2s));
  const auto start = Clock::now();
  network.reset();
  // Ten silent requests would each take 5 s to time out; closing must cut them off within the
  // grace period instead.
  EXPECT_LT(Clock::now() - start, tw::Network::exitGrace);
  EXPECT_TRUE(tktest::eventually([&] { return server.hungUpOn() == 10; }, 2s));
  // The handles stay usable after the network is gone, and each reports a finished request, not
  // one that waits forever.
  for (const auto& r : requests) {
    ASSERT_TRUE(r.done());
    EXPECT_EQ(r.answer().problem, "cut short");
  }
}

}  // namespace
