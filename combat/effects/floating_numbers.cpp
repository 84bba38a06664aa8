#include "combat/effects/floating_numbers.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <string_view>

#include "platform/engine.h"
#include "platform/present/draw_order.h"
#include "platform/present/seen_slides.h"

namespace tk {

namespace {

tw::Color lifted(tw::Color c, float share) {
  return {c.r + (1.0f - c.r) * share, c.g + (1.0f - c.g) * share, c.b + (1.0f - c.b) * share, c.a};
}

using tw::Edges;
using tw::edgesOf;

// The slots' edges and sums, eight to a row and one array of each edge in
// a row, so the compiler works a whole row in a few steps.
struct SlotRow {
  static constexpr std::size_t kWide = 8;
  float left[kWide], bottom[kWide], right[kWide], top[kWide], covered[kWide];

  // Branch-free, so the compiler can work the row at once: a side that does
  // not overlap counts as zero, which zeroes the area just as skipping it
  // would.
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
  // The edges of all the slots together come back: a number clear of them
  // covers none of them, and adds nothing to any slot's sum; made of the
  // slots' own edges, the test is never stricter than theirs.
  Edges fill(const std::vector<tw::Vec2>& slots, const tw::Rect& mine) {
    rows.assign((slots.size() + SlotRow::kWide - 1) / SlotRow::kWide, SlotRow{});
    constexpr float far = std::numeric_limits<float>::max();
    Edges around{far, far, -far, -far};
    for (std::size_t i = 0; i < slots.size(); ++i) {
      SlotRow& row = rows[i / SlotRow::kWide];
      const std::size_t k = i % SlotRow::kWide;
      const Edges e = edgesOf({mine.x + slots[i].x, mine.y + slots[i].y, mine.width, mine.height});
      row.left[k] = e.left;
      row.bottom[k] = e.bottom;
      row.right[k] = e.right;
      row.top[k] = e.top;
      around = {std::min(around.left, e.left), std::min(around.bottom, e.bottom), std::max(around.right, e.right),
                std::max(around.top, e.top)};
    }
    return around;
  }

  // One number's rectangle, added to every slot's sum.
  void add(const Edges& r) {
    for (SlotRow& row : rows) row.add(r);
  }

  float covered(std::size_t slot) const { return rows[slot / SlotRow::kWide].covered[slot % SlotRow::kWide]; }

  // The least sum of the first `slots`, the first of equals.
  std::size_t least(std::size_t slots) const {
    std::size_t best = 0;
    for (std::size_t i = 1; i < slots; ++i)
      if (covered(i) < covered(best)) best = i;
    return best;
  }
};

}  // namespace

// The numbers shown now that have been placed, each with when its rise
// began and its turn: the order in which the numbers were switched on, which
// is the order the sums are added in. A placing reads only these and the
// tables of where the rises have taken them, and goes to a number's own
// object only for one the table does not work out, and to ask whether one
// that covers a slot is going.
struct ShownNumber {
  FloatingNumbers* number = nullptr;  // nullptr: switched off since, its place kept till the list is packed
  std::uint64_t turn = 0;
  // Not worked out by the table: a rise with an eased track, read from the
  // number's own reading, or a number whose rise is not a slide, whose whole
  // pose is asked.
  bool ownWay = false;
  double roseFrom = 0.0;  // the clock's time its animator entered the rise
  float speed = 1.0f;     // and the animator's speed
};

// The placed numbers that rose from one spot (the keeper, the adventurer),
// with a box every place their rises can take them lies in: a placing at the
// adventurer passes over the keeper's numbers in one test, and the other way
// round. Beside the list, row for row, where each rise has taken its number:
// the first placing of a frame here works every row out at the frame's time,
// and those after it in the same frame (up to five on a busy move) read the
// same rows, each new number's row worked out as it comes.
//
// The places of numbers switched off are given up in one pass, once they are
// four times as many as the live ones, so a number that goes moves a
// quarter of another on average. Numbers go about in the order they came, all living
// as long, so the ones switched off lie mostly at the front: a placing
// starts past them.
struct ShownGroup {
  tw::Vec2 spot;
  std::vector<ShownNumber> list;
  tw::SeenSlides seen;
  std::size_t live = 0;         // entries whose number is not nullptr
  std::size_t switchedOff = 0;  // entries whose number is nullptr
  std::size_t firstLive = 0;    // every entry before it is switched off
  std::size_t ownWay = 0;       // live entries worked out one by one
  bool outOfTurn = false;       // an entry lies after one of a later turn
  bool reachesAll = false;      // an entry whose reach is not known
  Edges reach{};                // holds the reaches of the entries since the group was last empty

  // Where the entry now stands.
  std::size_t add(const ShownNumber& entry, const tw::SlideReading& rise) {
    if (live == 0)
      clear();
    else if (switchedOff > 4 * live)
      dropSwitchedOff();
    outOfTurn = outOfTurn || (!list.empty() && list.back().turn > entry.turn);
    const std::size_t at = list.size();
    list.push_back(entry);
    seen.resize(list.size());
    tw::SeenReach r;
    if (!seen.set(at, rise, entry.roseFrom, entry.speed)) {
      list.back().ownWay = true;
      ++ownWay;
      reachesAll = true;
    } else if (!tw::seenReach(rise, r)) {
      reachesAll = true;
    } else {
      const Edges e{r.left, r.bottom, r.right, r.top};
      reach = live == 0 ? e
                        : Edges{std::min(reach.left, e.left), std::min(reach.bottom, e.bottom),
                                std::max(reach.right, e.right), std::max(reach.top, e.top)};
    }
    ++live;
    return at;
  }

  void remove(std::size_t at) {
    ShownNumber& e = list[at];
    if (e.ownWay) --ownWay;
    e = {};
    seen.hide(at);
    --live;
    ++switchedOff;
  }

  // A box no place of these numbers can cover any of is passed over whole.
  bool mayMeet(const Edges& box) const {
    if (live == 0) return false;
    return reachesAll || !(reach.right <= box.left || reach.left >= box.right || reach.top <= box.bottom ||
                           reach.bottom >= box.top);
  }

  void clear() {
    list.clear();
    seen.resize(0);
    switchedOff = firstLive = ownWay = 0;
    outOfTurn = reachesAll = false;
  }

  void dropSwitchedOff() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].number) {
        list[i].number->shownAt_ = kept;
        if (kept != i) {
          list[kept] = list[i];
          seen.copyRow(i, kept);
        }
        ++kept;
      }
    list.resize(kept);
    seen.resize(kept);
    switchedOff = 0;
    firstLive = 0;
  }

  // The first entry that is not switched off; an entry switched off stays
  // so until the list is packed, and new ones come at the end.
  std::size_t firstLiveRow() {
    while (firstLive < list.size() && !list[firstLive].number) ++firstLive;
    return firstLive;
  }

  // The rows the table leaves out, worked out now as the table would.
  void putOwnWay(double now) {
    for (std::size_t i = firstLiveRow(); i < list.size(); ++i) {
      const ShownNumber& e = list[i];
      if (!e.ownWay) continue;
      const tw::SlideReading& rise = e.number->seenSlide_.reading;
      seen.put(i, rise.animator ? tw::seenAt(rise, tw::Animator::stateTimeAt(now, e.roseFrom, e.speed))
                                : tw::seenNow(e.number->seenFrame_));
    }
  }
};

struct ShownNumbers {
  // A spot's group is kept while it is empty, and taken by the next new spot.
  std::vector<ShownGroup> groups;
  std::uint64_t turns = 0;  // turns given so far
  // A placing's working room, kept from one to the next: the numbers over
  // its slots from more than one group, with their turns, to be put in turn.
  std::vector<std::pair<std::uint64_t, Edges>> near;
  SlotSums sums;

  std::size_t groupAt(tw::Vec2 spot) {
    std::size_t empty = groups.size();
    for (std::size_t i = 0; i < groups.size(); ++i) {
      if (groups[i].live > 0 && groups[i].spot == spot) return i;
      if (groups[i].live == 0 && empty == groups.size()) empty = i;
    }
    if (empty == groups.size()) groups.emplace_back();
    groups[empty].spot = spot;
    return empty;
  }
};

// Its entry: its turn, and when and how fast its rise began.
ShownNumber FloatingNumbers::shownNow() {
  ShownNumber entry{this, turn_};
  const tw::SlideReading& rise = seenSlide_.reading;
  if (!rise.animator) return entry;
  entry.roseFrom = rise.animator->enteredAt();
  entry.speed = rise.animator->speed;
  return entry;
}

void FloatingNumbers::list() {
  unlist();
  if (!placed_ || !framed_) return;
  auto& shown = shownNumbers();
  groupAt_ = shown.groupAt(spot_);
  shownAt_ = shown.groups[groupAt_].add(shownNow(), seenSlide_.reading);
  listed_ = true;
}

void FloatingNumbers::unlist() {
  if (!listed_) return;
  shownNumbers().groups[groupAt_].remove(shownAt_);
  listed_ = false;
}

ShownNumbers& FloatingNumbers::shownNumbers() {
  if (!shown_) shown_ = &engine().extension<ShownNumbers>();
  return *shown_;
}

// A number's turn is when it was last switched on; one switched on again
// after it was placed is listed again, where its rise began.
void FloatingNumbers::onEnabled() {
  turn_ = shownNumbers().turns++;
  list();
}

void FloatingNumbers::onDisabled() { unlist(); }

void FloatingNumbers::onReused() {
  placed_ = false;
  framed_ = false;
  unlist();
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
  spot_ = here.xy();
  if (t) labelAncestry_.refresh(t->gameObject());
  takeFreeSlot();
  placed_ = true;
  framed_ = t && tw::seenFrame(t->gameObject(), labelAncestry_, seenFrame_);
  if (framed_)
    tw::seenSlide(seenFrame_, seenSlide_);
  else
    seenSlide_ = {};
  list();
}

// Where the live numbers are seen now, against each slot this one could take;
// with every slot taken, the one least covered.
void FloatingNumbers::takeFreeSlot() {
  if (!t || slots.empty()) return;
  const auto mine = tw::drawnRect(t->gameObject(), labelAncestry_);
  if (!mine) return;
  auto& shown = shownNumbers();
  SlotSums& sums = shown.sums;
  const Edges around = sums.fill(slots, *mine);
  // Where the numbers of the groups near the slots are seen now.
  const double now = engine().clock().timeExact();
  ShownGroup* nearGroup = nullptr;
  std::size_t groupsNear = 0;
  bool outOfTurn = false;
  for (ShownGroup& group : shown.groups) {
    if (!group.mayMeet(around)) continue;
    ++groupsNear;
    nearGroup = &group;
    outOfTurn = outOfTurn || group.outOfTurn;
    group.seen.seeAt(now, group.firstLiveRow());
    if (group.ownWay) group.putOwnWay(now);
  }
  // Every slot's sum at once, each number over the slots added in turn
  // (less this one and any going): the same sums as slot by slot, worked
  // side by side. The least sum wins, the first of equals. Only a number
  // near enough to matter is asked whether it is going.
  const auto counts = [this](const ShownNumber& other) {
    return other.number != this && !other.number->gameObject().pendingDestroy();
  };
  if (groupsNear == 1 && !outOfTurn && sums.rows.size() == 1) {
    // One group's numbers lie in turn: each is added as it is met, the
    // sums held here rather than stored for each.
    const ShownGroup& group = *nearGroup;
    SlotRow row = sums.rows.front();
    group.seen.forEachMeeting(around, group.firstLive, [&](std::size_t at, const Edges& e) {
      if (counts(group.list[at])) row.add(e);
    });
    sums.rows.front() = row;
  } else if (groupsNear > 0) {
    // The numbers of two groups, or of one with a number switched on again
    // before an earlier one was placed, are put in turn first.
    auto& near = shown.near;
    near.clear();
    for (const ShownGroup& group : shown.groups) {
      if (!group.mayMeet(around)) continue;
      group.seen.forEachMeeting(around, group.firstLive, [&](std::size_t row, const Edges& e) {
        if (const ShownNumber& other = group.list[row]; counts(other)) near.emplace_back(other.turn, e);
      });
    }
    std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& numberNear : near) sums.add(numberNear.second);
  }
  const std::size_t best = sums.least(slots.size());
  auto& p = t->transform().localPosition;
  p = p + tw::Vec3(slots[best].x, slots[best].y, 0.0f);
}

}  // namespace tk
