#pragma once
// Turns a one-finger swipe or a key press into a board move, draws the finger
// trail, and counts the player's moves for the adventurer through `mm`.
#include "board/move_direction.h"
#include "platform/engine.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object.h"

namespace tk {

class BoardController;

class BoardInput : public tw::Component {
 public:
  using MoveMade = void();

  BoardController* gm = nullptr;
  tw::Vec3 fp;  // where the current touch began, screen pixels
  tw::Vec3 lp;  // where it was last seen
  float dragDistance = 0.0f;  // a swipe must travel further than this along one axis
  static inline tw::Event<MoveMade> mm;
  tw::Template fingerTrail;
  tw::Ref<tw::GameObject> currentTrail;

  // The trail sits this far behind the pointer along the depth axis.
  static constexpr float trailDepth = 12.0f;

 protected:
  void onCreated() override;
  void onStarted() override;
  void onUpdate() override;

 private:
  void readKeys();
  void readTouch();
  void countMove();
  void placeTrail(tw::Vec2 screen);
};

}  // namespace tk
