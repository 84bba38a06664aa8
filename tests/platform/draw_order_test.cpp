// The paint order is kept between frames; it must still follow every change
// to the tree and to the sorting orders.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>

#include "engine_fixture.h"
#include "platform/present/animator.h"
#include "platform/present/draw_order.h"
#include "platform/present/widgets.h"

namespace {

using DrawOrder = tktest::EngineTest;

std::vector<std::string> names(const tw::Engine& e) {
  std::vector<std::string> out;
  for (const auto& item : tw::paintOrder(e)) out.push_back(item.object->name);
  return out;
}

TEST_F(DrawOrder, FollowsNewObjectsHidingAndChangedLayerOrders) {
  auto& low = engine().createObject("low");
  auto& lowLayer = low.addComponent<tw::ScreenLayer>();
  lowLayer.sortingOrder = 1;
  auto& high = engine().createObject("high");
  high.addComponent<tw::ScreenLayer>().sortingOrder = 5;
  EXPECT_EQ(names(engine()), (std::vector<std::string>{"low", "high"}));

  lowLayer.sortingOrder = 9;  // a plain field: no call tells the engine
  EXPECT_EQ(names(engine()), (std::vector<std::string>{"high", "low"}));

  engine().createObject("child", &high);
  EXPECT_EQ(names(engine()), (std::vector<std::string>{"high", "child", "low"}));

  high.setActive(false);
  EXPECT_EQ(names(engine()), (std::vector<std::string>{"low"}));

  engine().destroy(low);
  frames(1);
  EXPECT_TRUE(names(engine()).empty());
}

// Where a thing that only moves and fades is seen, read from its two tracks
// at the time its state has run, must be the whole pose's answer to the bit:
// a placing compares the sums of many such figures, and a last-bit
// difference can choose another place.
TEST_F(DrawOrder, SlideIsSeenWhereTheWholePoseSays) {
  using P = tw::TweenProperty;
  const auto bits = [](const tw::Seen& s) {
    return std::vector<std::uint32_t>{std::bit_cast<std::uint32_t>(s.rect.x), std::bit_cast<std::uint32_t>(s.rect.y),
                                      std::bit_cast<std::uint32_t>(s.rect.width), std::bit_cast<std::uint32_t>(s.rect.height),
                                      std::bit_cast<std::uint32_t>(s.alpha)};
  };
  struct Case {
    const char* what;
    std::vector<tw::TweenTrack> tracks;
    bool slides;
  };
  const std::vector<Case> cases = {
      {"a straight rise and a late fade",
       {{P::offset, {{0.0f, {0, 0, 0, 0}}, {0.9f, {3.3f, 70, 0, 0}}}}, {P::alpha, {{0.55f, {1, 0, 0, 0}}, {0.9f, {0, 0, 0, 0}}}}},
       true},
      {"an eased move of three keys", {{P::offset, {{0.0f, {0, 0, 0, 0}, tw::Ease::outQuad}, {0.3f, {9, -4, 0, 0}}, {0.8f, {1, 30, 0, 0}}}}},
       true},
      {"a fade alone", {{P::alpha, {{0.1f, {1, 0, 0, 0}}, {0.7f, {0.2f, 0, 0, 0}}}}}, true},
      {"a move that also grows", {{P::offset, {{0.0f, {0, 0, 0, 0}}, {0.9f, {0, 70, 0, 0}}}}, {P::scale, {{0.0f, {1, 1, 0, 0}}, {0.9f, {2, 2, 0, 0}}}}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& o = engine().createObject("number");
    o.transform.localPosition = {0.3f, 0.7f, 0.0f};  // near the origin, where a sum rounds
    o.transform.size = {126.37f, 48.11f};
    auto& anim = o.addComponent<tw::Animator>();
    auto controller = std::make_shared<tw::AnimatorController>();
    controller->defaultState = "rise";
    controller->states["rise"] = {0.9f, false, "", c.tracks};
    anim.controller = controller;
    anim.speed = 1.25f;
    anim.play("rise");
    tw::SeenFrame frame;
    ASSERT_TRUE(tw::seenFrame(o, frame));
    tw::SeenSlide slide;
    ASSERT_EQ(tw::seenSlide(frame, slide), c.slides);
    if (!c.slides) {
      EXPECT_EQ(slide.reading.animator, nullptr) << "not a slide: its reader asks the whole pose";
    } else {
      // Read as a placing reads it: from when the state began and the speed, not from the animator.
      const double began = anim.enteredAt();
      for (int i = 0; i < 60; ++i) {
        const float t = tw::Animator::stateTimeAt(engine().clock().timeExact(), began, 1.25f);
        EXPECT_EQ(bits(tw::seenAt(slide.reading, t)), bits(tw::seenNow(frame))) << "frame " << i;
        frames(1);
      }
    }
    engine().destroy(o);
    frames(1);
  }
}

// A pooled number keeps its reading from one use to the next, and reads the
// tracks again only for another state or controller: each step below asks
// with the one kept reading, and where it says the figure is must still be
// what the whole pose says.
TEST_F(DrawOrder, AKeptSlideReadingFollowsEachNewStateAndController) {
  using P = tw::TweenProperty;
  const auto controllerOf = [](float rise, float fall) {
    auto c = std::make_shared<tw::AnimatorController>();
    c->states["rise"] = {0.9f, false, "", {{P::offset, {{0.0f, {0, 0, 0, 0}}, {0.9f, {0, rise, 0, 0}}}}}};
    c->states["fall"] = {0.9f, false, "", {{P::offset, {{0.0f, {0, 0, 0, 0}}, {0.9f, {fall, -fall, 0, 0}}}}}};
    c->states["grow"] = {0.9f, false, "", {{P::scale, {{0.0f, {1, 1, 0, 0}}, {0.9f, {2, 2, 0, 0}}}}}};
    return c;
  };
  const auto first = controllerOf(70, 20), second = controllerOf(-35, 50);
  struct Step {
    const char* what;
    std::shared_ptr<tw::AnimatorController> controller;
    const char* state;
    bool slides;
  };
  const std::vector<Step> steps = {
      {"a rise", first, "rise", true},        {"the same rise again", first, "rise", true},
      {"another state", first, "fall", true}, {"the same state of another controller", second, "fall", true},
      {"one that grows", second, "grow", false}, {"the first rise after it", first, "rise", true},
  };
  tw::SeenSlide kept;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    auto& o = engine().createObject("number");
    o.transform.size = {126.0f, 48.0f};
    auto& anim = o.addComponent<tw::Animator>();
    anim.controller = step.controller;
    anim.play(step.state);
    tw::SeenFrame frame;
    ASSERT_TRUE(tw::seenFrame(o, frame));
    ASSERT_EQ(tw::seenSlide(frame, kept), step.slides);
    for (int i = 0; step.slides && i < 3; ++i) {
      frames(20);
      const tw::Seen seen = tw::seenAt(kept.reading, anim.stateTime()), whole = tw::seenNow(frame);
      EXPECT_EQ(seen.rect, whole.rect) << "after " << (i + 1) * 20 << " frames";
    }
    engine().destroy(o);
    frames(1);
  }
}

// A placing passes over a number whose reach misses its slots without asking
// where it is now, so the reach must hold every rectangle the slide can give,
// edges worked out as a placing works them out (x + width), at any time:
// before the keys, between them and after. A rise with an eased key can
// overshoot and has no reach.
TEST_F(DrawOrder, ASlidesReachHoldsEveryPlaceItIsSeenAtAndAnEasedOneHasNone) {
  using P = tw::TweenProperty;
  struct Case {
    const char* what;
    tw::Vec2 at;
    std::vector<tw::TweenTrack> tracks;
    bool reached;
  };
  const std::vector<Case> cases = {
      {"a straight rise across zero, where x + width can round past the right edge",
       {-71.3f, -20.7f},
       {{P::offset, {{0.0f, {0, 0, 0, 0}}, {0.9f, {3.3f, 70, 0, 0}}}}},
       true},
      {"a fall far left and down, where a sum rounds coarsely",
       {-7919.37f, -3313.71f},
       {{P::offset, {{0.2f, {0.1f, 5, 0, 0}}, {0.7f, {-41.9f, -61.3f, 0, 0}}}}},
       true},
      {"a fade alone: it never moves", {512.3f, 901.9f}, {{P::alpha, {{0.1f, {1, 0, 0, 0}}, {0.7f, {0.2f, 0, 0, 0}}}}}, true},
      {"an eased rise", {0.3f, 0.7f}, {{P::offset, {{0.0f, {0, 0, 0, 0}, tw::Ease::outBack}, {0.9f, {0, 70, 0, 0}}}}}, false},
  };
  // Each figure at two hundred places a little apart: at some of them
  // x + width rounds past the right edge itself.
  for (const Case& c : cases)
    for (int place = 0; place < 200; ++place) {
      SCOPED_TRACE(c.what);
      auto& o = engine().createObject("number");
      o.transform.localPosition = {c.at.x + static_cast<float>(place) * 0.731f, c.at.y + static_cast<float>(place) * 0.377f, 0.0f};
      o.transform.size = {126.37f, 48.11f};
      auto& anim = o.addComponent<tw::Animator>();
      auto controller = std::make_shared<tw::AnimatorController>();
      controller->states["rise"] = {0.9f, false, "", c.tracks};
      anim.controller = controller;
      anim.play("rise");
      tw::SeenFrame frame;
      ASSERT_TRUE(tw::seenFrame(o, frame));
      tw::SeenSlide slide;
      ASSERT_TRUE(tw::seenSlide(frame, slide));
      tw::SeenReach reach;
      ASSERT_EQ(tw::seenReach(slide.reading, reach), c.reached);
      if (c.reached)
        for (int i = -50; i <= 1050; i += 10) {
          const tw::Rect r = tw::seenAt(slide.reading, static_cast<float>(i) * 0.001f).rect;
          ASSERT_GE(r.x, reach.left) << "at " << i << " ms, place " << place;
          ASSERT_GE(r.y, reach.bottom) << "at " << i << " ms, place " << place;
          ASSERT_LE(r.x + r.width, reach.right) << "at " << i << " ms, place " << place;
          ASSERT_LE(r.y + r.height, reach.top) << "at " << i << " ms, place " << place;
        }
      engine().destroy(o);
      frames(1);
    }
}

// A walk of the parents kept between askings gives what a fresh walk gives,
// after each change to the chain it walked.
TEST_F(DrawOrder, AKeptWalkOfTheParentsFollowsEveryChangeToThem) {
  auto& outer = engine().createObject("outer");
  outer.transform.size = {100.0f, 100.0f};
  auto& inner = outer.createChild("inner");
  inner.transform.size = {100.0f, 100.0f};
  auto& o = inner.createChild("label");
  o.transform.size = {40.0f, 20.0f};
  o.transform.localPosition = {30.0f, 0.0f, 0.0f};
  auto& elsewhere = engine().createObject("elsewhere");
  elsewhere.transform.localPosition = {500.0f, 0.0f, 0.0f};
  auto controller = std::make_shared<tw::AnimatorController>();
  controller->defaultState = "held";
  controller->states["held"] = {0.0f, false, "", {{tw::TweenProperty::offset, {{0.0f, {5, 7, 0, 0}}}}}};
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Change> changes = {
      {"a parent gains a scroll content that shifts and cuts it", [&] { inner.addComponent<tw::ScrollContent>().scroll = {45.0f, 0.0f}; }},
      {"the outermost gains an animator", [&] { outer.addComponent<tw::Animator>().controller = controller; }},
      {"it moves under another parent", [&] { o.setParent(&elsewhere); }},
      {"it moves back", [&] { o.setParent(&inner); }},
  };
  tw::SeenAncestry ancestry;
  ancestry.refresh(o);
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply();
    frames(1);
    ancestry.refresh(o);
    const auto fresh = tw::drawnRect(o), kept = tw::drawnRect(o, ancestry);
    ASSERT_EQ(fresh.has_value(), kept.has_value());
    if (!fresh) continue;
    EXPECT_EQ(fresh->x, kept->x);
    EXPECT_EQ(fresh->width, kept->width);
    tw::SeenFrame freshFrame, keptFrame;
    ASSERT_TRUE(tw::seenFrame(o, freshFrame));
    ASSERT_TRUE(tw::seenFrame(o, ancestry, keptFrame));
    EXPECT_EQ(keptFrame.posed.size(), freshFrame.posed.size());
    const tw::Seen a = tw::seenNow(freshFrame), b = tw::seenNow(keptFrame);
    EXPECT_EQ(a.rect.x, b.rect.x);
    EXPECT_EQ(a.rect.y, b.rect.y);
  }
}

}  // namespace
