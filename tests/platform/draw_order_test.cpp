// The paint order is kept between frames; it must still follow every change
// to the tree and to the sorting orders.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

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

// Where a thing that only moves and fades is seen, read from its two tracks,
// must be the whole pose's answer to the bit: a placing compares the sums of
// many such figures, and a last-bit difference can choose another place.
TEST_F(DrawOrder, SlideIsSeenWhereTheWholePoseSaysUntilItsStateChanges) {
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
    controller->states["other"] = {};
    anim.controller = controller;
    anim.play("rise");
    tw::SeenFrame frame;
    ASSERT_TRUE(tw::seenFrame(o, frame));
    tw::SeenSlide slide;
    ASSERT_EQ(tw::seenSlide(frame, slide), c.slides);
    if (!c.slides) {
      EXPECT_FALSE(tw::seenNow(slide, engine().clock().timeExact()));
      engine().destroy(o);
      frames(1);
      continue;
    }
    for (int i = 0; i < 60; ++i) {
      const auto slid = tw::seenNow(slide, engine().clock().timeExact());
      ASSERT_TRUE(slid);
      EXPECT_EQ(bits(*slid), bits(tw::seenNow(frame))) << "frame " << i;
      frames(1);
    }
    anim.play("other");
    EXPECT_FALSE(tw::seenNow(slide, engine().clock().timeExact())) << "another state: the whole pose is asked again";
    anim.play("rise");
    anim.controller = std::make_shared<tw::AnimatorController>(*controller);
    EXPECT_FALSE(tw::seenNow(slide, engine().clock().timeExact())) << "a controller put in place of its own";
    anim.setEnabled(false);
    EXPECT_FALSE(tw::seenNow(slide, engine().clock().timeExact())) << "an animator switched off poses nothing";
    engine().destroy(o);
    frames(1);
  }
}

}  // namespace
