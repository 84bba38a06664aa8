#pragma once
// Spans of time as the upgrade timers count them, in ticks of 100 ns: the
// finest step the standard duration form shows. A time of day from the time
// service is the span since midnight, so "10:20:00" and a build time add up
// to the moment a construction ends (which may pass 24 hours).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tk {

using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// The standard form [-][d.]hh:mm:ss[.fffffff]: the days and their point only
// when a day or more is shown (1.02:00:00), a leading minus when negative, and
// seven digits of fraction only when there is a fraction (00:00:19.8000000).
std::string formatDuration(Duration span);

// A build time in minutes, to the nearest millisecond. A value no timer can
// hold (not a number, or centuries) is held to about thirty years.
Duration minutesToDuration(float minutes);

// A time of day as the time service writes it ("10:20:00"); nothing when the
// text is not one (an upgrade never started has none).
std::optional<Duration> readTimeOfDay(std::string_view text);

// Whole seconds, truncated toward zero.
std::int64_t wholeSeconds(Duration span);
// Seconds with their fraction, as a bar's range or value takes them.
float secondsOf(Duration span);

}  // namespace tk
