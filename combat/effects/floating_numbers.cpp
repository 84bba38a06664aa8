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

// The slots' edges and sums, eight to a row and one array of each edge in
// a row, so the compiler works a whole row in a few steps.
struct SlotRow {
  static constexpr std::size_t kWide = 8;
  float left[kWide], bottom[kWide], right[kWide], top[kWide], covered[kWide];

  // Branch-free, so the compiler can: a side that does not overlap counts
  // as zero, which zeroes the area just as skipping it would.
  void add(const Edges& r) {
    for (std::size_t i = 0; i < kWide; ++i) {
      const float w = std::min(right[i], r.right) - std::max(left[i], r.left);
      const float h = std::min(top[i], r.top) - std::max(bottom[i], r.bottom);
      covered[i] += std::max(0.0f, w) * std::max(0.0f, h);
    }
  }
};

struct SlotSums {
  std::vector<SlotRow> rows;

  // Past the last slot the edges are all zero: no rectangle covers such a
  // slot (its width is never above zero), and no slot past the last is read.
  void fill(const std::vector<tw::Vec2>& slots, const tw::Rect& mine) {
    rows.assign((slots.size() + SlotRow::kWide - 1) / SlotRow::kWide, SlotRow{});
    for (std::size_t i = 0; i < slots.size(); ++i) {
      SlotRow& row = rows[i / SlotRow::kWide];
      const std::size_t k = i % SlotRow::kWide;
      const Edges e = edgesOf({mine.x + slots[i].x, mine.y + slots[i].y, mine.width, mine.height});
      row.left[k] = e.left;
      row.bottom[k] = e.bottom;
      row.right[k] = e.right;
      row.top[k] = e.top;
    }
  }

  void add(const Edges& r) {
    for (SlotRow& row : rows) row.add(r);
  }

  float covered(std::size_t slot) const { return rows[slot / SlotRow::kWide].covered[slot % SlotRow::kWide]; }
};

}  // namespace

// The numbers shown now, in the order they were made, each with its rise
// as it was when the number was placed: a placing reads only this one array,
// and goes to a number's own object only for one whose rise is not a slide,
// and to ask whether one that covers a slot is going.
struct ShownNumber {
  FloatingNumbers* number;  // nullptr: switched off since, its place kept till the next placing
  bool placed = false;      // placed and framed: one that can cover a slot
  tw::SlideReading rise;    // good while the number holds its rise's controller
  double roseFrom = 0.0;    // the clock's time its animator entered the rise
  float speed = 1.0f;       // and the animator's speed
};

// The list keeps its order (the sums are added in it); the places of numbers
// switched off are given up in one pass, once they are as many as the live
// numbers, so a number that goes moves one other on average.
struct ShownNumbers {
  std::vector<ShownNumber> list;
  std::size_t switchedOff = 0;  // entries whose number is nullptr
  SlotSums sums;

  ShownNumber* entryOf(const FloatingNumbers* number) {
    const std::size_t at = number->shownAt_;
    return at < list.size() && list[at].number == number ? &list[at] : nullptr;
  }

  void dropSwitchedOff() {
    if (switchedOff == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].number) {
        list[i].number->shownAt_ = kept;
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
      }
    list.resize(kept);
    switchedOff = 0;
  }
};

ShownNumber FloatingNumbers::shownNow() {
  const bool placed = placed_ && framed_;
  const tw::SlideReading& rise = seenSlide_.reading;
  if (!placed || !rise.animator) return {this, placed, {}, 0.0, 1.0f};
  return {this, true, rise, rise.animator->enteredAt(), rise.animator->speed};
}

void FloatingNumbers::onEnabled() {
  auto& shown = engine().extension<ShownNumbers>();
  if (shown.switchedOff * 2 > shown.list.size()) shown.dropSwitchedOff();
  shownAt_ = shown.list.size();
  shown.list.push_back(shownNow());
}

void FloatingNumbers::onDisabled() {
  auto& shown = engine().extension<ShownNumbers>();
  if (ShownNumber* entry = shown.entryOf(this)) {
    *entry = {nullptr, false, {}, 0.0, 1.0f};
    ++shown.switchedOff;
  }
}

void FloatingNumbers::onReused() {
  placed_ = false;
  framed_ = false;
  if (ShownNumber* entry = engine().extension<ShownNumbers>().entryOf(this)) *entry = {this, false, {}, 0.0, 1.0f};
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
  if (t) labelAncestry_.refresh(t->gameObject());
  takeFreeSlot();
  placed_ = true;
  framed_ = t && tw::seenFrame(t->gameObject(), labelAncestry_, seenFrame_);
  if (framed_)
    tw::seenSlide(seenFrame_, seenSlide_);
  else
    seenSlide_ = {};
  if (ShownNumber* entry = engine().extension<ShownNumbers>().entryOf(this)) *entry = shownNow();
}

// Where the live numbers are seen now, against each slot this one could take;
// with every slot taken, the one least covered.
void FloatingNumbers::takeFreeSlot() {
  if (!t || slots.empty()) return;
  const auto mine = tw::drawnRect(t->gameObject(), labelAncestry_);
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
  // Every slot's sum at once, each still added in the numbers' order: the
  // same sums as slot by slot, worked side by side. The least sum wins, the
  // first of equals.
  SlotSums& sums = shown.sums;
  sums.fill(slots, *mine);
  const double now = engine().clock().timeExact();
  for (const ShownNumber& other : shown.list) {
    // Not framed: cut off whole where it was placed. A number whose rise is
    // not a slide is asked its whole pose. The object is asked last, for the
    // numbers near enough to matter.
    if (!other.number || other.number == this || !other.placed) continue;
    const tw::Seen seen = other.rise.animator
                              ? tw::seenAt(other.rise, tw::Animator::stateTimeAt(now, other.roseFrom, other.speed))
                              : tw::seenNow(other.number->seenFrame_);
    if (seen.alpha <= 0.0f) continue;
    const Edges edges = edgesOf(seen.rect);
    if (overlapArea(around, edges) > 0.0f && !other.number->gameObject().pendingDestroy()) sums.add(edges);
  }
  std::size_t best = 0;
  for (std::size_t i = 1; i < slots.size(); ++i)
    if (sums.covered(i) < sums.covered(best)) best = i;
  auto& p = t->transform().localPosition;
  p = p + tw::Vec3(slots[best].x, slots[best].y, 0.0f);
}

}  // namespace tk
