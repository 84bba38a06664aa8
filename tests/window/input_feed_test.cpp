/*
 * Checks how window events become the touches, keys and text a game reads. Each test hands made-up
 * SFML events to the feed, then calls beginFrame, which turns what has gathered into the state of
 * one frame in the input. The feed and the input live through a whole test, so a later beginFrame
 * shows what carries over from the frame before.
 */
#include "platform/sfml/input_feed.h"

#include <gtest/gtest.h>

namespace {

constexpr unsigned windowHeight = 1000;

// Any type but MouseMoved fills the button member, always as the left button, so pass only moves,
// presses and releases. The event is a union: the member filled must be the one its type names.
sf::Event mouse(sf::Event::EventType type, int x, int y) {
  sf::Event e;
  e.type = type;
  if (type == sf::Event::MouseMoved) {
    e.mouseMove = {x, y};
  } else {
    e.mouseButton = {sf::Mouse::Left, x, y};
  }
  return e;
}

sf::Event key(sf::Event::EventType type, sf::Keyboard::Key code) {
  sf::Event e;
  e.type = type;
  e.key = {code, false, false, false, false};
  return e;
}

sf::Event text(sf::Uint32 unicode) {
  sf::Event e;
  e.type = sf::Event::TextEntered;
  e.text = {unicode};
  return e;
}

class InputFeedTest : public ::testing::Test {
 protected:
  void send(const sf::Event& e) { feed.handle(e, windowHeight); }
  const tw::Touch& finger() {
    EXPECT_EQ(input.touchCount(), 1);
    return input.touch(0);
  }
  tw::sfml::InputFeed feed;
  tw::Input input;
};

// Press and release arrive before the same beginFrame, yet the release is held back one frame;
// otherwise a game that looks once a frame would miss the press. The third frame drops the ended
// touch.
TEST_F(InputFeedTest, AClickWithinOneFrameStillShowsItsPressFirst) {
  send(mouse(sf::Event::MouseButtonPressed, 100, 200));
  send(mouse(sf::Event::MouseButtonReleased, 100, 200));
  feed.beginFrame(input);
  EXPECT_EQ(finger().phase, tw::TouchPhase::began);
  EXPECT_TRUE(input.primaryDown());
  feed.beginFrame(input);
  EXPECT_EQ(finger().phase, tw::TouchPhase::ended);
  EXPECT_TRUE(input.primaryUp());
  feed.beginFrame(input);
  EXPECT_EQ(input.touchCount(), 0);
}

// SFML counts y down from the top, so y 0 in a window 1000 high becomes 1000.
TEST_F(InputFeedTest, PositionsHaveTheOriginAtTheBottomLeft) {
  send(mouse(sf::Event::MouseButtonPressed, 30, 0));
  feed.beginFrame(input);
  EXPECT_EQ(finger().position, (tw::Vec2{30, 1000}));
}

// The distance runs from the last frame's position, not from the last event: from (0, 100) to (50,
// 200) gives (50, 100), and the stop at x 10 leaves no trace.
TEST_F(InputFeedTest, MovesOfOneFrameMergeIntoOneWithTheWholeDistance) {
  send(mouse(sf::Event::MouseButtonPressed, 0, 900));
  feed.beginFrame(input);
  send(mouse(sf::Event::MouseMoved, 10, 900));
  send(mouse(sf::Event::MouseMoved, 50, 800));
  feed.beginFrame(input);
  EXPECT_EQ(finger().phase, tw::TouchPhase::moved);
  EXPECT_EQ(finger().position, (tw::Vec2{50, 200}));
  EXPECT_EQ(finger().deltaPosition, (tw::Vec2{50, 100}));
}

TEST_F(InputFeedTest, MovingWithoutTheButtonIsNoTouch) {
  send(mouse(sf::Event::MouseMoved, 10, 10));
  feed.beginFrame(input);
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputFeedTest, LosingFocusCancelsAHeldFinger) {
  send(mouse(sf::Event::MouseButtonPressed, 5, 5));
  feed.beginFrame(input);
  feed.cancelPointer();
  send(mouse(sf::Event::MouseButtonReleased, 5, 5));  // arrives after the focus is gone: no second end
  feed.beginFrame(input);
  EXPECT_EQ(finger().phase, tw::TouchPhase::cancelled);
  EXPECT_FALSE(input.primaryUp());
  feed.beginFrame(input);
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputFeedTest, GameKeysGoDownAndUpOthersAreIgnored) {
  send(key(sf::Event::KeyPressed, sf::Keyboard::Enter));
  send(key(sf::Event::KeyPressed, sf::Keyboard::F5));
  feed.beginFrame(input);
  EXPECT_TRUE(input.keyDown(tw::Key::Enter));
  EXPECT_TRUE(input.keyHeld(tw::Key::Enter));
  send(key(sf::Event::KeyReleased, sf::Keyboard::Enter));
  feed.beginFrame(input);
  EXPECT_FALSE(input.keyDown(tw::Key::Enter));
  EXPECT_FALSE(input.keyHeld(tw::Key::Enter));
}

// Backspace (0x08) and carriage return (0x0D) are dropped, while 0xEB becomes two bytes and
// 0x1F600 four.
TEST_F(InputFeedTest, TypedTextArrivesAsUtf8WithoutControlCharacters) {
  for (sf::Uint32 c : {sf::Uint32{'Z'}, sf::Uint32{0x08}, sf::Uint32{0xEB}, sf::Uint32{0x0D}, sf::Uint32{0x1F600}}) send(text(c));
  feed.beginFrame(input);
  EXPECT_EQ(input.typedText(), "Z\xC3\xAB\xF0\x9F\x98\x80");
}

}  // namespace
