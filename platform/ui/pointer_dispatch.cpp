/*
 * Hands typed keys to the focused text input, then follows finger 0 from press to release. The
 * press is remembered between calls in a PointerState kept with the engine. Targets are found by
 * walking the paint order from the top down, and the widget that acts is then looked up from the
 * target through its ancestors, so one press can serve a button and the scroll content around it.
 */
#include "platform/ui/pointer_dispatch.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/present/draw_order.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"

namespace tw {
namespace {

// Looks at the object's own components only. Being interactable is not asked, so a greyed-out
// button still keeps the press from what lies beneath it, as does an image or label marked
// raycastTarget.
bool takesPresses(GameObject& o) {
  if (auto* b = o.getComponent<Button>(); b && b->isActiveAndEnabled()) return true;
  if (auto* t = o.getComponent<Toggle>(); t && t->isActiveAndEnabled()) return true;
  if (auto* t = o.getComponent<TextInput>(); t && t->isActiveAndEnabled()) return true;
  if (auto* b = o.getComponent<Bar>(); b && b->isActiveAndEnabled() && b->draggable) return true;
  if (auto* s = o.getComponent<ScrollContent>(); s && s->isActiveAndEnabled()) return true;
  if (auto* i = o.getComponent<Image>(); i && i->isActiveAndEnabled() && i->raycastTarget) return true;
  if (auto* l = o.getComponent<Label>(); l && l->isActiveAndEnabled() && l->raycastTarget) return true;
  return false;
}

// The widget that acts on a press at `o`: the object itself or an ancestor.
template <typename T>
T* widgetFor(GameObject* o) {
  // The nearest enabled widget wins, and a null start gives null, so a missed target can be passed
  // straight in.
  for (; o; o = o->parent())
    if (auto* w = o->getComponent<T>(); w && w->isActiveAndEnabled()) return w;
  return nullptr;
}

struct PointerState {
  Ref<GameObject> pressedObject;
  Vec2 pressAt;
  // Once set it holds until the release, which then clicks nothing.
  bool scrolling = false;
};

PointerState& state(Engine& e) { return e.extension<PointerState>(); }

void dispatchKeyboard(Engine& engine) {
  Input& in = engine.input();
  // Most frames nobody types: skip the search for a focused input.
  if (in.typedText().empty() && !in.keyDown(Key::Backspace) && !in.keyDown(Key::Enter)) return;
  for (auto* ti : engine.findObjectsOfType<TextInput>()) {
    if (!ti->focused || !ti->interactable) continue;
    // Text goes in before Enter is handled, so a submit in the same frame comes after it.
    if (!in.typedText().empty()) ti->type(in.typedText());
    if (in.keyDown(Key::Backspace)) ti->backspace();
    if (in.keyDown(Key::Enter)) ti->submit();
    return;
  }
}

void setBarFromPoint(Bar& bar, Vec2 p) {
  const Rect r = bar.gameObject().worldRect();
  // A bar from x 100, 200 wide, touched at 150 gives 0.25; a bar without size gives 0 instead of
  // dividing by it.
  const float u = bar.vertical ? (r.height > 0 ? (p.y - r.y) / r.height : 0) : (r.width > 0 ? (p.x - r.x) / r.width : 0);
  bar.setValue(bar.minValue() + std::clamp(u, 0.0f, 1.0f) * (bar.maxValue() - bar.minValue()));
}

// Whether a scene point lands on `o` as drawn: rows inside scroll content are
// moved by its scroll and cut off at its edges.
bool hits(const GameObject& o, Vec2 p) {
  const auto r = drawnRect(o);
  return r && r->contains(p);
}

}  // namespace

GameObject* pointerTarget(const Engine& engine, float x, float y) {
  const auto& items = paintOrder(engine);
  // Painted last means on top, hence the reverse walk.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    GameObject& o = *it->object;
    if (o.transform.size.x <= 0 || o.transform.size.y <= 0) continue;
    if (!hits(o, {x, y})) continue;
    if (takesPresses(o)) return &o;
  }
  return nullptr;
}

void dispatchPointer(Engine& engine) {
  dispatchKeyboard(engine);
  Input& in = engine.input();
  auto& st = state(engine);
  if (in.touchCount() == 0 && !st.pressedObject) return;
  const Touch* finger = nullptr;
  for (auto& t : in.touches())
    if (t.fingerId == 0) finger = &t;
  if (!finger) return;
  const Vec2 p = engine.screenToScene(finger->position);

  if (finger->phase == TouchPhase::began) {
    GameObject* target = pointerTarget(engine, p.x, p.y);
    st = PointerState{Ref<GameObject>(target), p, false};
    if (auto* b = widgetFor<Button>(target)) b->pressed = b->interactable;
    if (auto* bar = widgetFor<Bar>(target); bar && bar->draggable) setBarFromPoint(*bar, p);
    // Focus moves to the pressed text input, away from any other.
    auto* focusedInput = widgetFor<TextInput>(target);
    for (auto* ti : engine.findObjectsOfType<TextInput>()) ti->focused = ti == focusedInput && ti->interactable;
  }
  // Read through the Ref on every call, since the object may have gone since the press.
  GameObject* pressed = st.pressedObject.get();
  if (finger->phase == TouchPhase::moved && pressed) {
    if (auto* bar = widgetFor<Bar>(pressed); bar && bar->draggable) setBarFromPoint(*bar, p);
    if (auto* scroll = widgetFor<ScrollContent>(pressed)) {
      // Both points are converted before subtracting, so the screen's offset cancels and only the
      // scaled movement is left.
      const Vec2 delta = engine.screenToScene(finger->position) - engine.screenToScene(finger->position - finger->deltaPosition);
      // A finger within 12 scene units of the press can still click; past that the press becomes a
      // scroll, even if the finger comes back.
      if (st.scrolling || (p - st.pressAt).length() > 12.0f) {
        st.scrolling = true;
        scroll->scrollBy({-delta.x, delta.y});
        if (auto* b = widgetFor<Button>(pressed)) b->pressed = false;
      }
    }
  }
  if (finger->phase == TouchPhase::ended || finger->phase == TouchPhase::cancelled) {
    if (auto* b = widgetFor<Button>(pressed)) b->pressed = false;
    if (finger->phase == TouchPhase::ended && pressed && !st.scrolling) {
      GameObject* under = pointerTarget(engine, p.x, p.y);
      auto* button = widgetFor<Button>(pressed);
      // The widgets are compared, not the objects hit: pressing a button's label and releasing on
      // its icon still clicks.
      if (button && widgetFor<Button>(under) == button) button->click();
      auto* toggle = widgetFor<Toggle>(pressed);
      if (toggle && toggle->interactable && widgetFor<Toggle>(under) == toggle) toggle->setIsOn(!toggle->isOn());
    }
    st = PointerState{};
  }
}

}  // namespace tw
