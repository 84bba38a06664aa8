#include "combat/effects/floating_numbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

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

// The numbers shown now, in the order they were made, each beside where it
// was last seen: a placing reads only this one array, and goes to a number's
// own object and animators only once a frame, for the numbers it reaches.
struct ShownNumber {
  FloatingNumbers* number;
  bool placed = false;  // placed and framed: one that can cover a slot
  std::uint64_t seenIn = ~std::uint64_t{0};
  Edges seen{};
  float alpha = 0.0f;
};

// The slots' edges and sums kept as one array for each edge, so the
// compiler works several slots in one step.
struct SlotSums {
  std::vector<float> left, bottom, right, top, covered;

  void fill(const std::vector<tw::Vec2>& slots, const tw::Rect& mine) {
    const std::size_t n = slots.size();
    left.resize(n);
    bottom.resize(n);
    right.resize(n);
    top.resize(n);
    covered.assign(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
      const Edges e = edgesOf({mine.x + slots[i].x, mine.y + slots[i].y, mine.width, mine.height});
      left[i] = e.left;
      bottom[i] = e.bottom;
      right[i] = e.right;
      top[i] = e.top;
    }
  }

  // Branch-free, so the compiler can: a side that does not overlap counts
  // as zero, which zeroes the area just as skipping it would.
  void add(const Edges& r) {
    const std::size_t n = covered.size();
    const float* __restrict l = left.data();
    const float* __restrict b = bottom.data();
    const float* __restrict rt = right.data();
    const float* __restrict tp = top.data();
    float* __restrict c = covered.data();
    for (std::size_t i = 0; i < n; ++i) {
      const float w = std::min(rt[i], r.right) - std::max(l[i], r.left);
      const float h = std::min(tp[i], r.top) - std::max(b[i], r.bottom);
      c[i] += std::max(0.0f, w) * std::max(0.0f, h);
    }
  }
};

struct ShownNumbers {
  std::vector<ShownNumber> list;
  std::vector<Edges> taken;  // room kept for each placing
  SlotSums sums;

  ShownNumber* find(const FloatingNumbers* number) {
    auto it = std::find_if(list.begin(), list.end(), [&](const ShownNumber& s) { return s.number == number; });
    return it == list.end() ? nullptr : &*it;
  }
};

}  // namespace

void FloatingNumbers::onEnabled() { engine().extension<ShownNumbers>().list.push_back({this, placed_ && framed_}); }

void FloatingNumbers::onDisabled() {
  std::erase_if(engine().extension<ShownNumbers>().list, [&](const ShownNumber& s) { return s.number == this; });
}

void FloatingNumbers::onReused() {
  placed_ = false;
  framed_ = false;
  if (ShownNumber* shown = engine().extension<ShownNumbers>().find(this)) *shown = {this};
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
  if (framed_)
    tw::seenSlide(seenFrame_, seenSlide_);
  else
    seenSlide_ = {};
  if (ShownNumber* shown = engine().extension<ShownNumbers>().find(this)) *shown = {this, framed_};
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
  const tw::FrameClock& clock = engine().clock();
  const std::uint64_t frame = clock.frameCount();
  const double now = clock.timeExact();
  for (ShownNumber& other : shown.list) {
    // Not framed: cut off whole where it was placed. Poses move only with the
    // clock, which stands still within a frame. The object is asked last, for
    // the few numbers near enough to matter.
    if (other.number == this || !other.placed) continue;
    if (other.seenIn != frame) {
      const std::optional<tw::Seen> slid = tw::seenNow(other.number->seenSlide_, now);
      const tw::Seen seen = slid ? *slid : tw::seenNow(other.number->seenFrame_);
      other.seen = edgesOf(seen.rect);
      other.alpha = seen.alpha;
      other.seenIn = frame;
    }
    if (other.alpha <= 0.0f) continue;
    if (overlapArea(around, other.seen) > 0.0f && !other.number->gameObject().pendingDestroy())
      taken.push_back(other.seen);
  }
  // Every slot's sum at once, each still added in the numbers' order: the
  // same sums as slot by slot, worked side by side. The least sum wins, the
  // first of equals.
  SlotSums& sums = shown.sums;
  sums.fill(slots, *mine);
  for (const Edges& r : taken) sums.add(r);
  std::size_t best = 0;
  for (std::size_t i = 1; i < slots.size(); ++i)
    if (sums.covered[i] < sums.covered[best]) best = i;
  auto& p = t->transform().localPosition;
  p = p + tw::Vec3(slots[best].x, slots[best].y, 0.0f);
}

}  // namespace tk
