#include "combat/effects/floating_numbers.h"

#include <algorithm>
#include <limits>

#include "platform/engine.h"
#include "platform/present/draw_order.h"

namespace tk {

namespace {

tw::Color lifted(tw::Color c, float share) {
  return {c.r + (1.0f - c.r) * share, c.g + (1.0f - c.g) * share, c.b + (1.0f - c.b) * share, c.a};
}

// A rectangle by its four edges, each worked out once rather than for every
// pair of rectangles compared.
struct Edges {
  float left, bottom, right, top;
};

Edges edgesOf(const tw::Rect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

float overlapArea(const Edges& a, const Edges& b) {
  const float w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const float h = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
  return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

// The numbers shown now, in the order they were made.
struct ShownNumbers {
  std::vector<FloatingNumbers*> list;
  std::vector<Edges> taken;  // room kept for each placing
};

}  // namespace

void FloatingNumbers::onEnabled() { engine().extension<ShownNumbers>().list.push_back(this); }

void FloatingNumbers::onDisabled() { std::erase(engine().extension<ShownNumbers>().list, this); }

void FloatingNumbers::onReused() {
  placed_ = false;
  framed_ = false;
  seenInFrame_ = ~std::uint64_t{0};
}

// Poses move only with the clock, which stands still within a frame.
const tw::Seen& FloatingNumbers::seenInFrame(std::uint64_t frame) {
  if (seenInFrame_ != frame) {
    seen_ = tw::seenNow(seenFrame_);
    seenInFrame_ = frame;
  }
  return seen_;
}

void FloatingNumbers::show(int value, Sign sign) {
  if (!t) return;
  t->text = (sign == Sign::plus ? "+" : "-") + std::to_string(value);
  t->color = sign == Sign::plus ? healColor : lossColor;
}

void FloatingNumbers::show(int value, tw::Color textColor) {
  if (!t) return;
  t->text = "-" + std::to_string(value);
  t->color = lifted(textColor, statusLift);
}

void FloatingNumbers::show(const std::string& text) {
  if (t) t->text = text;
}

void FloatingNumbers::onStarted() {
  auto& random = engine().random();
  const float x = random.range(-0.6f, 0.5f);
  const float y = random.range(-0.35f, 0.35f);
  if (t) {
    auto& p = t->transform().localPosition;
    p = p + tw::Vec3(x, y, 0.0f) * unit;
  }
  auto here = gameObject().position();
  here.z = 0.0f;
  gameObject().setPosition(here);
  takeFreeSlot();
  placed_ = true;
  framed_ = t && tw::seenFrame(t->gameObject(), seenFrame_);
}

// Where the live numbers are seen now, against each slot this one could take;
// with every slot taken, the one least covered.
void FloatingNumbers::takeFreeSlot() {
  if (!t || slots.empty()) return;
  const auto mine = tw::drawnRect(t->gameObject());
  if (!mine) return;
  // The edges of all the slots together: a number clear of them covers none
  // of them, and adds nothing to any slot's sum. The edges are worked out as
  // each slot's are, so the test is never stricter than the slots' own.
  constexpr float far = std::numeric_limits<float>::max();
  Edges around{far, far, -far, -far};
  for (const tw::Vec2 slot : slots) {
    const float x = mine->x + slot.x, y = mine->y + slot.y;
    around.left = std::min(around.left, x);
    around.bottom = std::min(around.bottom, y);
    around.right = std::max(around.right, x + mine->width);
    around.top = std::max(around.top, y + mine->height);
  }
  auto& shown = engine().extension<ShownNumbers>();
  std::vector<Edges>& taken = shown.taken;
  taken.clear();
  const std::uint64_t frame = engine().clock().frameCount();
  for (FloatingNumbers* other : shown.list) {
    // Not framed: cut off whole where it was placed. The object is asked
    // last, for the few numbers near enough to matter.
    if (other == this || !other->placed_ || !other->t || !other->framed_) continue;
    const tw::Seen& seen = other->seenInFrame(frame);
    if (seen.alpha <= 0.0f) continue;
    const Edges r = edgesOf(seen.rect);
    if (overlapArea(around, r) > 0.0f && !other->gameObject().pendingDestroy()) taken.push_back(r);
  }
  tw::Vec2 best = slots.front();
  float leastCovered = std::numeric_limits<float>::max();
  for (const tw::Vec2 slot : slots) {
    const tw::Rect at{mine->x + slot.x, mine->y + slot.y, mine->width, mine->height};
    const Edges place = edgesOf(at);
    // The sum only grows: once it reaches the least so far, this slot cannot win.
    float covered = 0.0f;
    for (const Edges& r : taken) {
      covered += overlapArea(place, r);
      if (covered >= leastCovered) break;
    }
    if (covered < leastCovered) {
      leastCovered = covered;
      best = slot;
    }
    if (covered == 0.0f) break;
  }
  auto& p = t->transform().localPosition;
  p = p + tw::Vec3(best.x, best.y, 0.0f);
}

}  // namespace tk
