/*
 * Turns the text of a time answer into a date, a time of day and a date number, or refuses it.
 * `readTimeAnswer` cuts the body and has `readDateNumber` and `readSecondsOfDay` check the first
 * two pieces, which they cut again at their own separators. Nothing is kept between calls, and
 * `problem` is written only when a date or a whole answer is refused.
 */
#include "hub/time_answer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <vector>

namespace tk {
namespace {

// The loop goes one step past the end to close the last piece, so even an empty text gives one
// empty piece and `pieces[0]` exists. The pieces are views into `text` and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == separator) {
      pieces.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  return pieces;
}

bool allDigits(std::string_view s) {
  // `all_of` is true for an empty range, so emptiness is tested apart. The cast matters because
  // `isdigit` is undefined for negative values.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A piece of an answer fit for a log line: short, and nothing unprintable.
std::string quoted(std::string_view text) {
  constexpr std::size_t longest = 40;
  std::string out = "'";
  for (std::size_t i = 0; i < text.size() && i < longest; ++i) out += text[i] >= ' ' && text[i] < 127 ? text[i] : '?';
  if (text.size() > longest) out += "...";
  return out + "'";
}

}  // namespace

std::optional<int> readDateNumber(std::string_view date, std::string& problem) {
  const auto pieces = split(date, '-');
  if (pieces.size() < 3) {
    problem = "the date " + quoted(date) + " is not year-month-day";
    return std::nullopt;
  }
  // Each of the three is a number of its own: an empty month would join into
  // a shorter number that sorts before every real day.
  if (!allDigits(pieces[0]) || !allDigits(pieces[1]) || !allDigits(pieces[2])) {
    problem = "the date " + quoted(date) + " is not a number";
    return std::nullopt;
  }
  const std::string joined = std::string(pieces[0]) + std::string(pieces[1]) + std::string(pieces[2]);
  std::int64_t value = 0;
  for (char c : joined) {
    value = value * 10 + (c - '0');
    // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
    if (value > std::numeric_limits<std::int32_t>::max()) {
      problem = "the date " + quoted(date) + " is too large a number";
      return std::nullopt;
    }
  }
  return static_cast<int>(value);
}

std::optional<int> readSecondsOfDay(std::string_view time) {
  const auto pieces = split(time, ':');
  if (pieces.size() != 3) return std::nullopt;
  int fields[3] = {};
  for (int i = 0; i < 3; ++i) {
    // The limit of two digits also keeps `stoi` from throwing on a huge number.
    if (!allDigits(pieces[i]) || pieces[i].size() > 2) return std::nullopt;
    fields[i] = std::stoi(std::string(pieces[i]));
  }
  if (fields[0] > 23 || fields[1] > 59 || fields[2] > 59) return std::nullopt;
  // 13:45:10 gives 46800 + 2700 + 10 = 49510.
  return fields[0] * 3600 + fields[1] * 60 + fields[2];
}

std::optional<TimeAnswer> readTimeAnswer(std::string_view body, std::string& problem) {
  const auto pieces = split(body, '/');
  if (pieces.size() < 2) {
    problem = "the answer " + quoted(body) + " has no \"/\" between a date and a time";
    return std::nullopt;
  }
  const auto number = readDateNumber(pieces[0], problem);
  if (!number) return std::nullopt;
  if (!readSecondsOfDay(pieces[1])) {
    problem = "the time " + quoted(pieces[1]) + " is not hours:minutes:seconds";
    return std::nullopt;
  }
  return TimeAnswer{std::string(pieces[0]), std::string(pieces[1]), *number};
}

}  // namespace tk
