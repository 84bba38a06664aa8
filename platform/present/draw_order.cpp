#include "platform/present/draw_order.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/present/sprite_renderer.h"
#include "platform/present/widgets.h"

namespace tw {

namespace {

// The paint order as last made, with what it was made from: the tree's
// version and every sorting order it read, which are plain fields anyone may
// set, so they are compared rather than trusted.
struct PaintOrderCache {
  std::uint64_t version = ~std::uint64_t{0};
  std::vector<PaintItem> items;
  std::vector<std::pair<const ScreenLayer*, int>> layers;
  std::vector<std::pair<const SpriteRenderer*, int>> renderers;

  bool stillTrue(const Engine& engine) const {
    if (version != engine.structureVersion()) return false;
    for (const auto& [layer, order] : layers)
      if (layer->sortingOrder != order) return false;
    for (const auto& [renderer, order] : renderers)
      if (renderer->sortingOrder != order) return false;
    return true;
  }

  void walk(GameObject& o, int order, int layer, bool inLayer, int& layerCount) {
    if (!o.activeInHierarchy() || o.destroyed()) return;
    if (auto* l = o.getComponent<ScreenLayer>(); l && l->isActiveAndEnabled()) {
      order = l->sortingOrder;
      layers.emplace_back(l, order);
      layer = ++layerCount;
      inLayer = true;
    }
    int own = order;
    if (!inLayer)
      if (auto* sr = o.getComponent<SpriteRenderer>()) {
        own = sr->sortingOrder;
        renderers.emplace_back(sr, own);
      }
    items.push_back({&o, own, layer});
    for (std::size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i], order, layer, inLayer, layerCount);
  }

  void make(const Engine& engine) {
    items.clear();
    layers.clear();
    renderers.clear();
    int layerCount = 0;
    for (auto& r : engine.keptRoots()) walk(*r, 0, 0, false, layerCount);
    for (auto& r : engine.sceneRoots()) walk(*r, 0, 0, false, layerCount);
    std::stable_sort(items.begin(), items.end(), [](const PaintItem& a, const PaintItem& b) { return a.layerOrder < b.layerOrder; });
    version = engine.structureVersion();
  }
};

}  // namespace

const std::vector<PaintItem>& paintOrder(const Engine& engine) {
  auto& cache = const_cast<Engine&>(engine).extension<PaintOrderCache>();
  if (!cache.stillTrue(engine)) cache.make(engine);
  return cache.items;
}

namespace {

Rect intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

std::optional<Rect> drawnRect(const GameObject& o) {
  Vec2 shift;
  std::optional<Rect> clip;
  std::vector<const GameObject*> chain;
  for (const GameObject* a = o.parent(); a; a = a->parent()) chain.push_back(a);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    auto* scroll = (*it)->getComponent<ScrollContent>();
    if (!scroll || !scroll->isActiveAndEnabled()) continue;
    Rect r = (*it)->worldRect();
    r.x += shift.x;
    r.y += shift.y;
    clip = clip ? intersect(*clip, r) : r;
    shift = shift + Vec2{-scroll->scroll.x, scroll->scroll.y};
  }
  Rect r = o.worldRect();
  r.x += shift.x;
  r.y += shift.y;
  if (!clip) return r;
  const Rect seen = intersect(*clip, r);
  if (seen.width <= 0 || seen.height <= 0) return std::nullopt;
  return seen;
}

}  // namespace tw
