#include "combat/effects/floating_numbers.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <span>
#include <string_view>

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

  // Every rectangle in turn, each slot's sum kept in registers across them
  // rather than stored and loaded again for each. Branch-free, so the
  // compiler can: a side that does not overlap counts as zero, which zeroes
  // the area just as skipping it would.
  void add(const std::vector<Edges>& rects) {
    float sum[kWide];
    std::copy(std::begin(covered), std::end(covered), sum);
    for (const Edges& r : rects)
      for (std::size_t i = 0; i < kWide; ++i) {
        const float w = std::min(right[i], r.right) - std::max(left[i], r.left);
        const float h = std::min(top[i], r.top) - std::max(bottom[i], r.bottom);
        sum[i] += std::max(0.0f, w) * std::max(0.0f, h);
      }
    std::copy(std::begin(sum), std::end(sum), covered);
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

  void add(const std::vector<Edges>& rects) {
    for (SlotRow& row : rows) row.add(rects);
  }

  float covered(std::size_t slot) const { return rows[slot / SlotRow::kWide].covered[slot % SlotRow::kWide]; }
};

}  // namespace

// The numbers shown now, in the order they were made, each with its rise
// as it was when the number was placed: a placing reads only this one array,
// and goes to a number's own object only for one whose rise is not a slide,
// and to ask whether one that covers a slot is going.
//
// An entry also keeps the box its whole rise stays in, so a placing passes
// over a number far from its slots at the cost of one test, and where the
// number was seen at the last placing that asked, since the numbers placed
// in one frame (up to four or five on a busy move) all ask at the same time.
struct ShownNumber {
  ShownNumber(FloatingNumbers* n = nullptr, bool p = false) : number(n), placed(p) {}
  FloatingNumbers* number;  // nullptr: switched off since, its place kept till the next placing
  bool placed = false;      // placed and framed: one that can cover a slot
  tw::SlideReading rise;    // good while the number holds its rise's controller
  double roseFrom = 0.0;    // the clock's time its animator entered the rise
  float speed = 1.0f;       // and the animator's speed
  bool bounded = false;     // a rise whose reach is known
  Edges reach{};            // and that reach
  double seenTime = -1.0;   // the clock's time `seen` was worked out at; below zero: never
  Edges seen{};             // where it was seen then (a rise only)
  bool showing = false;     // and whether it showed at all (its alpha above zero)
};

// The list keeps its order (the sums are added in it); the places of numbers
// switched off are given up in one pass, once they are as many as the live
// numbers, so a number that goes moves one other on average. Numbers go
// about in the order they came, all living as long, so the ones switched off
// lie mostly at the front: a placing starts past them.
struct ShownNumbers {
  std::vector<ShownNumber> list;
  std::size_t switchedOff = 0;  // entries whose number is nullptr
  std::size_t firstLive = 0;    // every entry before it is switched off
  SlotSums sums;
  std::vector<Edges> near;  // a placing's numbers that lie over its slots, in the list's order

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
    firstLive = 0;
  }

  // The entries from the first live one on; an entry switched off stays so
  // until the list is packed, and new ones come at the end.
  std::span<ShownNumber> fromFirstLive() {
    while (firstLive < list.size() && !list[firstLive].number) ++firstLive;
    return std::span<ShownNumber>(list).subspan(firstLive);
  }
};

ShownNumber FloatingNumbers::shownNow() {
  const bool placed = placed_ && framed_;
  const tw::SlideReading& rise = seenSlide_.reading;
  ShownNumber entry{this, placed};
  if (!placed || !rise.animator) return entry;
  entry.rise = rise;
  entry.roseFrom = rise.animator->enteredAt();
  entry.speed = rise.animator->speed;
  tw::SeenReach reach;
  entry.bounded = tw::seenReach(rise, reach);
  entry.reach = {reach.left, reach.bottom, reach.right, reach.top};
  return entry;
}

ShownNumbers& FloatingNumbers::shownNumbers() {
  if (!shown_) shown_ = &engine().extension<ShownNumbers>();
  return *shown_;
}

void FloatingNumbers::onEnabled() {
  auto& shown = shownNumbers();
  if (shown.switchedOff * 2 > shown.list.size()) shown.dropSwitchedOff();
  shownAt_ = shown.list.size();
  shown.list.push_back(shownNow());
}

void FloatingNumbers::onDisabled() {
  auto& shown = shownNumbers();
  if (ShownNumber* entry = shown.entryOf(this)) {
    *entry = {nullptr, false};
    ++shown.switchedOff;
  }
}

void FloatingNumbers::onReused() {
  placed_ = false;
  framed_ = false;
  if (ShownNumber* entry = shownNumbers().entryOf(this)) *entry = {this, false};
}

void FloatingNumbers::show(int value, Sign sign) {
  if (!t) return;
  writeSigned(sign == Sign::plus ? '+' : '-', value);
  t->color = sign == Sign::plus ? healColor : lossColor;
}

void FloatingNumbers::show(int value, tw::Color textColor) {
  if (!t) return;
  writeSigned('-', value);
  t->color = lifted(textColor, statusLift);
}

void FloatingNumbers::show(const std::string& text) {
  if (t) tw::writeText(*t, text);
}

// Put together on the stack: a number is shown on every hit.
void FloatingNumbers::writeSigned(char sign, int value) {
  char text[16];  // a sign, and an int's eleven characters at most
  text[0] = sign;
  const auto written = std::to_chars(text + 1, std::end(text), value);
  tw::writeText(*t, std::string_view(text, static_cast<std::size_t>(written.ptr - text)));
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
  if (ShownNumber* entry = shownNumbers().entryOf(this)) *entry = shownNow();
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
  auto& shown = shownNumbers();
  // The numbers over the slots first, in the list's order, then every slot's
  // sum at once, each still added in that order: the same sums as slot by
  // slot, worked side by side. The least sum wins, the first of equals.
  shown.near.clear();
  const double now = engine().clock().timeExact();
  for (ShownNumber& other : shown.fromFirstLive()) {
    // Not framed: cut off whole where it was placed. A rise that never comes
    // near the slots cannot cover one. A number whose rise is not a slide is
    // asked its whole pose. The object is asked last, for the numbers near
    // enough to matter.
    if (!other.placed || other.number == this) continue;  // one switched off is not placed
    if (other.bounded && (other.reach.right <= around.left || other.reach.left >= around.right)) continue;
    // A rise is worked out once a frame; a whole pose is asked every time.
    const bool rises = other.rise.animator != nullptr;
    if (!rises || other.seenTime != now) {
      const tw::Seen seen = rises ? tw::seenAt(other.rise, tw::Animator::stateTimeAt(now, other.roseFrom, other.speed))
                                  : tw::seenNow(other.number->seenFrame_);
      other.showing = seen.alpha > 0.0f;
      other.seen = edgesOf(seen.rect);
      if (rises) other.seenTime = now;
    }
    if (other.showing && overlapArea(around, other.seen) > 0.0f && !other.number->gameObject().pendingDestroy())
      shown.near.push_back(other.seen);
  }
  SlotSums& sums = shown.sums;
  sums.fill(slots, *mine);
  sums.add(shown.near);
  std::size_t best = 0;
  for (std::size_t i = 1; i < slots.size(); ++i)
    if (sums.covered(i) < sums.covered(best)) best = i;
  auto& p = t->transform().localPosition;
  p = p + tw::Vec3(slots[best].x, slots[best].y, 0.0f);
}

}  // namespace tk
