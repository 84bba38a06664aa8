// Where a new number goes: of its slots, the one the live numbers cover
// least, each number seen where its whole pose puts it at that moment and
// the numbers summed in the order they were switched on. The numbers here
// rise from four spots (three close enough to share slots), a few at once,
// with rises that slide, that ease and that grow, some switched off and on
// again and some going while still seen; every placing must take the slot
// the whole poses leave freest.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "combat/effects/floating_numbers.h"
#include "platform/present/animator.h"
#include "platform/present/draw_order.h"
#include "tests/platform/engine_fixture.h"

namespace {

using P = tw::TweenProperty;

enum class Rise { slide, eased, grows };

constexpr float kWidth = 126.0f, kHeight = 48.0f;

// The game's number with no scatter, so the slot taken is its label's place.
tw::Template numberTemplate(Rise rise) {
  return tw::pooled({"Number", [rise](tw::GameObject& o) {
                       auto& text = o.createChild("Text");
                       text.transform.size = {kWidth, kHeight};
                       auto& label = text.addComponent<tw::Label>();
                       auto& anim = text.addComponent<tw::Animator>();
                       auto c = std::make_shared<tw::AnimatorController>();
                       c->defaultState = "rise";
                       std::vector<tw::TweenTrack> tracks = {
                           {P::offset, {{0.0f, {0, 0, 0, 0}, rise == Rise::eased ? tw::Ease::outBack : tw::Ease::linear}, {0.9f, {0, 70, 0, 0}}}},
                           {P::alpha, {{0.55f, {1, 0, 0, 0}}, {0.9f, {0, 0, 0, 0}}}}};
                       if (rise == Rise::grows) tracks.push_back({P::scale, {{0.0f, {1, 1, 0, 0}}, {0.9f, {1.5f, 1.5f, 0, 0}}}});
                       c->states["rise"] = {0.9f, false, "", tracks};
                       anim.controller = c;
                       auto& numbers = o.addComponent<tk::FloatingNumbers>();
                       numbers.t = &label;
                       numbers.unit = 0.0f;
                       constexpr float row = kHeight + 6.0f, column = kWidth / 2 + 5.0f;
                       numbers.slots = {{-column, 0}, {column, 0}, {-column, -row}, {column, -row}, {-column, -2 * row}, {column, -2 * row}};
                     }});
}

struct Edges {
  float left, bottom, right, top;
};
Edges edgesOf(const tw::Rect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }
float overlap(const Edges& a, const Edges& b) {
  const float w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const float h = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
  return std::max(0.0f, w) * std::max(0.0f, h);
}

class FloatingNumbersPlacing : public tktest::EngineTest {
 protected:
  struct Shown {
    tk::FloatingNumbers* number;
    int age = 0;  // frames since it was placed
  };

  tk::FloatingNumbers& make(Rise rise, tw::Vec2 spot) {
    auto& copy = engine().instantiate(templates[static_cast<int>(rise)], tw::Vec3(spot.x, spot.y, 0.0f));
    auto* n = copy.getComponent<tk::FloatingNumbers>();
    inTurn.push_back({n});
    return *n;
  }

  // The slot the whole poses of the numbers before it leave freest.
  std::size_t freestSlot(const tk::FloatingNumbers& placed, const std::vector<const tk::FloatingNumbers*>& before) {
    const tw::Vec3 at = placed.gameObject().position();
    const tw::Rect mine{at.x - kWidth / 2, at.y - kHeight / 2, kWidth, kHeight};
    Edges around = edgesOf(mine);
    std::vector<Edges> slotEdges;
    for (const tw::Vec2 s : placed.slots) {
      slotEdges.push_back(edgesOf({mine.x + s.x, mine.y + s.y, mine.width, mine.height}));
      around = {std::min(around.left, slotEdges.back().left), std::min(around.bottom, slotEdges.back().bottom),
                std::max(around.right, slotEdges.back().right), std::max(around.top, slotEdges.back().top)};
    }
    std::vector<float> sums(placed.slots.size(), 0.0f);
    for (const auto* other : before) {
      const auto seen = tw::seenRect(other->t->gameObject());
      if (!seen || seen->alpha <= 0.0f || other->gameObject().pendingDestroy()) continue;
      const Edges e = edgesOf(seen->rect);
      if (!(overlap(around, e) > 0.0f)) continue;
      for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += overlap(slotEdges[i], e);
    }
    return static_cast<std::size_t>(std::min_element(sums.begin(), sums.end()) - sums.begin());
  }

  std::size_t slotTaken(const tk::FloatingNumbers& n) {
    const tw::Vec3 p = n.t->transform().localPosition;
    const auto it = std::find(n.slots.begin(), n.slots.end(), tw::Vec2(p.x, p.y));
    EXPECT_NE(it, n.slots.end());
    return static_cast<std::size_t>(it - n.slots.begin());
  }

  tw::Template templates[3] = {numberTemplate(Rise::slide), numberTemplate(Rise::eased), numberTemplate(Rise::grows)};
  std::vector<Shown> inTurn;  // the live numbers, in the order they were switched on
};

TEST_F(FloatingNumbersPlacing, EveryNumberTakesTheSlotTheWholePosesLeaveFreest) {
  // The fourth spot's numbers only grow: no bound on where they reach is known.
  const tw::Vec2 spots[] = {{300, 400}, {360, 430}, {1300, 400}, {330, 380}};
  std::size_t placings = 0, awayFromFirst = 0;
  unsigned draw = 7;
  const auto next = [&](unsigned below) {
    draw = draw * 1103515245u + 12345u;
    return (draw >> 16) % below;
  };
  for (int frame = 0; frame < 240; ++frame) {
    SCOPED_TRACE(frame);
    // Numbers past their fade go; now and then one still seen goes too, and
    // one is switched off and on again, taking a later turn than the
    // numbers made just before it.
    for (auto it = inTurn.begin(); it != inTurn.end();) {
      if (it->age > 60 || (it->age > 10 && next(40) == 0)) {
        engine().destroy(it->number->gameObject());
        it = inTurn.erase(it);
      } else {
        ++it;
      }
    }
    std::vector<tk::FloatingNumbers*> made;
    for (unsigned i = next(5); i-- > 0;) {
      const unsigned kind = next(12), spot = next(4);
      made.push_back(&make(spot == 3 || kind == 1 ? Rise::grows : kind == 0 ? Rise::eased : Rise::slide, spots[spot]));
    }
    if (!inTurn.empty() && next(6) == 0) {
      auto it = inTurn.begin() + next(static_cast<unsigned>(inTurn.size()));
      if (it->age > 0) {
        const Shown again = *it;
        inTurn.erase(it);
        again.number->gameObject().setActive(false);
        again.number->gameObject().setActive(true);
        inTurn.push_back(again);
      }
    }
    frames(1);
    // Each new number was placed in the order it was made, seeing those
    // before it in turn that were placed by then.
    for (std::size_t i = 0; i < made.size(); ++i) {
      std::vector<const tk::FloatingNumbers*> before;
      for (const Shown& s : inTurn) {
        const bool newer = std::find(made.begin() + static_cast<std::ptrdiff_t>(i), made.end(), s.number) != made.end();
        if (!newer) before.push_back(s.number);
      }
      const std::size_t expected = freestSlot(*made[i], before), taken = slotTaken(*made[i]);
      EXPECT_EQ(taken, expected) << "number " << i << " of the frame";
      ++placings;
      awayFromFirst += taken != 0;
    }
    for (Shown& s : inTurn) ++s.age;
  }
  EXPECT_GT(placings, 300u);
  EXPECT_GT(awayFromFirst, placings / 4) << "the numbers crowd each other, or the test shows nothing";
}

}  // namespace

namespace {

// Numbers of one spot, placed one frame apart: a number going this frame
// leaves its slot free for the next, while one placed earlier in the same
// frame takes its slot from those after it.
TEST_F(FloatingNumbersPlacing, ANumberGoingLeavesItsSlotAndOnePlacedThisFrameTakesOne) {
  const tw::Vec2 spot{300, 400};
  tk::FloatingNumbers& first = make(Rise::slide, spot);
  frames(1);
  ASSERT_EQ(slotTaken(first), 0u);
  tk::FloatingNumbers& second = make(Rise::slide, spot);
  frames(1);
  ASSERT_EQ(slotTaken(second), 1u) << "the first covers its own slot";
  engine().destroy(first.gameObject());
  tk::FloatingNumbers& third = make(Rise::slide, spot);
  tk::FloatingNumbers& fourth = make(Rise::slide, spot);
  frames(1);
  EXPECT_EQ(slotTaken(third), 0u) << "the first is going: its slot is free";
  EXPECT_EQ(slotTaken(fourth), 2u) << "the second and the third cover the first two";
}

}  // namespace
