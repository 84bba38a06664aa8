#pragma once
// The user-interface widgets. They hold plain state; the headless backend lets
// tests read it, the window backend draws it and feeds it the pointer.
#include <string>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/present/handler_list.h"

namespace tw {

class Button : public Component {
 public:
  bool interactable = true;
  HandlerList<> onClick;
  Color normalTint = Color::white();
  Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledTint{0.55f, 0.55f, 0.55f, 0.6f};
  bool pressed = false;  // held down by the pointer right now

  // What a press-and-release on the button does; false when it is not interactable.
  bool click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    onClick.invoke();
    return true;
  }
};

// A value bar or slider: minimum, maximum, and a value kept in that range.
class Bar : public Component {
 public:
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  void setMinValue(float v) { min_ = v; setValue(value_); }
  void setMaxValue(float v) { max_ = v; setValue(value_); }
  // Clamps; raises onValueChanged when the value really changes.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float normalized() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

  bool wholeNumbers = false;
  bool draggable = false;  // a slider the player drags
  bool vertical = false;
  Color backColor{0.1f, 0.1f, 0.12f, 0.85f};
  Color fillColor{0.85f, 0.2f, 0.2f, 1.0f};
  HandlerList<float> onValueChanged;

 private:
  [[gnu::noinline]] void tellValueChanged() const;
  float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
};

class Toggle : public Component {
 public:
  bool isOn() const { return on_; }
  void setIsOn(bool on) {
    if (on_ == on) return;
    on_ = on;
    onValueChanged.invoke(on_);
  }
  bool interactable = true;
  HandlerList<bool> onValueChanged;

 private:
  bool on_ = false;
};

// A one-line text input. The window gives it keyboard focus when pressed.
class TextInput : public Component {
 public:
  std::string text;         // UTF-8
  std::string placeholder;  // shown while the text is empty
  int characterLimit = 0;   // in characters (code points); 0: no limit
  bool interactable = true;
  bool focused = false;
  HandlerList<const std::string&> onValueChanged;
  HandlerList<const std::string&> onEndEdit;

  // Appends typed text, honouring the limit; drops control characters and
  // turns ill-formed UTF-8 into U+FFFD.
  void type(const std::string& typed);
  void backspace();
  void submit() { onEndEdit.invoke(text); }
};

// A rectangle of rows that scrolls inside its object's area.
class ScrollContent : public Component {
 public:
  Vec2 contentSize;  // the size of everything that can scroll into view
  Vec2 scroll;       // how far the content is moved, 0 at the top/left
  bool vertical = true;
  bool horizontal = false;
  void scrollBy(Vec2 delta);
};

// Groups what it holds into one layer of the screen, drawn by sorting order.
class ScreenLayer : public Component {
 public:
  int sortingOrder = 0;
  bool blocksPointer = false;  // swallows presses on its empty parts too
};

std::size_t utf8Length(const std::string& s);

}  // namespace tw
