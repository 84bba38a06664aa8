/*
 * Checks timed removal of an object, spawning and destroying on request, and a list that takes its
 * height from tagged rows, all in a running test engine. Objects due to vanish are watched through
 * a tw::Ref, which turns false once they are gone, where a plain reference would dangle. The list
 * measures its rows when it is activated, so the order of adding rows and showing the list decides
 * the result.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/present/widgets.h"
#include "story/adjust_scroll_rect_size.h"
#include "story/destroy_after_time.h"
#include "story/spawn_and_destroy.h"
#include "tests/platform/engine_fixture.h"

namespace {

using SceneUtilities = tktest::EngineTest;

TEST_F(SceneUtilities, DestroyOverTimeRemovesItsObjectOnceTheTimeIsUsedUp) {
  struct Case {
    float seconds;
    int framesAlive;  // frames after which the object is still there
  };
  // Half a second is 30 frames at sixty a second, so that object must be there after 29 and gone
  // by 31. With zero or negative time it still stays until a frame has run.
  for (const Case c : {Case{0.0f, 0}, Case{0.5f, 29}, Case{-1.0f, 0}}) {
    SCOPED_TRACE(c.seconds);
    auto& o = engine().createObject("effect");
    o.addComponent<tk::DestroyAfterTime>().secondsLeft = c.seconds;
    tw::Ref<tw::GameObject> alive(o);
    frames(c.framesAlive);
    EXPECT_TRUE(alive);
    frames(2);
    EXPECT_FALSE(alive);
  }
}

TEST_F(SceneUtilities, SpawnObjMakesATopLevelCopyAndOnClickDestroyRemoves) {
  auto& control = engine().createObject("control");
  auto& spawn = control.addComponent<tk::SpawnOnPress>();
  int built = 0;
  const tw::Template t{"Copy", [&](tw::GameObject&) { ++built; }};
  spawn.spawn(t);
  spawn.spawn(t);
  EXPECT_EQ(built, 2);
  // Both copies carry this name, so the lookup gives one of the two.
  auto* copy = engine().findByName("Copy");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), nullptr);
  tw::Ref<tw::GameObject> alive(copy);
  control.addComponent<tk::DestroyOnPress>().destroyObject(copy);
  frames(1);
  EXPECT_FALSE(alive);
}

class ScrollSizing : public tktest::EngineTest {
 protected:
  void addRows(int n, float height, bool active = true) {
    for (int i = 0; i < n; ++i) {
      auto& row = engine().createObject("row");
      row.tag = "row";
      row.transform.size = {600, height};
      row.setActive(active);
    }
  }
  // The list is inactive while tag and padding are set, since activation does the measuring. A
  // height of 77 matches no computed result, so it shows whether a resize took place.
  tk::AdjustScrollRectSize& addList(bool showNow) {
    auto& list = engine().createObject("list");
    list.transform.size = {640, 77};
    list.addComponent<tw::ScrollContent>().contentSize = {640, 77};
    list.setActive(false);
    auto& sizer = list.addComponent<tk::AdjustScrollRectSize>();
    sizer.elementTag = "row";
    sizer.padding = 1;
    list.setActive(showNow);
    return sizer;
  }
};

TEST_F(ScrollSizing, HeightIsOneRowTimesRowsPlusPaddingOfTheActiveRows) {
  addRows(4, 100);
  addRows(3, 100, false);  // hidden rows do not count
  auto& sizer = addList(false);
  sizer.gameObject().setActive(true);
  EXPECT_EQ(sizer.rowCount(), 4);
  // Padding counts in rows, not in units: 100 * (4 + 1) = 500.
  EXPECT_FLOAT_EQ(sizer.gameObject().transform.size.y, 500.0f);
  EXPECT_FLOAT_EQ(sizer.gameObject().transform.size.x, 640.0f);
  EXPECT_FLOAT_EQ(sizer.gameObject().getComponent<tw::ScrollContent>()->contentSize.y, 500.0f);
}

TEST_F(ScrollSizing, WithoutRowsTheSizeStaysAndAWarningIsWritten) {
  // The capture must exist before addList shows the list, because the warning is written during
  // that call.
  tw::log::Capture cap;
  auto& sizer = addList(true);
  EXPECT_TRUE(cap.contains(tw::log::Level::warning, "Couldn't find element tag for resizing content."));
  EXPECT_EQ(sizer.rowCount(), 0);
  EXPECT_FLOAT_EQ(sizer.gameObject().transform.size.y, 77.0f);
}

TEST_F(ScrollSizing, RowsMadeAfterTheListIsShownCountOnlyWhenItIsShownAgain) {
  auto& sizer = addList(true);
  addRows(2, 50);
  EXPECT_FLOAT_EQ(sizer.gameObject().transform.size.y, 77.0f);
  sizer.gameObject().setActive(false);
  sizer.gameObject().setActive(true);
  // Two rows of 50 plus one row of padding: 50 * (2 + 1) = 150.
  EXPECT_FLOAT_EQ(sizer.gameObject().transform.size.y, 150.0f);
}

}  // namespace
