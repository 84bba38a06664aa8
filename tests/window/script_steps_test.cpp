/*
 * Checks how a script's text is cut into steps of at most one frame's waiting, and how UTF-8 is
 * decoded and encoded. Both parts are plain functions, so no window is opened.
 */
#include "platform/sfml/script_steps.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/sfml/text_layout.h"

namespace {

struct SplitCase {
  const char* line;
  std::size_t steps;
  const char* first;  // what the first step says
};

// Half a second makes 30 steps, so a second counts as 60 frames. A wait of 0 leaves no step at
// all, and a line whose count is unusable stays whole as one step.
TEST(ScriptSteps, WaitsBecomeSingleFramesAndOtherLinesStayWhole) {
  const SplitCase cases[] = {
      {"wait 0.5", 30, "frames 1"},  {"frames 3", 3, "frames 1"}, {"wait 0", 0, ""},
      {"swipe left", 1, "swipe left"}, {"wait soon", 1, "wait soon"}, {"wait 1 2", 1, "wait 1 2"},
      {"frames -2", 1, "frames -2"}, {"wait 1e30", 1, "wait 1e30"}, {"frames 5184001", 1, "frames 5184001"},
      {"wait nan", 1, "wait nan"},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.line);
    const auto steps = tw::sfml::splitScript(in);
    ASSERT_EQ(steps.size(), c.steps) << c.line;
    if (!steps.empty()) {
      EXPECT_EQ(steps.front().text, c.first) << c.line;
    }
  }
}

// Lines count from 1 and the # line is a step too: 1 + 2 + 1 makes four.
TEST(ScriptSteps, StepsKeepTheirLineNumberForMessages) {
  std::istringstream in("# start\nframes 2\nbogus\n");
  const auto steps = tw::sfml::splitScript(in);
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[1].line, 2);
  EXPECT_EQ(steps[3].line, 3);
}

TEST(Utf8, DecodesWhatTheKeyboardSendsAndMarksBrokenBytes) {
  const std::pair<std::string, std::u32string> cases[] = {
      {"Zo\xC3\xAB", U"Zoë"},
      {"\xE2\x82\xAC!", U"€!"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"a\xC3", U"a\uFFFD"},        // cut off at the end
      {"\xE2(x", U"\uFFFD(x"},      // continuation byte missing
      {"\xFFz", U"\uFFFDz"},
  };
  // A broken sequence yields one U+FFFD and the next character survives.
  for (const auto& [bytes, want] : cases) EXPECT_EQ(tw::sfml::decodeUtf8(bytes), want) << bytes;
  for (char32_t cp : {U'A', U'ë', U'€', U'\U0001F600'}) EXPECT_EQ(tw::sfml::decodeUtf8(tw::sfml::encodeUtf8(cp)), std::u32string(1, cp));
}

}  // namespace
