/*
 * Turns what the engine paints into a JSON list for the dump and finds buttons by the names in
 * that list. listed() walks the paint order, keeps shown labels and enabled buttons with their
 * drawn rectangles, and numbers repeated names; uiSnapshot() and listedButton() both use it, so a
 * name read in a dump can be looked up while the scene stays as it was. coveredBy() walks the
 * paint order again for each item and compares painted areas. Nothing is cached between calls.
 */
#include "platform/headless/ui_snapshot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/engine.h"
#include "platform/present/draw_order.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/particle_emitter.h"
#include "platform/present/sprite_renderer.h"
#include "platform/present/widgets.h"

namespace tw {
namespace {

struct Listed {
  GameObject* object;
  const Label* label;    // what it shows, if it is a label
  const Button* button;  // what it does, if it is a button
  Rect rect;
  std::string name;
};

bool visible(const Label& l) { return l.isActiveAndEnabled() && l.color.a > 0.0f && !plainText(l.text).empty(); }

std::vector<Listed> listed(const Engine& engine) {
  std::vector<Listed> out;
  for (const PaintItem& item : paintOrder(engine)) {
    GameObject& o = *item.object;
    const auto* label = o.getComponent<Label>();
    const auto* button = o.getComponent<Button>();
    // An object may carry both parts. An invisible label or a disabled button is dropped by
    // itself, and the object is left out only when neither remains.
    if (label && !visible(*label)) label = nullptr;
    if (button && !button->isActiveAndEnabled()) button = nullptr;
    if (!label && !button) continue;
    const auto rect = drawnRect(o);
    if (!rect) continue;  // scrolled out of sight
    out.push_back({&o, label, button, *rect, o.name});
  }
  // Names are counted over the finished list before any is changed: Row, Title, Row becomes Row-0,
  // Title, Row-1. Objects left out above take no number, so scrolling can shift the numbers.
  std::map<std::string, int> seen, index;
  for (const auto& l : out) ++seen[l.name];
  for (auto& l : out)
    if (seen[l.name] > 1) l.name += "-" + std::to_string(index[l.name]++);
  return out;
}

std::string hexColor(const Color& c) {
  // Clamping keeps each channel within two hex digits, so nine characters and the closing null
  // fill `text` exactly. 0.5 gives 127.5, rounded to 128 and written as 80.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return text;
}

// A button's caption: the first label drawn on it.
std::string caption(const GameObject& o) {
  for (const auto* l : o.getComponentsInChildren<Label>())
    if (visible(*l)) return plainText(l->text);
  return {};
}

float tidy(float v) { return std::round(v * 10.0f) / 10.0f; }

// Where `o` paints anything at all right now, or nothing.
std::optional<Rect> paintedArea(const Engine& engine, const GameObject& o) {
  std::optional<Rect> area;
  auto grow = [&area](const Rect& r) {
    if (!area) {
      area = r;
      return;
    }
    // The far edges are worked out before x and y move. Joining x 0, width 10 with x 5, width 20
    // gives a far edge of 25, so x 0, width 25.
    const float x1 = std::max(area->x + area->width, r.x + r.width), y1 = std::max(area->y + area->height, r.y + r.height);
    area->x = std::min(area->x, r.x);
    area->y = std::min(area->y, r.y);
    area->width = x1 - area->x;
    area->height = y1 - area->y;
  };
  const auto seen = seenRect(o);
  const bool opaque = seen && seen->alpha > 0.01f;
  for (const auto& comp : o.components()) {
    const Component* c = comp.get();
    if (c->destroyed() || !c->enabled()) continue;
    bool draws = false;
    if (const auto* image = dynamic_cast<const Image*>(c))
      draws = image->color.a > 0.0f && (image->fill == ImageFill::none || image->fillAmount > 0.0f);
    else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(c))
      draws = !sprite->sprite.empty() && sprite->color.a > 0.0f;
    else if (const auto* label = dynamic_cast<const Label*>(c))
      draws = visible(*label);
    else if (dynamic_cast<const Bar*>(c) || dynamic_cast<const Toggle*>(c) || dynamic_cast<const TextInput*>(c))
      draws = true;
    if (draws && opaque && seen->rect.width > 0 && seen->rect.height > 0) grow(seen->rect);
    // Particles are tested apart from the object's own rectangle and alpha, so an emitter can
    // cover things where its object is not seen. Each counts as a square centred on its position.
    if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(c)) {
      std::vector<Particle> live;
      emitter->particlesAt(engine.clock().timeExact(), live);
      for (const auto& p : live)
        if (p.color.a > 0.01f && p.size > 0.0f) grow({p.position.x - p.size / 2, p.position.y - p.size / 2, p.size, p.size});
    }
  }
  return area;
}

// True for the same object and for ancestor and descendant in either direction; siblings are
// unrelated, so one can cover the other.
bool related(const GameObject& a, const GameObject& b) {
  for (const GameObject* p = &a; p; p = p->parent())
    if (p == &b) return true;
  for (const GameObject* p = &b; p; p = p->parent())
    if (p == &a) return true;
  return false;
}

// Overlaps of a unit or less are edges touching, not one thing over another.
bool overlap(const Rect& a, const Rect& b) {
  const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 1.0f && h > 1.0f;
}

}  // namespace

std::vector<const GameObject*> coveredBy(const Engine& engine, const GameObject& o) {
  std::vector<const GameObject*> over;
  const auto seen = seenRect(o);
  if (!seen) return over;
  bool after = false;
  for (const PaintItem& item : paintOrder(engine)) {
    // Only what follows `o` in paint order can lie over it; if `o` is not in that order, nothing
    // is reported.
    if (item.object == &o) {
      after = true;
      continue;
    }
    if (!after || related(*item.object, o)) continue;
    if (const auto area = paintedArea(engine, *item.object); area && overlap(*area, seen->rect)) over.push_back(item.object);
  }
  return over;
}

nlohmann::json uiSnapshot(const Engine& engine) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& l : listed(engine)) {
    nlohmann::json item;
    item["name"] = l.name;
    if (l.button) {
      item["text"] = caption(*l.object);
      item["interactable"] = l.button->interactable;
    } else {
      item["text"] = plainText(l.label->text);
      item["color"] = hexColor(l.label->color);
    }
    item["rect"] = {tidy(l.rect.x), tidy(l.rect.y), tidy(l.rect.width), tidy(l.rect.height)};
    const auto over = coveredBy(engine, *l.object);
    if (!over.empty()) {
      auto& names = item["coveredBy"] = nlohmann::json::array();
      for (const auto* o : over) names.push_back(o->name);
    }
    list.push_back(std::move(item));
  }
  return list;
}

GameObject* listedButton(const Engine& engine, std::string_view name) {
  // A repeated name matches only with its index: with two rows listed, "Row" finds nothing while
  // "Row-0" can find the first.
  for (const auto& l : listed(engine))
    if (l.button && l.name == name) return l.object;
  return nullptr;
}

}  // namespace tw
