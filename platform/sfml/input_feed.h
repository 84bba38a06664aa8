#pragma once
// Turns window events into the engine's input model: the left mouse button is
// finger 0, real touches pass through, the game's keys are pressed and
// released, and typed text goes to the focused text input. Positions become
// screen pixels with the origin at the bottom left.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <SFML/Window/Event.hpp>

#include "platform/input.h"

namespace tw::sfml {

struct WheelScroll {
  Vec2 position;  // screen pixels, origin bottom-left
  float delta;    // notches, positive away from the player
};

class InputFeed {
 public:
  // One window event; `windowHeight` flips y.
  void handle(const sf::Event& event, unsigned windowHeight);
  // Called once per frame: clears the last frame's input and applies what came
  // since. A press and its release in one frame are spread over two frames, so
  // the game always sees the press.
  void beginFrame(Input& input);
  // The focus left the window: a held finger is cancelled.
  void cancelPointer();
  std::vector<WheelScroll> takeWheel() { return std::exchange(wheel_, {}); }

 private:
  struct TouchEvent {
    int finger;
    TouchPhase phase;
    Vec2 position;
  };
  struct KeyEvent {
    Key key;
    bool down;
  };
  std::deque<TouchEvent> touches_;
  std::vector<KeyEvent> keys_;
  std::string typed_;
  std::vector<WheelScroll> wheel_;
  bool mouseHeld_ = false;
  Vec2 mouseAt_;
};

}  // namespace tw::sfml
