#include "platform/present/draw_order.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/present/sprite_renderer.h"
#include "platform/present/widgets.h"

namespace tw {

std::vector<PaintItem> paintOrder(const Engine& engine) {
  std::vector<PaintItem> items;
  int layers = 0;
  std::function<void(GameObject&, int, int, bool)> walk = [&](GameObject& o, int order, int layer, bool inLayer) {
    if (!o.activeInHierarchy() || o.destroyed()) return;
    if (auto* l = o.getComponent<ScreenLayer>(); l && l->isActiveAndEnabled()) {
      order = l->sortingOrder;
      layer = ++layers;
      inLayer = true;
    }
    int own = order;
    if (!inLayer)
      if (auto* sr = o.getComponent<SpriteRenderer>()) own = sr->sortingOrder;
    items.push_back({&o, own, layer});
    for (std::size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i], order, layer, inLayer);
  };
  for (auto& r : engine.keptRoots()) walk(*r, 0, 0, false);
  for (auto& r : engine.sceneRoots()) walk(*r, 0, 0, false);
  std::stable_sort(items.begin(), items.end(), [](const PaintItem& a, const PaintItem& b) { return a.layerOrder < b.layerOrder; });
  return items;
}

}  // namespace tw
