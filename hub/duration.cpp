/*
 * Converts between ticks, text, minutes and seconds. Spans are whole 64-bit ticks throughout, and
 * floating point appears only where build minutes come in and where secondsOf hands a value out.
 */
#include "hub/duration.h"

#include <cmath>
#include <cstdio>

#include "hub/time_answer.h"

namespace tk {

namespace {

constexpr std::uint64_t ticksPerSecond = 10'000'000;
constexpr std::uint64_t ticksPerDay = ticksPerSecond * 86'400;
// About thirty years of milliseconds: far beyond any build time, far inside 64 bits of ticks.
constexpr double longestMilliseconds = 1e12;

}  // namespace

std::string formatDuration(Duration span) {
  const std::int64_t ticks = span.count();
  // Negated as unsigned, so even the most negative span has a magnitude.
  const std::uint64_t size = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
  const std::uint64_t days = size / ticksPerDay;
  // These are the seconds of the whole span, days included, so the hours are cut with % 24 below:
  // 93,600 seconds give 26 hours, shown as 02 behind a day count of 1.
  const std::uint64_t seconds = size / ticksPerSecond;
  const std::uint64_t fraction = size % ticksPerSecond;
  char text[64];
  int at = std::snprintf(text, sizeof text, "%s", ticks < 0 ? "-" : "");
  if (days > 0) at += std::snprintf(text + at, sizeof text - static_cast<std::size_t>(at), "%llu.", static_cast<unsigned long long>(days));
  at += std::snprintf(text + at, sizeof text - static_cast<std::size_t>(at), "%02llu:%02llu:%02llu",
                      static_cast<unsigned long long>(seconds / 3600 % 24), static_cast<unsigned long long>(seconds / 60 % 60),
                      static_cast<unsigned long long>(seconds % 60));
  // Padding to seven digits keeps the place value: 5 ms is 50,000 ticks and must read .0050000,
  // not .50000.
  if (fraction > 0)
    std::snprintf(text + at, sizeof text - static_cast<std::size_t>(at), ".%07llu", static_cast<unsigned long long>(fraction));
  return text;
}

Duration minutesToDuration(float minutes) {
  double milliseconds = static_cast<double>(minutes) * 60'000.0;
  // This must come before the limit, because a NaN compares false with everything and would slip
  // past it into llround. Infinities are caught by the limit and keep their sign.
  if (std::isnan(milliseconds)) milliseconds = 0.0;
  if (std::abs(milliseconds) > longestMilliseconds) milliseconds = std::copysign(longestMilliseconds, milliseconds);
  // Halves away from zero, to the millisecond.
  return std::chrono::milliseconds(std::llround(milliseconds));
}

std::optional<Duration> readTimeOfDay(std::string_view text) {
  const auto seconds = readSecondsOfDay(text);
  if (!seconds) return std::nullopt;
  return std::chrono::seconds(*seconds);
}

std::int64_t wholeSeconds(Duration span) { return std::chrono::duration_cast<std::chrono::seconds>(span).count(); }

float secondsOf(Duration span) { return static_cast<float>(std::chrono::duration<double>(span).count()); }

}  // namespace tk
