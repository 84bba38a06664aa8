#pragma once
// The time service's answer, "YYYY-MM-DD/HH:MM:SS": a calendar date and a time
// of day, every field fixed in width and the most significant first, so that
// the game's date number (the digits of the date) grows with the days.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace timed {

struct CivilTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  bool operator==(const CivilTime&) const = default;
};

// Years 0 to 9999 keep the answer's width fixed; later ones are held at the
// last second of 9999.
std::string formatTimeAnswer(const CivilTime& t);

// Exactly the answer's form with a real date and time of day, or nothing.
std::optional<CivilTime> parseTimeAnswer(std::string_view text);

// Seconds since 1970-01-01 00:00:00 on the proleptic Gregorian calendar, and back.
std::int64_t secondsSinceEpoch(const CivilTime& t);
CivilTime civilFromSeconds(std::int64_t seconds);

}  // namespace timed
