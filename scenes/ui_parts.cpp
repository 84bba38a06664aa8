/*
 * Each helper makes a child under the given parent, places it relative to that parent and returns
 * a reference for further changes; the object itself belongs to the parent. Buttons and veils are
 * built on panel, and a button's caption on label, so a change to those two reaches them as well.
 */
#include "scenes/ui_parts.h"

#include "platform/engine.h"

namespace tk::ui {

tw::GameObject& panel(tw::GameObject& parent, std::string name, tw::Vec2 position, tw::Vec2 size, tw::Color color,
                      float corner) {
  tw::GameObject& o = parent.createChild(std::move(name));
  o.transform.localPosition = position;
  o.transform.size = size;
  // raycastTarget keeps its default here, unlike in icon; the veil relies on that to stop presses.
  auto& image = o.addComponent<tw::Image>();
  image.color = color;
  image.cornerRadius = corner;
  return o;
}

tw::Label& label(tw::GameObject& parent, std::string name, tw::Vec2 position, tw::Vec2 size, std::string text,
                 float fontSize, tw::Color color) {
  tw::GameObject& o = parent.createChild(std::move(name));
  o.transform.localPosition = position;
  o.transform.size = size;
  auto& l = o.addComponent<tw::Label>();
  l.text = std::move(text);
  l.fontSize = fontSize;
  l.color = color;
  return l;
}

tw::Button& button(tw::GameObject& parent, std::string name, tw::Vec2 position, tw::Vec2 size, std::string caption,
                   tw::Color color, std::function<void()> onClick) {
  tw::GameObject& o = panel(parent, std::move(name), position, size, color, 20.0f);
  auto& b = o.addComponent<tw::Button>();
  // Calling an empty std::function throws, so a button without a handler gets none.
  if (onClick) b.onClick.add(std::move(onClick));
  if (!caption.empty()) {
    // The position is relative to the button, so {0, 0} centres the caption. Its size follows the
    // height: a button 130 high gets 54.6.
    auto& text = label(o, "Caption", {0, 0}, size, std::move(caption), size.y * 0.42f, tw::Color::white());
    text.bold = true;
  }
  return b;
}

tw::GameObject& icon(tw::GameObject& parent, std::string name, std::string_view key, tw::Vec2 position, tw::Vec2 size) {
  tw::GameObject& o = parent.createChild(std::move(name));
  o.transform.localPosition = position;
  o.transform.size = size;
  auto& image = o.addComponent<tw::Image>();
  image.sprite = tw::Sprite{std::string(key), {}};
  image.preserveAspect = true;
  // Presses pass through to what lies beneath, so an icon placed on a button does not block it.
  image.raycastTarget = false;
  return o;
}

void veil(tw::GameObject& parent) {
  // Covers the screen only if the parent sits at the screen's origin, since the position is
  // relative to it.
  panel(parent, "Veil", {360, 640}, {720, 1280}, shade, 0.0f);
}

}  // namespace tk::ui
