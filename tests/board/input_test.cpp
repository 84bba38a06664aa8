// Swipes and keys on a 1080-pixel-high screen: threshold, direction, counting
// moves for the adventurer, and what is ignored.
#include <gtest/gtest.h>

#include <optional>

#include "board/board_input.h"
#include "platform/log.h"
#include "shell/sound_effects.h"
#include "tests/board/board_fixture.h"

namespace tktest {
namespace {

using tk::MoveDirection;

// Each test starts with a lone 8 at row 1, column 1 and a zero delay, so one frame after the input
// is enough to read where it slid and how many moves were counted.
class InputTest : public BoardTest {
 protected:
  InputTest() : BoardTest(1080) {
    board().delay = 0.0f;
    counted_ = tk::BoardInput::moveCounted.subscribe([this] { ++counted; });
    // One 8 in the middle: where it goes tells the direction (new tiles are 2 or 4).
    setGrid({{{}, {0, 8, 0, 0}, {}, {}}});
  }

  // A lone 8 slides to the wall, so its resting cell names the direction: (1, 0) left, (1, 3)
  // right, (0, 1) up, (3, 1) down, and (1, 1) no move. This reads single moves only; after two in
  // different directions the 8 may lie elsewhere, which is reported as a failure.
  std::optional<MoveDirection> moved() {
    if (cell(1, 1).value() == 8) return std::nullopt;
    if (cell(1, 0).value() == 8) return MoveDirection::Left;
    if (cell(1, 3).value() == 8) return MoveDirection::Right;
    if (cell(0, 1).value() == 8) return MoveDirection::Up;
    if (cell(3, 1).value() == 8) return MoveDirection::Down;
    ADD_FAILURE() << "the 8 is lost";
    return std::nullopt;
  }
  void touch(tw::TouchPhase phase, tw::Vec2 at, int finger = 0) { engine().input().setTouch(finger, phase, at); }
  // Each phase gets a frame of its own, so the finger is seen to land, travel and lift. Positive
  // dy is up the screen: 200 is an Up swipe, -300 a Down one.
  void drag(float dx, float dy) {
    touch(tw::TouchPhase::began, start);
    frames(1);
    touch(tw::TouchPhase::moved, {start.x + dx / 2, start.y + dy / 2});
    frames(1);
    touch(tw::TouchPhase::ended, {start.x + dx, start.y + dy});
    frames(1);
  }
  void press(std::initializer_list<tw::Key> keys) {
    for (auto k : keys) engine().input().pressKey(k);
    frames(1);
    for (auto k : keys) engine().input().releaseKey(k);
  }
  tw::GameObject* trail() { return engine().findByName("FingerTrail"); }

  const tw::Vec2 start{300, 400};
  int counted = 0;

 private:
  tw::Subscription counted_;
};

// An empty direction means the drag must be taken as a tap: no move, no count, no sound.
struct SwipeCase {
  const char* name;
  float dx, dy;
  std::optional<MoveDirection> direction;
  const char* logLine;
};

class Swipe : public InputTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Swipe, TurnsIntoAMoveOrATap) {
  const auto& tc = GetParam();
  auto* sfx = tk::SoundEffects::instance();
  const auto soundsBefore = sfx->sfxTrack->playCount();
  tw::log::Capture log;
  drag(tc.dx, tc.dy);
  EXPECT_EQ(moved(), tc.direction);
  EXPECT_TRUE(log.contains(tc.logLine)) << tc.logLine;
  EXPECT_EQ(counted, tc.direction ? 1 : 0);
  EXPECT_EQ(sfx->sfxTrack->playCount() > soundsBefore, tc.direction.has_value());
  if (tc.direction) {
    EXPECT_EQ(sfx->sfxTrack->clip, "sfx/11");
  }
  EXPECT_EQ(trail(), nullptr) << "the trail goes with the touch";
}

// The threshold must be passed, not met: 129 is a tap and 130 a swipe. Each axis is measured
// alone, since 129 on both is a tap although the diagonal is about 182. On a tie the vertical axis
// wins.
INSTANTIATE_TEST_SUITE_P(
    Drags, Swipe,
    ::testing::Values(SwipeCase{"ExactlyTheThresholdIsATap", 129, 0, std::nullopt, "Tap"},
                      SwipeCase{"ThresholdOnBothAxesIsATap", -129, 129, std::nullopt, "Tap"},
                      SwipeCase{"JustPastIsASwipe", 130, 0, MoveDirection::Right, "Right Swipe"},
                      SwipeCase{"Left", -400, 60, MoveDirection::Left, "Left Swipe"},
                      SwipeCase{"TieGoesVertical", 200, 200, MoveDirection::Up, "Up Swipe"},
                      SwipeCase{"Down", 10, -300, MoveDirection::Down, "Down Swipe"}),
    [](const auto& info) { return std::string(info.param.name); });

// 12 per cent of 1080 is 129.6, and the fraction is dropped. The drags above would pass with
// either value, so this test is what holds the rounding down.
TEST_F(InputTest, ThresholdIsTwelvePercentOfTheScreenHeight) {
  EXPECT_FLOAT_EQ(engine().findObjectOfType<tk::BoardInput>()->dragDistance, 129.0f);
}

TEST_F(InputTest, TrailFollowsOneFinger) {
  touch(tw::TouchPhase::began, start);
  frames(1);
  ASSERT_NE(trail(), nullptr);
  touch(tw::TouchPhase::moved, {start.x + 300, start.y});
  frames(1);
  const tw::Vec2 expected = engine().screenToScene({start.x + 300, start.y});
  EXPECT_EQ(trail()->position(), (tw::Vec3{expected.x, expected.y, tk::BoardInput::trailDepth}));
}

// Both fingers land before the same frame and travel 500 pixels, far past the threshold, so it is
// their number that keeps this from being a swipe.
TEST_F(InputTest, TwoFingersAreNoSwipe) {
  touch(tw::TouchPhase::began, start, 0);
  touch(tw::TouchPhase::began, {start.x, start.y + 50}, 1);
  frames(1);
  EXPECT_EQ(trail(), nullptr);
  touch(tw::TouchPhase::ended, {start.x + 500, start.y}, 0);
  touch(tw::TouchPhase::ended, {start.x + 500, start.y + 50}, 1);
  frames(1);
  EXPECT_EQ(moved(), std::nullopt);
  EXPECT_EQ(counted, 0);
}

struct KeyCase {
  const char* name;
  std::vector<tw::Key> keys;
  MoveDirection direction;
  int counted;
  tk::ArrowKeys arrows = tk::ArrowKeys::countMoves;
};

class Keys : public InputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, MoveAndCount) {
  const auto& tc = GetParam();
  engine().findObjectOfType<tk::BoardInput>()->arrowKeys = tc.arrows;
  // Pressed before a single frame, so several keys arrive together.
  for (auto k : tc.keys) engine().input().pressKey(k);
  frames(1);
  EXPECT_EQ(moved(), tc.direction);
  EXPECT_EQ(counted, tc.counted);
}

using tw::Key;
// With opposite keys down, right beats left and down beats up, and the pair counts as one move.
// slideOnly takes the count from arrows alone; letters still count.
INSTANTIATE_TEST_SUITE_P(
    Presses, Keys,
    ::testing::Values(KeyCase{"LetterCountsAMove", {Key::A}, MoveDirection::Left, 1},
                      KeyCase{"ArrowCountsLikeItsLetter", {Key::Left}, MoveDirection::Left, 1},
                      KeyCase{"ArrowUp", {Key::Up}, MoveDirection::Up, 1},
                      KeyCase{"AAndDTogetherCountOnceAndGoRight", {Key::A, Key::D}, MoveDirection::Right, 1},
                      KeyCase{"ArrowAndLetterTogetherCountOnce", {Key::Left, Key::D}, MoveDirection::Right, 1},
                      KeyCase{"WAndSGoDown", {Key::W, Key::S}, MoveDirection::Down, 1},
                      KeyCase{"SlideOnlyArrowMovesWithoutCounting", {Key::Left}, MoveDirection::Left, 0,
                              tk::ArrowKeys::slideOnly},
                      KeyCase{"SlideOnlyLeavesLettersCounting", {Key::S}, MoveDirection::Down, 1,
                              tk::ArrowKeys::slideOnly}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, NothingIsSeenWhileTheBoardIsHeld) {
  {
    // The hold is kept in a variable so that the board stays Paused while the key and the touch
    // are sent.
    auto held = board().hold("a question");
    ASSERT_EQ(board().state(), tk::GameState::Paused);
    press({Key::D});
    touch(tw::TouchPhase::began, start);
    frames(1);
    EXPECT_EQ(trail(), nullptr) << "not even the trail";
    touch(tw::TouchPhase::ended, {start.x + 500, start.y});
    frames(1);
    EXPECT_EQ(moved(), std::nullopt);
    EXPECT_EQ(counted, 0);
  }
}

TEST_F(InputTest, KeyAndSwipeInOneFrameBothMove) {
  // The finger lands a frame early so that its lift can share a frame with the key.
  touch(tw::TouchPhase::began, start);
  frames(1);
  engine().input().pressKey(Key::Right);
  touch(tw::TouchPhase::ended, {start.x, start.y + 500});
  frames(1);
  // One move alone would leave the 8 at (1, 3) or (0, 1); reaching the corner takes both.
  EXPECT_EQ(cell(0, 3).value(), 8) << "right, then up";
  EXPECT_EQ(counted, 2) << "the key and the swipe are two moves";
}

}  // namespace
}  // namespace tktest
