#pragma once
// What the player did this frame, as the game reads it. Backends write it:
// the window from mouse, touch and keyboard events, the headless runner from
// its script. Positions are screen pixels with the origin at the bottom left.
#include <array>
#include <string>
#include <vector>

#include "platform/math.h"

namespace tw {

enum class TouchPhase { began, moved, stationary, ended, cancelled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::began;
  Vec2 position;
  Vec2 deltaPosition;
};

enum class Key { W, A, S, D, Up, Down, Left, Right, Space, Enter, Escape, Backspace, Delete, Home, End, count };

class Input {
 public:
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
  const std::vector<Touch>& touches() const { return touches_; }

  bool keyDown(Key k) const { return down_[static_cast<std::size_t>(k)]; }
  bool keyHeld(Key k) const { return held_[static_cast<std::size_t>(k)]; }
  // Any key, mouse button or touch going down this frame / held now.
  bool anyKeyDown() const { return anyDown_; }
  bool anyKey() const { return anyHeld_; }
  // The primary button: the left mouse button, or the first finger.
  bool primaryDown() const { return primaryDown_; }
  bool primaryUp() const { return primaryUp_; }
  bool primaryHeld() const { return primaryHeld_; }
  Vec2 pointerPosition() const { return pointer_; }
  // Text typed this frame (UTF-8).
  const std::string& typedText() const { return typed_; }

  // Backend side. beginFrame() clears what lasts one frame and turns the last
  // frame's began/moved touches into stationary, ended ones into nothing.
  void beginFrame();
  void pressKey(Key k);
  void releaseKey(Key k);
  void setTouch(int fingerId, TouchPhase phase, Vec2 position);
  void typeText(const std::string& utf8) { typed_ += utf8; }
  void clearTouches() { touches_.clear(); }

 private:
  std::vector<Touch> touches_;
  std::array<bool, static_cast<std::size_t>(Key::count)> down_{};
  std::array<bool, static_cast<std::size_t>(Key::count)> held_{};
  bool anyDown_ = false;
  bool anyHeld_ = false;
  bool primaryDown_ = false;
  bool primaryUp_ = false;
  bool primaryHeld_ = false;
  Vec2 pointer_;
  std::string typed_;
};

}  // namespace tw
