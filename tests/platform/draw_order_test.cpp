// The paint order is kept between frames; it must still follow every change
// to the tree and to the sorting orders.
#include <gtest/gtest.h>

#include "engine_fixture.h"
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

}  // namespace
