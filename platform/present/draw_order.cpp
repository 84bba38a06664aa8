#include "platform/present/draw_order.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/present/animator.h"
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
    // By layer order, ties in tree order. A stable sort would ask for a
    // buffer each time; sorting (order, place) pairs in lists that keep
    // their room gives the same order and allocates nothing once warm.
    keys.clear();
    for (std::size_t i = 0; i < items.size(); ++i) keys.emplace_back(items[i].layerOrder, i);
    std::sort(keys.begin(), keys.end());
    sorted.clear();
    for (const auto& key : keys) sorted.push_back(items[key.second]);
    items.swap(sorted);
    version = engine.structureVersion();
  }

 private:
  std::vector<std::pair<int, std::size_t>> keys;
  std::vector<PaintItem> sorted;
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

namespace {

// What one scroll content adds to the shift and the cut around what lies in it.
void addScroll(const GameObject& a, const ScrollContent* scroll, Vec2& shift, std::optional<Rect>& clip) {
  if (!scroll || !scroll->isActiveAndEnabled()) return;
  Rect r = a.worldRect();
  r.x += shift.x;
  r.y += shift.y;
  clip = clip ? intersect(*clip, r) : r;
  shift = shift + Vec2{-scroll->scroll.x, scroll->scroll.y};
}

// The shift and the cut of every scroll content `a` and its ancestors are,
// the outermost first.
void scrollsAround(const GameObject* a, Vec2& shift, std::optional<Rect>& clip) {
  if (!a) return;
  scrollsAround(a->parent(), shift, clip);
  addScroll(*a, a->getComponent<ScrollContent>(), shift, clip);
}

std::optional<Rect> drawnWithin(const GameObject& o, Vec2 shift, const std::optional<Rect>& clip) {
  Rect r = o.worldRect();
  r.x += shift.x;
  r.y += shift.y;
  if (!clip) return r;
  const Rect seen = intersect(*clip, r);
  if (seen.width <= 0 || seen.height <= 0) return std::nullopt;
  return seen;
}

}  // namespace

std::optional<Rect> drawnRect(const GameObject& o) {
  Vec2 shift;
  std::optional<Rect> clip;
  scrollsAround(o.parent(), shift, clip);
  return drawnWithin(o, shift, clip);
}

void SeenAncestry::refresh(const GameObject& o) {
  std::size_t i = 0;
  const GameObject* a = &o;
  for (; a && i < links_.size(); a = a->parent(), ++i) {
    const Link& link = links_[i];
    if (!link.alive->alive || link.object != a || link.components != a->components().size()) break;
  }
  if (!a && i == links_.size()) return;
  links_.clear();
  for (a = &o; a; a = a->parent())
    links_.push_back({a, a->liveness(), a->components().size(), a->getComponent<ScrollContent>(), a->getComponent<Animator>()});
}

std::optional<Rect> drawnRect(const GameObject& o, const SeenAncestry& ancestry) {
  Vec2 shift;
  std::optional<Rect> clip;
  // The parents' scroll contents, the outermost first.
  for (std::size_t i = ancestry.links_.size(); i-- > 1;) addScroll(*ancestry.links_[i].object, ancestry.links_[i].scroll, shift, clip);
  return drawnWithin(o, shift, clip);
}

void SeenCorners::turn(float degrees, Vec2 about) {
  if (degrees == 0.0f) return;
  const float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
  for (auto& q : p) {
    const Vec2 d{q.x - about.x, q.y - about.y};
    q = {about.x + d.x * c - d.y * s, about.y + d.x * s + d.y * c};
  }
}

Rect SeenCorners::box() const {
  float x0 = p[0].x, x1 = x0, y0 = p[0].y, y1 = y0;
  for (const auto& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// The drawn rectangle's corners, turned as the object is.
void frameCorners(const GameObject& o, const Rect& r, SeenFrame& out) {
  out.corners = {{{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}};
  if (const float turn = o.rotation(); turn != 0.0f) out.corners.turn(turn, o.position().xy());
}

}  // namespace

bool seenFrame(const GameObject& o, SeenFrame& out) {
  out.posed.clear();
  const auto drawn = drawnRect(o);
  if (!drawn) return false;
  frameCorners(o, *drawn, out);
  // The innermost pose first: each ancestor's pose acts on all that lies in it.
  for (const GameObject* a = &o; a; a = a->parent())
    if (const auto* anim = a->getComponent<Animator>()) out.posed.push_back({anim, a->position().xy()});
  return true;
}

bool seenFrame(const GameObject& o, const SeenAncestry& ancestry, SeenFrame& out) {
  out.posed.clear();
  const auto drawn = drawnRect(o, ancestry);
  if (!drawn) return false;
  frameCorners(o, *drawn, out);
  for (const SeenAncestry::Link& link : ancestry.links_)
    if (link.animator) out.posed.push_back({link.animator, link.object->position().xy()});
  return true;
}

Seen seenNow(const SeenFrame& f) {
  SeenCorners c = f.corners;
  float alpha = 1.0f;
  for (const SeenFrame::Posed& posed : f.posed) {
    const Animator* anim = posed.animator;
    if (!anim->isActiveAndEnabled() || !anim->controller) continue;
    const AnimationPose pose = anim->pose();
    const Vec2 at = posed.at;
    for (auto& q : c.p) q = {at.x + (q.x - at.x) * pose.scale.x, at.y + (q.y - at.y) * pose.scale.y};
    c.turn(pose.rotation, at);
    for (auto& q : c.p) q = {q.x + pose.offset.x, q.y + pose.offset.y};
    alpha *= pose.alpha * pose.tint.a;
  }
  return Seen{c.box(), alpha};
}

bool seenSlide(const SeenFrame& f, SeenSlide& out) {
  const Animator* anim = f.posed.size() == 1 ? f.posed.front().animator : nullptr;
  const AnimationState* state = anim && anim->isActiveAndEnabled() && anim->controller ? anim->currentTweens() : nullptr;
  if (!state || (state->loop && state->duration > 0.0f)) {
    out = {};
    return false;
  }
  // Filled in place: a placing asks this of every new number.
  SlideReading& r = out.reading;
  if (out.controller != anim->controller || out.state != state) {
    r.moves = r.fades = false;
    bool offsetStraight = true, alphaStraight = true;
    // The last track of a kind is the one a pose keeps.
    for (const TweenTrack& track : state->tracks) {
      if (track.property == TweenProperty::offset) {
        r.offset = TrackReading(track);
        r.moves = true;
        offsetStraight = StraightTrack::of(track, r.offsetLine);
      } else if (track.property == TweenProperty::alpha) {
        r.alpha = TrackReading(track);
        r.fades = true;
        alphaStraight = StraightTrack::of(track, r.alphaLine);
      } else {
        out = {};
        return false;
      }
    }
    r.straight = offsetStraight && alphaStraight;
    r.moveLeast = r.moveGreatest = {0, 0, 0, 0};
    r.moveBounded = !r.moves || r.offset.bounds(r.moveLeast, r.moveGreatest);
    out.controller = anim->controller;
    out.state = state;
  }
  r.animator = anim;
  // A pose with no scale track scales by one, and one with no turn does not
  // turn: the corners are where seenNow puts them before it moves them, and
  // a move by the same amount keeps the least and the greatest corner.
  const Vec2 at = f.posed.front().at;
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec2 q = f.corners.p[i];
    const Vec2 posed{at.x + (q.x - at.x) * 1.0f, at.y + (q.y - at.y) * 1.0f};
    r.left = i == 0 ? posed.x : std::min(r.left, posed.x);
    r.right = i == 0 ? posed.x : std::max(r.right, posed.x);
    r.bottom = i == 0 ? posed.y : std::min(r.bottom, posed.y);
    r.top = i == 0 ? posed.y : std::max(r.top, posed.y);
  }
  return true;
}

bool StraightTrack::of(const TweenTrack& track, StraightTrack& out) {
  const auto& k = track.keys;
  if (k.size() != 2 || k[0].ease != Ease::linear) return false;
  out.from = k[0].time;
  out.to = k[1].time;
  out.span = out.to - out.from;
  out.first = k[0].value;
  out.last = k[1].value;
  out.change = {out.last.r - out.first.r, out.last.g - out.first.g, out.last.b - out.first.b, out.last.a - out.first.a};
  return true;
}

bool seenReach(const SlideReading& s, SeenReach& out) {
  if (!s.moveBounded) return false;
  const Color least = s.moveLeast, greatest = s.moveGreatest;  // no offset track: seenAt moves by nothing
  const float x0 = s.left + least.r, x1 = s.right + greatest.r, y0 = s.bottom + least.g, y1 = s.top + greatest.g;
  // x + (x1 - x0) is off x1 by at most a few units in the last place of the
  // larger edge; a hundred thousandth of it is some eighty of those.
  const float padX = (std::max(std::fabs(x0), std::fabs(x1)) + 1.0f) * 1e-5f;
  const float padY = (std::max(std::fabs(y0), std::fabs(y1)) + 1.0f) * 1e-5f;
  out = {x0, y0, x1 + padX, y1 + padY};
  return true;
}

std::optional<Seen> seenRect(const GameObject& o) {
  SeenFrame f;
  if (!seenFrame(o, f)) return std::nullopt;
  return seenNow(f);
}

}  // namespace tw
