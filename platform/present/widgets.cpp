#include "platform/present/widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/utf8.h"

namespace tw {

namespace {

// std::round's answer, halves away from zero, worked out in place: the
// countdown's bar rounds on every move, and the library's call cost more
// than the sums. Below 2^23 a float less its whole part is exact, and so is
// the step to the next whole number; a float beyond that, an infinity or a
// NaN is its own answer. The sign is the float's own, so -0.3 gives -0.
float roundedHalfAway(float v) {
  if (!(std::fabs(v) < 8388608.0f)) return v;
  float whole = static_cast<float>(static_cast<std::int32_t>(v));
  if (std::fabs(v - whole) >= 0.5f) whole += std::copysign(1.0f, v);
  return std::copysign(whole, v);
}

}  // namespace

void Bar::setValueWithoutNotify(float v) {
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (wholeNumbers) v = roundedHalfAway(v);
  value_ = v;
}

// The fight's bars change on every hit and every move and mostly have no
// handler: an empty list is not copied to be walked, and walking one is
// asked apart, so a bar with none sets up nothing for it.
void Bar::setValue(float v) {
  const float before = value_;
  setValueWithoutNotify(v);
  if (value_ != before && !onValueChanged.empty()) tellValueChanged();
}

void Bar::tellValueChanged() const { onValueChanged.invoke(value_); }

std::size_t utf8Length(const std::string& s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void TextInput::type(const std::string& typed) {
  if (!interactable) return;
  // Keys can deliver broken text (a lone surrogate from the window system, a
  // script's raw bytes); the field only ever holds valid UTF-8.
  const std::string utf8 = validUtf8(typed);
  bool changed = false;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    const std::string ch = utf8.substr(i, len);
    i += len;
    if (lead < 0x20 || lead == 0x7F) continue;
    if (characterLimit > 0 && utf8Length(text) >= static_cast<std::size_t>(characterLimit)) break;
    text += ch;
    changed = true;
  }
  if (changed) onValueChanged.invoke(text);
}

void TextInput::backspace() {
  if (!interactable || text.empty()) return;
  std::size_t cut = text.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.erase(cut);
  onValueChanged.invoke(text);
}

void ScrollContent::scrollBy(Vec2 delta) {
  const Vec2 view = gameObject().transform.size;
  if (vertical) scroll.y = std::clamp(scroll.y + delta.y, 0.0f, std::max(0.0f, contentSize.y - view.y));
  if (horizontal) scroll.x = std::clamp(scroll.x + delta.x, 0.0f, std::max(0.0f, contentSize.x - view.x));
}

}  // namespace tw
