/*
 * Converts between calendar fields, the fixed-width answer text and a count of seconds. Parsing
 * checks the form first and the ranges after it, while seconds go through a day count with the
 * time of day added or split off. The day arithmetic starts its years in March, so a leap day
 * comes last and one formula covers the month lengths.
 */
#include "app/time_service/time_text.h"

#include <cctype>
#include <cstdio>

namespace timed {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leapYear(y) ? 29 : days[m - 1];
}

// Days since 1970-01-01 of a date, counted in 400-year eras of 146097 days.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  // March counts as month 0 and January as 10. For 1970-01-01 the year is 1969, the era 4, the
  // year of era 369 and the day of year 306, which gives 584388 + 135080 - 719468 = 0.
  const std::int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  // Takes the leap days out before dividing by 365. On the era's last day, 146096, the final term
  // keeps the result at 399 instead of 400.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  d = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yearOfEra + era * 400 + (m <= 2 ? 1 : 0));
}

// A field of exactly `width` digits.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t width) {
  if (at + width > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + width; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string formatTimeAnswer(const CivilTime& t) {
  CivilTime c = t;
  if (c.year > 9999) c = CivilTime{9999, 12, 31, 23, 59, 59};
  // "%04d" would print year -1 as "-001", which parseTimeAnswer refuses.
  if (c.year < 0) c = CivilTime{0, 1, 1, 0, 0, 0};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d/%02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
  return text;
}

std::optional<CivilTime> parseTimeAnswer(std::string_view text) {
  // 0123456789012345678
  // YYYY-MM-DD/HH:MM:SS
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != '/' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  const auto y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
  const auto h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
  if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
  // The month is tested before daysInMonth uses it as an index.
  if (*mo < 1 || *mo > 12 || *d < 1 || *d > daysInMonth(*y, *mo) || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
  return CivilTime{*y, *mo, *d, *h, *mi, *s};
}

std::int64_t secondsSinceEpoch(const CivilTime& t) {
  return daysFromCivil(t.year, t.month, t.day) * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second;
}

CivilTime civilFromSeconds(std::int64_t seconds) {
  std::int64_t days = seconds / kSecondsPerDay;
  std::int64_t rest = seconds % kSecondsPerDay;
  // Division rounds towards zero, so -1 gives day 0 and rest -1; the shift makes that day -1 and
  // rest 86399, which is 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += kSecondsPerDay;
    --days;
  }
  CivilTime t;
  civilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest % 3600 / 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

}  // namespace timed
