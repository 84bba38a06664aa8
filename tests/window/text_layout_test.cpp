#include "platform/sfml/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using tw::sfml::LaidGlyph;
using tw::sfml::TextLayout;

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!tw::sfml::loadFonts(fonts, error)) GTEST_SKIP() << error;
  }

  TextLayout lay(const std::string& text, tw::Vec2 box, float fontSize, bool bold = true) {
    tw::sfml::TextRequest r;
    r.text = text;
    r.box = box;
    r.fontSize = fontSize;
    r.bold = bold;
    return tw::sfml::layoutText(fonts, r);
  }

  // The baselines of the laid-out letters, one per line, top first: a letter's
  // lower edge sits near its line's baseline, so distinct rows mean lines.
  static std::vector<float> rows(const TextLayout& t) {
    std::vector<float> out;
    for (const auto& g : t.groups)
      for (const LaidGlyph& l : g.fill) {
        const float y = l.p[3].y;  // top edge: letters of a line share their cap height closely
        bool seen = false;
        for (float r : out) seen = seen || std::abs(r - y) < t.lineHeight * 0.5f;
        if (!seen) out.push_back(y);
      }
    return out;
  }

  tw::sfml::FontSet fonts;
};

// The captions of the hub's buttons in the boxes they get, and how many lines
// each must take: a word is never split, however narrow the box.
TEST_F(TextLayoutTest, WordsAreNeverSplitAcrossLines) {
  struct Case {
    std::string text;
    tw::Vec2 box;
    float fontSize;
    std::size_t lines;
  } cases[] = {
      {"Dungeon", {170, 120}, 60, 1},
      {"Minions", {170, 120}, 60, 1},
      {"Incomprehensibilities", {120, 200}, 40, 1},
      {"Daily Reward", {150, 150}, 48, 2},
      {"Go to the dungeon", {250, 200}, 44, 2},
  };
  for (const auto& c : cases) {
    const TextLayout t = lay(c.text, c.box, c.fontSize);
    EXPECT_EQ(rows(t).size(), c.lines) << c.text;
    EXPECT_LE(t.extent.x, c.box.x + 0.01f) << c.text;
    EXPECT_LE(t.extent.y, c.box.y + 0.01f) << c.text;
  }
}

TEST_F(TextLayoutTest, ALongWordShrinksTheFontOnlyAsFarAsItMustAndNoFurther) {
  const TextLayout roomy = lay("Minions", {600, 200}, 60);
  const TextLayout tight = lay("Minions", {170, 200}, 60);
  EXPECT_FLOAT_EQ(roomy.fontSize, 60.0f);
  EXPECT_LT(tight.fontSize, 60.0f);
  // Close to the largest size that fits, not the smallest the loop allows.
  EXPECT_GT(tight.extent.x, 170.0f * 0.85f);
}

TEST_F(TextLayoutTest, TextThatFitsKeepsItsSizeAndWrapsAtSpaces) {
  const TextLayout t = lay("Deep under the hill lies a dungeon", {300, 400}, 30, false);
  EXPECT_FLOAT_EQ(t.fontSize, 30.0f);
  EXPECT_GE(rows(t).size(), 2u);
  EXPECT_LE(t.extent.x, 300.01f);
}

// A line break keeps the spaces after it, so a column of " +12" and " +2"
// starts both lines at the same place; only a wrap drops them.
TEST_F(TextLayoutTest, SpacesAfterALineBreakIndentLikeTheFirstLine) {
  tw::sfml::TextRequest r;
  r.text = " +12\n +2";
  r.box = {200, 200};
  r.fontSize = 30;
  r.align = tw::TextAlign::left;
  const TextLayout t = tw::sfml::layoutText(fonts, r);
  std::vector<std::pair<float, float>> lineStarts;  // (top edge, leftmost letter)
  for (const auto& g : t.groups)
    for (const LaidGlyph& l : g.fill) {
      auto line = std::find_if(lineStarts.begin(), lineStarts.end(),
                               [&](const auto& s) { return std::abs(s.first - l.p[3].y) < t.lineHeight * 0.5f; });
      if (line == lineStarts.end())
        lineStarts.emplace_back(l.p[3].y, l.p[0].x);
      else
        line->second = std::min(line->second, l.p[0].x);
    }
  ASSERT_EQ(lineStarts.size(), 2u);
  EXPECT_NEAR(lineStarts[0].second, lineStarts[1].second, 0.5f);
}

}  // namespace
