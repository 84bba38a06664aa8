/*
 * Drives the game's in-process time service through script lines and compares what the server
 * clock then holds with exact dates and times. Each service test opens the title scene on a chosen
 * clock, lets frames run so the answer arrives, then reads it back. The last test needs no engine
 * and checks only how the service setting is parsed.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <sstream>
#include <string>

#include "app/time_service/time_text.h"
#include "hub/server_clock.h"
#include "platform/headless/script_runner.h"
#include "scenes/game.h"
#include "scenes/time_service_link.h"
#include "tests/platform/engine_fixture.h"

namespace {

// The game's own service with the clock a script sets, fetched from directly.
class OwnTimeService : public tktest::EngineTest {
 protected:
  void open(tk::InProcessClock clock) {
    tk::registerGame(engine());
    // Connected before the scene loads, because the tests expect a stored date two frames later
    // without asking for a fetch.
    tk::connectTimeService(engine(), tk::TimeServiceChoice{}, clock);
    engine().loadSceneNow("title");
  }
  // A failed ASSERT here returns from this helper only; the calling test carries on.
  void play(const std::string& line) {
    std::string error;
    ASSERT_TRUE(runner_.runLine(line, error)) << line << ": " << error;
  }
  // What a fresh fetch hears, as "YYYY-MM-DD/HH:MM:SS".
  std::string fetched() {
    auto* clock = tk::ServerClock::instance();
    clock->startFetch();
    play("frames 2");
    return clock->currentDate.value_or("?") + "/" + clock->currentTime.value_or("?");
  }

  std::ostringstream out_;
  // Declared after out_, which it is given by reference, so the stream is constructed first and
  // destroyed last.
  tw::ScriptRunner runner_{engine(), out_};
};

TEST_F(OwnTimeService, AHeadlessRunStartsAtAFixedMomentThatRunsWithGameTime) {
  open(tk::InProcessClock::gameTime);
  play("frames 2");
  EXPECT_EQ(tk::ServerClock::instance()->storedDate, 20240101);
  play("wait 90");
  // 09:00:00 plus 90 seconds; the few extra frames add less than a whole second.
  EXPECT_EQ(fetched(), "2024-01-01/09:01:30");
}

TEST_F(OwnTimeService, ClockLinesSetAndMoveTheMomentItAnswers) {
  open(tk::InProcessClock::gameTime);
  play("clock 2020-05-17/13:45:10");
  play("frames 2");
  EXPECT_EQ(tk::ServerClock::instance()->storedDate, 20200517);
  play("wait 60");
  EXPECT_EQ(fetched(), "2020-05-17/13:46:10");
  struct Step {
    const char* line;
    // Each answer builds on the one before. A bare number counts seconds, and 365 days make
    // exactly one year here because 29 February 2020 has already passed.
    const char* answer;
  } steps[] = {
      {"clock +1d", "2020-05-18/13:46:10"}, {"clock +2h", "2020-05-18/15:46:10"}, {"clock -90m", "2020-05-18/14:16:10"},
      {"clock +50s", "2020-05-18/14:17:00"}, {"clock +10", "2020-05-18/14:17:10"}, {"clock +365d", "2021-05-18/14:17:10"},
      {"clock 2020-12-31/23:59:59", "2020-12-31/23:59:59"},
  };
  for (const auto& s : steps) {
    play(s.line);
    EXPECT_EQ(fetched(), s.answer) << s.line;
  }
  // The fetches above took a few frames; a second of game time is a second on the clock.
  play("wait 1");
  EXPECT_EQ(fetched(), "2021-01-01/00:00:00");
  EXPECT_EQ(tk::ServerClock::instance()->storedDate, 20210101);
}

TEST_F(OwnTimeService, APlayedGameAnswersTheSystemClockInUtc) {
  open(tk::InProcessClock::system);
  play("frames 2");
  const auto* clock = tk::ServerClock::instance();
  const auto moment = timed::parseTimeAnswer(*clock->currentDate + "/" + *clock->currentTime);
  ASSERT_TRUE(moment);
  // Both sides are whole seconds read at slightly different moments, hence the tolerance.
  EXPECT_NEAR(static_cast<double>(timed::secondsSinceEpoch(*moment)), static_cast<double>(std::time(nullptr)), 2.0);
}

TEST(TimeServiceChoice, TakesOffOrAWholePlainHttpAddress) {
  std::string problem;
  EXPECT_EQ(tk::parseTimeServiceChoice("off", problem)->kind, tk::TimeServiceChoice::Kind::off);
  const auto named = tk::parseTimeServiceChoice("http://[::1]:8080/timer.php", problem);
  ASSERT_TRUE(named) << problem;
  EXPECT_EQ(named->kind, tk::TimeServiceChoice::Kind::address);
  EXPECT_EQ(named->url, "http://[::1]:8080/timer.php");
  // The match on "off" is case-sensitive, so "OFF" is judged as an address.
  EXPECT_FALSE(tk::parseTimeServiceChoice("OFF", problem));
  EXPECT_EQ(problem, "the address must start with http://");
}

}  // namespace
