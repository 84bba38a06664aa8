#include "platform/root_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/object.h"

namespace {

class RootLists : public tktest::EngineTest {
 protected:
  std::unique_ptr<tw::GameObject> make(const std::string& name) { return std::make_unique<tw::GameObject>(engine(), name); }

  // The list as a reader sees it.
  static std::vector<tw::GameObject*> seen(const tw::RootList& list) {
    std::vector<tw::GameObject*> out;
    for (const auto& o : list.inOrder()) out.push_back(o.get());
    return out;
  }
};

TEST_F(RootLists, ReadersSeeTheOrderOfClosingEveryGapWhateverIsMovedOrTakenOut) {
  tw::RootList list;
  std::vector<tw::GameObject*> model;  // what erasing and appending would give
  std::vector<std::unique_ptr<tw::GameObject>> outside;
  for (int i = 0; i < 40; ++i) {
    auto o = make("o" + std::to_string(i));
    model.push_back(o.get());
    list.append(std::move(o));
  }
  // Each step counts from the back of the model: move that object to the
  // end, or take it out for good; the frame's squeeze runs now and then.
  struct Step {
    std::size_t fromBack;
    bool moveToEnd;
  };
  std::uint32_t state = 12345;
  for (int round = 0; round < 400; ++round) {
    state = state * 1103515245u + 12345u;
    const Step step{(state >> 8) % std::min<std::size_t>(model.size(), 30), (state >> 20) % 4 != 0};
    tw::GameObject* target = model[model.size() - 1 - step.fromBack];
    auto owned = list.takeOut(*target);
    ASSERT_EQ(owned.get(), target);
    model.erase(std::find(model.begin(), model.end(), target));
    if (step.moveToEnd || model.size() < 10) {
      model.push_back(target);
      list.append(std::move(owned));
    } else {
      outside.push_back(std::move(owned));
    }
    if (round % 7 == 0) list.squeezeIfHalfHoles();
    ASSERT_FALSE(list.empty());
    ASSERT_EQ(&list.back(), model.back()) << "round " << round;
    if (round % 13 == 0) {
      ASSERT_EQ(seen(list), model) << "round " << round;
    }
  }
  EXPECT_EQ(seen(list), model);
  // Emptied from the back, as a scene is torn down, it ends empty.
  while (!list.empty()) outside.push_back(list.takeOut(list.back()));
  EXPECT_TRUE(list.inOrder().empty());
}

TEST_F(RootLists, AnObjectNotInTheListIsNotTakenOutEvenWhereItsOldPlaceIsTaken) {
  tw::RootList first, second;
  auto a = make("a"), b = make("b");
  tw::GameObject& moved = *a;
  first.append(std::move(a));
  second.append(std::move(b));  // the same place in another list
  auto back = first.takeOut(moved);
  EXPECT_EQ(second.takeOut(moved), nullptr);
  EXPECT_EQ(first.takeOut(moved), nullptr) << "taken out already";
  EXPECT_EQ(seen(second).size(), 1u);
}

}  // namespace
