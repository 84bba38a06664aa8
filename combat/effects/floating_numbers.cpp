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

float overlapArea(const tw::Rect& a, const tw::Rect& b) {
  const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

// The numbers shown now, in the order they were made.
struct ShownNumbers {
  std::vector<FloatingNumbers*> list;
  std::vector<tw::Rect> taken;  // room kept for each placing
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
const tw::Seen& FloatingNumbers::seenThisFrame() {
  const std::uint64_t frame = engine().clock().frameCount();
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
  auto& shown = engine().extension<ShownNumbers>();
  std::vector<tw::Rect>& taken = shown.taken;
  taken.clear();
  for (FloatingNumbers* other : shown.list) {
    if (other == this || !other->placed_ || !other->t || other->gameObject().pendingDestroy()) continue;
    if (!other->framed_) continue;  // cut off whole where it was placed
    if (const tw::Seen& seen = other->seenThisFrame(); seen.alpha > 0.0f) taken.push_back(seen.rect);
  }
  const auto mine = tw::drawnRect(t->gameObject());
  if (!mine) return;
  tw::Vec2 best = slots.front();
  float leastCovered = std::numeric_limits<float>::max();
  for (const tw::Vec2 slot : slots) {
    const tw::Rect at{mine->x + slot.x, mine->y + slot.y, mine->width, mine->height};
    float covered = 0.0f;
    for (const auto& r : taken) covered += overlapArea(at, r);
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
