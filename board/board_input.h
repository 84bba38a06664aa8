#pragma once
// Turns a one-finger swipe or a key press into a board move, draws the finger
// trail, and counts the player's moves for the adventurer through `mm`.
#include "board/move_direction.h"
#include "platform/engine.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object.h"

namespace tk {

// Whether the arrow keys count as moves like W, A, S and D (a desktop
// player's first keys), or only slide the tiles (scripts and tests).
enum class ArrowKeys { countMoves, slideOnly };

class BoardInput : public tw::Component {
 public:
  using MoveMade = void();

  tw::Vec3 touchStart;  // where the current touch began, screen pixels
  tw::Vec3 touchLast;  // where it was last seen
  float dragDistance = 0.0f;  // a swipe must travel further than this along one axis
  static inline tw::Event<MoveMade> moveCounted;
  tw::Template fingerTrail;
  ArrowKeys arrowKeys = ArrowKeys::countMoves;
  tw::Ref<tw::GameObject> currentTrail;

  // The trail sits this far behind the pointer along the depth axis.
  static constexpr float trailDepth = 12.0f;

 protected:
  void onStarted() override;
  void onUpdate() override;

 private:
  void readKeys();
  void readTouch();
  void countMove();
  void placeTrail(tw::Vec2 screen);
};

}  // namespace tk
