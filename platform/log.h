#pragma once
// The game's one diagnostic log: three levels, written through spdlog. Tests and
// the headless runner attach listeners to see every line exactly as written.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"

namespace tw::log {

enum class Level { info, warning, error };

std::string_view levelName(Level level);  // "info", "warning", "error"

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(Level level, std::string_view text);

// Whether lines also go to stderr (on by default; the headless runner prints
// lines itself and turns this off).
void setConsoleEcho(bool on);

using Listener = std::function<void(Level, std::string_view)>;

// Receives every line while it lives.
class ListenerScope {
 public:
  explicit ListenerScope(Listener listener);
  ~ListenerScope();
  ListenerScope(const ListenerScope&) = delete;
  ListenerScope& operator=(const ListenerScope&) = delete;

 private:
  Subscription subscription_;
};

struct Line {
  Level level;
  std::string text;
  bool operator==(const Line&) const = default;
};

// Collects the lines written while it lives; what tests use.
class Capture {
 public:
  Capture();
  const std::vector<Line>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  bool contains(Level level, std::string_view text) const;
  std::size_t count(std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  ListenerScope scope_;
};

}  // namespace tw::log
