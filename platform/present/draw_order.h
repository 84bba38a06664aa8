#pragma once
// The order things are painted in, back to front, shared by the window's
// drawing and the pointer's hit testing so what is on top is what gets pressed.
// Objects sort by the sorting order of their nearest screen layer (or their own
// sprite renderer's order outside any layer), then by their place in the tree.
#include <optional>
#include <vector>

#include "platform/math.h"

namespace tw {

class Engine;
class GameObject;

struct PaintItem {
  GameObject* object;
  int layerOrder;
  int layerDepth;  // which screen layer (index among layers met), for clipping and grouping
};

// Active objects only, in paint order. Kept between calls and made again only
// when the tree or a sorting order has changed, so asking every frame is cheap.
const std::vector<PaintItem>& paintOrder(const Engine& engine);

// The part of `o` that is drawn: its world rectangle moved by the scroll of
// every scroll content it sits in and cut to their edges; nothing when it is
// cut off whole.
std::optional<Rect> drawnRect(const GameObject& o);

// Where `o` is seen at this moment: its drawn rectangle turned by its own
// rotation, then moved, turned and scaled by the poses of its own animator
// and every ancestor's, as the window paints it (the box around the turned
// shape); and how opaque those poses leave it.
struct Seen {
  Rect rect;
  float alpha;
};
std::optional<Seen> seenRect(const GameObject& o);

}  // namespace tw
