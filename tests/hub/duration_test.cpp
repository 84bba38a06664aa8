// The one form every upgrade timer shows.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "hub/duration.h"

namespace {

using namespace std::chrono_literals;
using tk::Duration;

// Checks how a span is written and how minutes and times of day are read. Spans count ticks of 100
// nanoseconds, so Duration(1) shows as seven decimals ending in 1, and the cases run to both ends
// of the range.
struct FormCase {
  Duration span;
  const char* shown;
};

TEST(DurationForm, ShowsDaysOnlyWhenThereAreAndFractionsOnlyWhenThereAre) {
  const FormCase cases[] = {
      {0s, "00:00:00"},
      {9min + 59s, "00:09:59"},
      {23h + 59min + 59s, "23:59:59"},
      {24h, "1.00:00:00"},
      {26h, "1.02:00:00"},
      {24h * 12 + 3h + 4min + 5s, "12.03:04:05"},
      {-1s, "-00:00:01"},
      {-(26h + 30min), "-1.02:30:00"},
      {19800ms, "00:00:19.8000000"},
      {Duration(1), "00:00:00.0000001"},
      {-Duration(15'000'001), "-00:00:01.5000001"},
      {Duration(std::numeric_limits<std::int64_t>::max()), "10675199.02:48:05.4775807"},
      {Duration(std::numeric_limits<std::int64_t>::min()), "-10675199.02:48:05.4775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(tk::formatDuration(c.span), c.shown) << c.shown;
}

// The float is rounded to whole milliseconds: 0.33 minutes are 19.8 seconds, so exactly 19800,
// without the float's own error.
TEST(DurationForm, ReadsBuildTimesToTheMillisecond) {
  const struct {
    float minutes;
    Duration span;
  } cases[] = {
      {30.0f, 30min}, {1.5f, 90s}, {0.33f, 19800ms}, {0.0f, 0s}, {-2.0f, -2min},
      // Beyond any timer, or no number at all: held, never undefined.
      {std::numeric_limits<float>::infinity(), std::chrono::milliseconds(1'000'000'000'000)},
      {std::numeric_limits<float>::quiet_NaN(), 0s},
  };
  for (const auto& c : cases) EXPECT_EQ(tk::minutesToDuration(c.minutes), c.span) << c.minutes;
}

TEST(DurationForm, ReadsTimesOfDayAndNothingElse) {
  EXPECT_EQ(tk::readTimeOfDay("10:20:00"), Duration(10h + 20min));
  EXPECT_EQ(tk::readTimeOfDay("0:0:5"), Duration(5s));
  // A time of day needs all three parts and must stay under 24 hours, so 24:00:00 is refused
  // although it is a valid span.
  for (const char* bad : {"", "10:20", "24:00:00", "1.02:00:00", "ten:00:00"}) EXPECT_FALSE(tk::readTimeOfDay(bad)) << bad;
}

}  // namespace
