#include "platform/headless/ui_snapshot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/engine.h"
#include "platform/present/draw_order.h"
#include "platform/present/label.h"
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
    if (label && !visible(*label)) label = nullptr;
    if (button && !button->isActiveAndEnabled()) button = nullptr;
    if (!label && !button) continue;
    const auto rect = drawnRect(o);
    if (!rect) continue;  // scrolled out of sight
    out.push_back({&o, label, button, *rect, o.name});
  }
  std::map<std::string, int> seen, index;
  for (const auto& l : out) ++seen[l.name];
  for (auto& l : out)
    if (seen[l.name] > 1) l.name += "-" + std::to_string(index[l.name]++);
  return out;
}

std::string hexColor(const Color& c) {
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

}  // namespace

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
    list.push_back(std::move(item));
  }
  return list;
}

GameObject* listedButton(const Engine& engine, std::string_view name) {
  for (const auto& l : listed(engine))
    if (l.button && l.name == name) return l.object;
  return nullptr;
}

}  // namespace tw
