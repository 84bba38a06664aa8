/*
 * Checks that log listeners can be added and removed from inside a listener while a line is being
 * handed out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"

namespace {

TEST(Log, ListenersMayComeAndGoWhileALineIsHeard) {
  tw::log::setConsoleEcho(false);
  std::vector<std::string> heard;
  std::unique_ptr<tw::log::ListenerScope> late, second;
  tw::log::ListenerScope first([&](tw::log::Level, std::string_view text) {
    heard.push_back("first " + std::string(text));
    if (text == "one") {
      second.reset();  // not yet called for this line: it must not be now
      late = std::make_unique<tw::log::ListenerScope>(
          [&](tw::log::Level, std::string_view t) { heard.push_back("late " + std::string(t)); });
    }
  });
  second = std::make_unique<tw::log::ListenerScope>(
      [&](tw::log::Level, std::string_view t) { heard.push_back("second " + std::string(t)); });
  tw::log::info("one");
  tw::log::info("two");
  // The listener added during "one" hears only "two", and the one removed during "one" hears
  // neither, although it was registered when that line was logged.
  EXPECT_EQ(heard, (std::vector<std::string>{"first one", "first two", "late two"}));
  tw::log::setConsoleEcho(true);
}

}  // namespace
