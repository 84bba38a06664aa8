#pragma once
// Reading the time service's answer. The body is cut at every "/": the first
// piece is the date, the second the time of day, further pieces are ignored.
// The date's first three "-" pieces joined make the date number (2020-05-17 is
// 20200517), which the dungeon timers and the daily reward compare as days.
// An answer of any other shape is refused whole, with the reason, so a broken
// service can never leave half an answer in the clock.
#include <optional>
#include <string>
#include <string_view>

namespace tk {

struct TimeAnswer {
  std::string date;  // as the service wrote it, "2020-05-17"
  std::string time;  // as the service wrote it, "13:45:10"
  int dateNumber = 0;
};

// The answer, or nothing with `problem` saying what was wrong with it.
std::optional<TimeAnswer> readTimeAnswer(std::string_view body, std::string& problem);

// The date number of a date text, or nothing with `problem` said.
std::optional<int> readDateNumber(std::string_view date, std::string& problem);

// "HH:MM:SS" (one or two digits each) as seconds since midnight; nothing when
// it is not a time of day.
std::optional<int> readSecondsOfDay(std::string_view time);

}  // namespace tk
