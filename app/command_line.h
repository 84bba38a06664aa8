#pragma once
// What every program of the game does with its command line in the same way:
// a mistake is told on standard error with a pointer to --help and exit status
// 2, and numbers are whole and in range or refused.
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace tk::cli {

inline constexpr int kUsageError = 2;

// Prints "PROGRAM: WHY" and how to get help; returns the status to exit with.
inline int refuse(std::string_view program, std::string_view why) {
  std::cerr << program << ": " << why << "\nTry '" << program << " --help'.\n";
  return kUsageError;
}

// "-" alone is no option: it names standard input where a program takes it.
inline bool looksLikeOption(std::string_view arg) { return arg.size() > 1 && arg.front() == '-'; }

// The message for an argument the program does not take: an unknown option, or
// a word too many.
inline std::string notUnderstood(std::string_view arg) {
  return (looksLikeOption(arg) ? "unknown option '" : "unexpected argument '") + std::string(arg) + "'";
}

// A whole decimal number from lo to hi, or nothing (no sign tricks, no trailing text).
inline std::optional<long long> wholeNumber(std::string_view text, long long lo, long long hi) {
  if (text.empty()) return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(copy.c_str(), &end, 10);
  if (errno != 0 || end != copy.c_str() + copy.size() || copy.front() == '+' || std::isspace(static_cast<unsigned char>(copy.front())))
    return std::nullopt;
  if (v < lo || v > hi) return std::nullopt;
  return v;
}

}  // namespace tk::cli
