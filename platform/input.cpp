/*
 * Keeps the player's input for the frame being played. The backend writes keys and touches, the
 * game reads them, and beginFrame() then drops the one-frame flags while held keys and fingers
 * carry over.
 */
#include "platform/input.h"

#include <algorithm>

namespace tw {

void Input::beginFrame() {
  down_.fill(false);
  anyDown_ = false;
  primaryDown_ = false;
  primaryUp_ = false;
  typed_.clear();
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::ended || t.phase == TouchPhase::cancelled; });
  for (auto& t : touches_) {
    t.phase = TouchPhase::stationary;
    t.deltaPosition = {};
  }
  anyHeld_ = primaryHeld_ || std::any_of(held_.begin(), held_.end(), [](bool b) { return b; });
}

void Input::pressKey(Key k) {
  const auto i = static_cast<std::size_t>(k);
  // Pressing a key that is already held does not count as going down again.
  if (!held_[i]) down_[i] = true;
  held_[i] = true;
  anyDown_ = true;
  anyHeld_ = true;
}

void Input::releaseKey(Key k) { held_[static_cast<std::size_t>(k)] = false; }

void Input::setTouch(int fingerId, TouchPhase phase, Vec2 position) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  if (it == touches_.end()) {
    touches_.push_back(Touch{fingerId, phase, position, {}});
    it = touches_.end() - 1;
  } else {
    // Moves within one frame add up: 3 and then 4 to the right read as 7.
    it->deltaPosition = it->deltaPosition + (position - it->position);
    it->position = position;
    // A touch that began this frame and ended in it stays visible as ended.
    it->phase = phase;
  }
  if (fingerId == 0) {
    pointer_ = position;
    if (phase == TouchPhase::began) {
      primaryDown_ = true;
      primaryHeld_ = true;
      anyDown_ = true;
      anyHeld_ = true;
    } else if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) {
      // A cancelled touch ends the hold without a primaryUp(), so the game does not take it for a
      // finished press.
      if (primaryHeld_) primaryUp_ = phase == TouchPhase::ended;
      primaryHeld_ = false;
    }
  }
}

}  // namespace tw
