/*
 * Tests the time service from its text format up to the running server. The first tests check that
 * writing, reading and counting in epoch seconds agree on fixed moments, and that a zone's clock
 * differs from UTC by its offset. The server tests then send raw HTTP requests over loopback; the
 * fixture gives its server a fixed clock, so replies can be compared character for character,
 * while the last test reads the real clock and allows a small difference.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "app/time_service/time_server.h"
#include "app/time_service/time_source.h"
#include "app/time_service/time_text.h"
#include "tests/platform/net/test_http.h"

namespace {

using timed::CivilTime;

// The text is 19 characters for each of these years: 999 is padded to 0999, and 12000, which needs
// five digits, becomes the last second of 9999.
TEST(TimeText, WritesFixedWidthFieldsMostSignificantFirst) {
  struct Case {
    CivilTime t;
    const char* text;
  } cases[] = {
      {{2020, 5, 17, 13, 45, 10}, "2020-05-17/13:45:10"},
      {{999, 1, 2, 3, 4, 5}, "0999-01-02/03:04:05"},
      {{2024, 12, 31, 23, 59, 59}, "2024-12-31/23:59:59"},
      {{12000, 1, 1, 0, 0, 0}, "9999-12-31/23:59:59"},
  };
  for (const auto& c : cases) EXPECT_EQ(timed::formatTimeAnswer(c.t), c.text);
}

// The refused texts cover days the month lacks, fields out of range, a field without its leading
// zero, a wrong separator and a trailing space. "+020" has the right width and would pass a number
// reader that accepts signs.
TEST(TimeText, ReadsOnlyARealMomentInTheAnswersForm) {
  EXPECT_EQ(timed::parseTimeAnswer("2020-05-17/13:45:10"), (CivilTime{2020, 5, 17, 13, 45, 10}));
  EXPECT_EQ(timed::parseTimeAnswer("2024-02-29/00:00:00"), (CivilTime{2024, 2, 29, 0, 0, 0}));
  for (const char* bad : {"2023-02-29/00:00:00", "2020-13-01/00:00:00", "2020-00-10/00:00:00", "2020-04-31/00:00:00",
                          "2020-05-17/24:00:00", "2020-05-17/13:60:00", "2020-05-17/13:45:60", "2020-5-17/13:45:10",
                          "2020-05-17 13:45:10", "2020-05-17/13:45:10 ", "+020-05-17/13:45:10", ""})
    EXPECT_FALSE(timed::parseTimeAnswer(bad)) << bad;
}

// Each moment is converted both ways. The case of -1 needs division that rounds down: -1 / 86400
// truncates to day 0, but the right split is day -1 plus 86399 seconds, which is 23:59:59 on 31
// December 1969.
TEST(TimeText, CountsSecondsAcrossLeapDaysAndYearEnds) {
  struct Case {
    CivilTime t;
    std::int64_t seconds;
  } cases[] = {
      {{1970, 1, 1, 0, 0, 0}, 0},
      {{2000, 2, 29, 12, 0, 0}, 951825600},
      {{2020, 5, 17, 13, 45, 10}, 1589723110},
      {{1969, 12, 31, 23, 59, 59}, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(timed::secondsSinceEpoch(c.t), c.seconds) << timed::formatTimeAnswer(c.t);
    EXPECT_EQ(timed::civilFromSeconds(c.seconds), c.t) << c.seconds;
  }
  // A day on from the last of February and of December.
  EXPECT_EQ(timed::civilFromSeconds(timed::secondsSinceEpoch({2024, 2, 28, 9, 0, 0}) + 86400), (CivilTime{2024, 2, 29, 9, 0, 0}));
  EXPECT_EQ(timed::civilFromSeconds(timed::secondsSinceEpoch({2023, 12, 31, 23, 59, 59}) + 1), (CivilTime{2024, 1, 1, 0, 0, 0}));
}

TEST(TimeSource, TheSystemClockInAZoneIsUtcMovedByTheZonesOffset) {
  const char* before = std::getenv("TZ");
  // TZ belongs to the whole process, so it is put back at the end. The value is copied because the
  // pointer from getenv may not survive a later change to the environment.
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  std::string problem;
  const auto tokyo = timed::systemInZone("Asia/Tokyo", problem);
  ASSERT_TRUE(tokyo) << problem;
  const auto utc = timed::systemUtc();
  const auto difference = timed::secondsSinceEpoch((*tokyo)()) - timed::secondsSinceEpoch(utc());
  // Japan keeps no summer time, so nine hours holds on any day of the year. The two seconds allow
  // for the clocks being read one after the other.
  EXPECT_NEAR(static_cast<double>(difference), 9 * 3600.0, 2.0);
  // A name is refused for its form as well: "Europe/../Asia/Tokyo" would lead to a real zone if
  // followed as a path.
  for (const char* bad : {"Nowhere/Land", "../../etc/passwd", "/etc/localtime", "Europe/../Asia/Tokyo", "", "Asia/Tokyo/"}) {
    EXPECT_FALSE(timed::systemInZone(bad, problem)) << bad;
    EXPECT_EQ(problem, "unknown time zone '" + std::string(bad) + "' (use a name such as UTC or Europe/Berlin)");
  }
  // An unset TZ and an empty one mean different things to the C library, so a variable that was
  // absent is removed, not set to "". tzset() then makes the library read it again.
  if (saved) setenv("TZ", saved->c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

// GoogleTest builds a new fixture, and so a new server, for each test. Port 0 lets the system pick
// a free port, which is why requests ask server_.port() for the number after the start.
class TimeServerTest : public ::testing::Test {
 protected:
  TimeServerTest() : server_(timed::fixedTime({2020, 5, 17, 13, 45, 10})) {
    timed::TimeServerOptions options;
    options.port = 0;
    std::string problem;
    EXPECT_TRUE(server_.start(options, problem)) << problem;
  }
  std::string send(const std::string& request) { return tktest::rawExchange(server_.port(), request); }
  static std::string statusLine(const std::string& reply) { return reply.substr(0, reply.find("\r\n")); }

  timed::TimeServer server_;
};

TEST_F(TimeServerTest, AnswersGetWithTheTimeAndHeadWithoutABody) {
  EXPECT_EQ(server_.url(), "http://127.0.0.1:" + std::to_string(server_.port()) + "/timer.php");
  const std::string get = send("GET /timer.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(statusLine(get), "HTTP/1.1 200 OK");
  EXPECT_NE(get.find("Content-Type: text/plain"), std::string::npos);
  // The body starts four characters on, past the blank line that ends the headers. Without that
  // blank line npos + 4 wraps round to 3, and the comparison fails on the leftover header text.
  EXPECT_EQ(get.substr(get.find("\r\n\r\n") + 4), "2020-05-17/13:45:10");
  // A query changes nothing.
  const std::string query = send("GET /timer.php?nocache=1 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(query.substr(query.find("\r\n\r\n") + 4), "2020-05-17/13:45:10");
  const std::string head = send("HEAD /timer.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(statusLine(head), "HTTP/1.1 200 OK");
  // HEAD announces the length GET would send, 10 for the date, 1 for the slash and 8 for the time,
  // while the body stays empty.
  EXPECT_NE(head.find("Content-Length: 19"), std::string::npos);
  EXPECT_EQ(head.substr(head.find("\r\n\r\n") + 4), "");
}

// Paths must match exactly, letter case included. The POST with a 100000-byte body is still
// answered 405, so the method decides there and not the size.
TEST_F(TimeServerTest, RefusesOtherPathsOtherMethodsAndOversizedRequests) {
  struct Case {
    std::string request;
    const char* status;
  } cases[] = {
      {"GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", "HTTP/1.1 404 Not Found"},
      {"GET /timer.php/x HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", "HTTP/1.1 404 Not Found"},
      {"GET /TIMER.PHP HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", "HTTP/1.1 404 Not Found"},
      {"POST /timer.php HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", "HTTP/1.1 405 Method Not Allowed"},
      {"PUT /timer.php HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", "HTTP/1.1 405 Method Not Allowed"},
      {"DELETE /timer.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", "HTTP/1.1 405 Method Not Allowed"},
      {"OPTIONS /timer.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", "HTTP/1.1 405 Method Not Allowed"},
      {"GET /timer.php?" + std::string(10000, 'a') + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
       "HTTP/1.1 414 URI Too Long"},
      {"POST /timer.php HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n" + std::string(100000, 'a'),
       "HTTP/1.1 405 Method Not Allowed"},
      {"NONSENSE\r\n\r\n", "HTTP/1.1 400 Bad Request"},
  };
  for (const auto& c : cases) {
    const std::string reply = send(c.request);
    EXPECT_EQ(statusLine(reply), c.status) << c.request.substr(0, 40);
    if (std::string(c.status).find("405") != std::string::npos) {
      EXPECT_NE(reply.find("Allow: GET, HEAD"), std::string::npos);
    }
  }
  // Still serving after all of that.
  const std::string get = send("GET /timer.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(statusLine(get), "HTTP/1.1 200 OK");
}

TEST_F(TimeServerTest, ASecondServiceCannotTakeATakenPortAndStoppingIsFinal) {
  timed::TimeServer second(timed::systemUtc());
  timed::TimeServerOptions options;
  options.port = server_.port();
  std::string problem;
  EXPECT_FALSE(second.start(options, problem));
  EXPECT_EQ(problem, "cannot listen on 127.0.0.1:" + std::to_string(server_.port()) +
                         " (the port is taken, or that is not an address of this machine)");
  // Stopped twice on purpose: a second call must do no harm.
  server_.stop();
  server_.stop();
  EXPECT_FALSE(server_.running());
  // The freed port may already belong to a service another test started, so
  // what counts is that this service, with its own clock, answers no more.
  EXPECT_EQ(send("GET /timer.php HTTP/1.1\r\nHost: x\r\n\r\n").find("2020-05-17"), std::string::npos);
}

TEST(TimeServer, AnswersFromTheSystemClockInUtcByDefault) {
  timed::TimeServer server(timed::systemUtc());
  timed::TimeServerOptions options;
  options.port = 0;
  std::string problem;
  // ASSERT, not EXPECT, so that no request goes out when the server never started.
  ASSERT_TRUE(server.start(options, problem)) << problem;
  const std::string reply = tktest::rawExchange(server.port(), "GET /timer.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  const auto answered = timed::parseTimeAnswer(reply.substr(reply.find("\r\n\r\n") + 4));
  ASSERT_TRUE(answered) << reply;
  // std::time counts from the epoch in UTC, so a server answering in local time would be off by
  // the zone's whole offset on a machine set to another zone.
  EXPECT_NEAR(static_cast<double>(timed::secondsSinceEpoch(*answered)), static_cast<double>(std::time(nullptr)), 2.0);
}

}  // namespace
