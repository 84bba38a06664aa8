/*
 * Passes each line to the console through spdlog, if echo is on, and then to the subscribed
 * listeners. One process-wide Registry holds the listeners, the echo switch and the console
 * logger; info(), warning() and error() only choose the level for write(). ListenerScope and
 * Capture subscribe to that same registry, so they hear lines even with echo off.
 */
#include "platform/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace tw::log {
namespace {

struct Registry {
  // An event: a line reaches the listeners in place, without copying them,
  // and a listener may still add or remove listeners while it hears one.
  Event<void(Level, std::string_view)> listeners;
  bool echo = true;
  std::shared_ptr<spdlog::logger> console;

  spdlog::logger& logger() {
    if (!console) {
      console = std::make_shared<spdlog::logger>("tallowick", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
      console->set_pattern("[%l] %v");
      console->set_level(spdlog::level::info);
    }
    return *console;
  }
};

Registry& registry() {
  // Built on first use, so logging works even from the constructor of another static object.
  static Registry r;
  return r;
}

spdlog::level::level_enum toSpd(Level level) {
  switch (level) {
    case Level::info: return spdlog::level::info;
    case Level::warning: return spdlog::level::warn;
    case Level::error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

std::string_view levelName(Level level) {
  switch (level) {
    case Level::info: return "info";
    case Level::warning: return "warning";
    case Level::error: return "error";
  }
  return "info";
}

void write(Level level, std::string_view text) {
  auto& r = registry();
  // The text goes in as an argument, not as the format, so braces in it are printed as they are.
  if (r.echo) r.logger().log(toSpd(level), "{}", text);
  r.listeners.raise(level, text);
}

void info(std::string_view text) { write(Level::info, text); }
void warning(std::string_view text) { write(Level::warning, text); }
void error(std::string_view text) { write(Level::error, text); }

void setConsoleEcho(bool on) { registry().echo = on; }

ListenerScope::ListenerScope(Listener listener) : subscription_(registry().listeners.subscribe(std::move(listener))) {}

ListenerScope::~ListenerScope() = default;

// The text is copied because the view need not outlive the call. `scope_` is declared after
// `lines_`, so it is destroyed first and no line reaches a dead vector.
Capture::Capture() : scope_([this](Level level, std::string_view text) { lines_.push_back({level, std::string(text)}); }) {}

bool Capture::contains(std::string_view text) const {
  // Compares the whole line; a part of it does not match.
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; });
}

bool Capture::contains(Level level, std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level && l.text == text; });
}

std::size_t Capture::count(std::string_view text) const {
  return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

}  // namespace tw::log
