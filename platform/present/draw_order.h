#pragma once
// The order things are painted in, back to front, shared by the window's
// drawing and the pointer's hit testing so what is on top is what gets pressed.
// Objects sort by the sorting order of their nearest screen layer (or their own
// sprite renderer's order outside any layer), then by their place in the tree.
#include <optional>
#include <vector>

#include "platform/math.h"

namespace tw {

class Animator;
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

// seenRect in two halves, for something that is asked often and never moves
// but by its animations: where it lies and which animators act on it, found
// once, and where those animators show it now. seenRect is the two together.
struct SeenCorners {
  Vec2 p[4];
  void turn(float degrees, Vec2 about);
  Rect box() const;
};
struct SeenFrame {
  struct Posed {
    const Animator* animator;
    Vec2 at;  // the animated object's position
  };
  SeenCorners corners;       // the drawn rectangle, turned by the object's rotation
  std::vector<Posed> posed;  // the object's animator and its ancestors', innermost first
};
// False when the object is cut off whole. Fills `out` in place, keeping its room.
bool seenFrame(const GameObject& o, SeenFrame& out);
Seen seenNow(const SeenFrame& frame);

}  // namespace tw
