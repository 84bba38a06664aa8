/*
 * Drives the widgets in two ways: buttons through a running engine, with touches fed to its input
 * and a frame stepped after each phase, and the models (bar, label, text input, markup) directly,
 * with no engine at all. The touch tests count clicks through listeners on onClick, so they check
 * the whole path from input through hit testing to the event. The model tests compare exact
 * values, down to the bits of a float and the bytes of a text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "engine_fixture.h"
#include "platform/present/label.h"
#include "platform/present/markup.h"
#include "platform/present/widgets.h"

namespace {

using Widgets = tktest::EngineTest;

// With a parent given, the position is relative to that parent, which the scroll test relies on.
// The object belongs to the engine; callers only borrow the returned button.
tw::Button& makeButton(tw::Engine& e, const char* name, tw::Vec2 at, tw::GameObject* parent = nullptr) {
  auto& o = e.createObject(name, parent);
  o.transform.localPosition = at;
  o.transform.size = {100, 50};
  return o.addComponent<tw::Button>();
}

// The button spans x 150 to 250 and y 175 to 225, so a release at (205, 205) still lands on it and
// one at (600, 600) does not. Each phase gets its own frame so that the press is handled before
// the release arrives.
TEST_F(Widgets, ATapOnAButtonClicksItAndAReleaseElsewhereDoesNot) {
  engine().setScreenSize(720, 1280);
  auto& b = makeButton(engine(), "ok", {200, 200});
  int clicks = 0;
  b.onClick.add([&] { ++clicks; });
  engine().input().setTouch(0, tw::TouchPhase::began, {200, 200});
  frames(1);
  EXPECT_TRUE(b.pressed);
  engine().input().setTouch(0, tw::TouchPhase::ended, {205, 205});
  frames(1);
  EXPECT_EQ(clicks, 1);
  engine().input().setTouch(0, tw::TouchPhase::began, {200, 200});
  frames(1);
  engine().input().setTouch(0, tw::TouchPhase::ended, {600, 600});
  frames(1);
  EXPECT_EQ(clicks, 1);
}

// Both buttons cover the same spot; the one created later lies on top and takes the whole tap, so
// nothing reaches the one below.
TEST_F(Widgets, WhatIsOnTopTakesThePressAndDisabledButtonsDoNothing) {
  engine().setScreenSize(720, 1280);
  auto& under = makeButton(engine(), "under", {200, 200});
  auto& over = makeButton(engine(), "over", {200, 200});
  int u = 0, o = 0;
  under.onClick.add([&] { ++u; });
  const auto id = over.onClick.add([&] { ++o; });
  engine().input().setTouch(0, tw::TouchPhase::began, {200, 200});
  frames(1);
  engine().input().setTouch(0, tw::TouchPhase::ended, {200, 200});
  frames(1);
  EXPECT_EQ(o, 1);
  EXPECT_EQ(u, 0);
  over.onClick.remove(id);
  over.interactable = false;
  // Calling click() directly skips hit testing, so the refusal comes from the button itself.
  EXPECT_FALSE(over.click());
  EXPECT_EQ(o, 1);
}

// With a maximum of 10, 15 is cut to 10 and reported; the second 15 gives 10 again and stays
// silent; -2 is cut to 0 and reported. The listener sees values after clamping, never the raw
// ones.
TEST(BarModel, KeepsItsValueInRangeAndReportsRealChanges) {
  tw::Bar bar;
  std::vector<float> seen;
  bar.onValueChanged.add([&](float v) { seen.push_back(v); });
  bar.setMaxValue(10);
  bar.setValue(15);
  bar.setValue(15);
  bar.setValue(-2);
  EXPECT_EQ(seen, (std::vector<float>{10, 0}));
  bar.setMaxValue(5);
  // Skipping the notification does not skip the clamp: 7 becomes 5.
  bar.setValueWithoutNotify(7);
  EXPECT_EQ(bar.value(), 5);
}

// A bar of whole numbers rounds as std::round does, halves away from zero,
// to the bit: the floats next to a half, -0 and what rounds to it, the last
// floats with a fraction and the first without, and a sweep over the floats.
TEST(BarModel, AWholeNumberBarRoundsToTheBitAsTheLibraryDoes) {
  tw::Bar bar;
  bar.wholeNumbers = true;
  // Opens the range to every finite float, so clamping alters only the infinities and the test
  // measures rounding alone.
  bar.setMinValue(-std::numeric_limits<float>::max());
  bar.setMaxValue(std::numeric_limits<float>::max());
  // Comparing bits tells -0 from 0, which == would call equal.
  const auto bitsOf = [](float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
  };
  const auto check = [&](float v) {
    bar.setValueWithoutNotify(v);
    const float expected = std::round(std::clamp(v, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max()));
    // A NaN never equals itself and may carry different payload bits, so only its being NaN is
    // checked.
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(bar.value())) << v;
    } else {
      EXPECT_EQ(bitsOf(bar.value()), bitsOf(expected)) << v;
    }
  };
  for (const float v : {0.0f, -0.0f, 0.5f, -0.5f, 0.49999997f, -0.49999997f, 0.50000006f, 1.5f, -1.5f, 2.5f, -2.5f,
                        0.3f, -0.3f, 1e-45f, -1e-45f, 8388607.5f, -8388607.5f, 8388608.0f, 16777217.0f, 4194303.5f,
                        2147483647.0f, -2147483648.0f, 3e38f, std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
    check(v);
  // Steps through the bit patterns themselves, about a million of them, so that all exponents,
  // both signs and some NaNs come up. The counter has 64 bits because a 32-bit one would wrap
  // around before reaching the bound and never stop.
  for (std::uint64_t b = 0; b < (std::uint64_t{1} << 32); b += 4099) {
    float v;
    const auto bits = static_cast<std::uint32_t>(b);
    std::memcpy(&v, &bits, sizeof v);
    check(v);
  }
}

// A label's text is written over whatever it held: longer, shorter, as long,
// its own text, and a part of it.
TEST(LabelText, WrittenOverAnyTextItHeldEvenItsOwn) {
  struct Case {
    const char* before;
    const char* written;  // nullptr: the label's own text; "tail": its last three characters
    const char* after;
  };
  const Case cases[] = {
      {"-123", "+45", "+45"}, {"+4", "-1024", "-1024"}, {"-123", "+456", "+456"}, {"", "7", "7"}, {"7", "", ""},
      {"-123", nullptr, "-123"}, {"-12345", "tail", "345"},
  };
  for (const Case& c : cases) {
    tw::Label label;
    label.text = c.before;
    // The first two branches pass a view into the very string being overwritten, so writeText has
    // to cope with a source that its own writing could disturb. For "-12345" the tail is "345".
    if (!c.written)
      tw::writeText(label, label.text);
    else if (std::string_view(c.written) == "tail")
      tw::writeText(label, std::string_view(label.text).substr(label.text.size() - 3));
    else
      tw::writeText(label, c.written);
    EXPECT_EQ(label.text, c.after) << c.before;
  }
}

TEST(TextInputModel, HonoursTheCharacterLimitInCodePoints) {
  tw::TextInput input;
  input.characterLimit = 3;
  // Three code points fit, which here are four bytes, since é takes two. A limit counted in bytes
  // would stop after é.
  input.type("h\xC3\xA9llo");  // héllo
  EXPECT_EQ(input.text, "h\xC3\xA9l");
  // The first call removes l, the second both bytes of é; removing one byte would leave a broken
  // text.
  input.backspace();
  input.backspace();
  EXPECT_EQ(input.text, "h");
  // The newline and the tab are dropped without using up the limit; only the exclamation mark
  // arrives.
  input.type("\n\t!");
  EXPECT_EQ(input.text, "h!");
}

TEST(TextInputModel, TypedBrokenTextArrivesAsReplacementCharacters) {
  tw::TextInput input;
  // The a and the three replacements for the surrogate's bytes fill the limit of four, so the one
  // for C3, the z and the exclamation mark are cut off. The limit therefore counts mended
  // characters.
  input.characterLimit = 4;
  // A lone surrogate as a window system may encode it, then a stray byte.
  input.type("a\xED\xA0\x80\xC3z!");
  EXPECT_EQ(input.text, "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

// Closing the colour while the size is still open ends only the colour: c is red at half size, d
// is plain at half size, and e is back to normal. Each change of style starts a new run, hence six
// runs for six letters.
TEST(Markup, TagsNestInEitherOrderAndNeverShowAsText) {
  auto runs = tw::parseMarkup("a<color=red>b<size=50%>c</color>d</size>e<color=#00FF00>f</color>");
  std::string plain;
  for (auto& r : runs) plain += r.text;
  EXPECT_EQ(plain, "abcdef");
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_TRUE(runs[1].color.has_value());
  EXPECT_FLOAT_EQ(runs[2].sizeFactor, 0.5f);
  EXPECT_TRUE(runs[2].color.has_value());
  EXPECT_FALSE(runs[3].color.has_value());
  EXPECT_FLOAT_EQ(runs[3].sizeFactor, 0.5f);
  EXPECT_FLOAT_EQ(runs[5].color->g, 1.0f);
  // The length counts both angle brackets: "<size=120%>" has 11 characters.
  EXPECT_EQ(tw::markupTagLength("<size=120%>x", 0), 11u);
  EXPECT_EQ(tw::plainText("<notatag>"), "<notatag>");
}

}  // namespace

namespace {

// Hit testing must apply both the view's clipping and its scroll offset. The row's centre is at
// 600 - 250 = 350 at first, outside the visible band, and at 350 + 250 = 600 after scrolling, in
// the middle of it.
TEST_F(Widgets, RowsInsideScrollContentAreHitWhereTheyAreDrawn) {
  engine().setScreenSize(720, 1280);
  auto& view = engine().createObject("view");
  view.transform.localPosition = {360, 600};
  view.transform.size = {400, 200};  // shows y 500..700
  auto& scroll = view.addComponent<tw::ScrollContent>();
  scroll.contentSize = {400, 1000};
  auto& row = makeButton(engine(), "row", {0, -250}, &view);  // at y 350: below the view until scrolled
  int clicks = 0;
  row.onClick.add([&] { ++clicks; });
  auto tapAt = [&](float x, float y) {
    engine().input().setTouch(0, tw::TouchPhase::began, {x, y});
    frames(1);
    engine().input().setTouch(0, tw::TouchPhase::ended, {x, y});
    frames(1);
  };
  tapAt(360, 350);
  EXPECT_EQ(clicks, 0) << "cut off by the view";
  scroll.scroll = {0, 250};  // the row is now drawn at y 600
  tapAt(360, 600);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
