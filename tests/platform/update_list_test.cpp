/*
 * Files components in an UpdateList, marks some of them and checks which ones a pass visits, and
 * in what order. The fixture keeps the components and their places side by side, so the tests can
 * speak of both by number. A squeeze moves components to new places, and the fixture's places are
 * not renewed, so mark() must not be used after one; pass() still works, as it knows components by
 * address.
 */
#include "platform/update_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/object.h"

namespace {

// Components numbered by where they were first filed, across three words of marks.
class UpdateLists : public ::testing::Test {
 protected:
  UpdateLists() {
    // 130 is 64 + 64 + 2, so the last word of marks is only partly used.
    for (std::size_t i = 0; i < 130; ++i) {
      parts.push_back(std::make_unique<tw::Component>());
      places.push_back(list.add(parts.back().get()));
    }
  }

  std::size_t number(const tw::Component& c) const {
    return static_cast<std::size_t>(std::find_if(parts.begin(), parts.end(), [&](auto& p) { return p.get() == &c; }) - parts.begin());
  }

  // Runs one pass over the places below end and returns the numbers visited. during is called
  // inside each visit, so it can change marks while the pass is under way.
  std::vector<std::size_t> pass(std::size_t end, const std::function<void(std::size_t)>& during = {}) {
    std::vector<std::size_t> visited;
    list.forEachCalled(end, [&](tw::Component& c) {
      visited.push_back(number(c));
      if (during) during(visited.back());
    });
    return visited;
  }

  void mark(std::initializer_list<std::size_t> numbers, bool called) {
    for (std::size_t n : numbers) list.mark(places[n], called);
  }

  std::vector<std::unique_ptr<tw::Component>> parts;
  std::vector<std::size_t> places;
  tw::UpdateList list;
};

TEST_F(UpdateLists, APassVisitsTheMarkedInOrderAcrossWordsAndStopsAtItsEnd) {
  EXPECT_TRUE(pass(list.size()).empty()) << "filed unmarked";
  mark({0, 1, 63, 64, 65, 127, 129}, true);
  EXPECT_EQ(pass(list.size()), (std::vector<std::size_t>{0, 1, 63, 64, 65, 127, 129}));
  EXPECT_EQ(pass(128), (std::vector<std::size_t>{0, 1, 63, 64, 65, 127})) << "those filed during a pass wait";
  // After 65 the next mark is 127, in the same word as the end at 100, so the end must be checked
  // within a word too.
  EXPECT_EQ(pass(100), (std::vector<std::size_t>{0, 1, 63, 64, 65})) << "a jump to a mark past the end ends the pass";
  mark({1, 64}, false);
  EXPECT_EQ(pass(list.size()), (std::vector<std::size_t>{0, 63, 65, 127, 129}));
}

TEST_F(UpdateLists, AMarkChangedDuringAPassCountsAheadOfItAndWaitsBehindIt) {
  mark({2, 70, 120}, true);
  const auto visited = pass(list.size(), [&](std::size_t n) {
    if (n != 70) return;
    mark({120}, false);     // ahead, in another word: passed over at once
    mark({71, 128}, true);  // ahead: reached in this pass
    mark({3}, true);        // behind: waits for the next
  });
  EXPECT_EQ(visited, (std::vector<std::size_t>{2, 70, 71, 128}));
  // Marks outlast a pass: 3 now has its turn, and 120 stays unmarked.
  EXPECT_EQ(pass(list.size()), (std::vector<std::size_t>{2, 3, 70, 71, 128}));
}

TEST_F(UpdateLists, SqueezingOutTheHolesKeepsEachMarkWithItsComponent) {
  mark({5, 63, 64, 100, 129}, true);
  // Drops 68 of 130, just over half, and leaves 62. Number 64 goes while marked, and its mark must
  // not pass to another component.
  for (std::size_t n = 0; n < 70; ++n)
    if (n != 5 && n != 63) list.drop(places[n]);
  // 999 is no valid place, so a component the squeeze fails to report would show.
  std::vector<std::size_t> renumbered(parts.size(), 999);
  list.squeezeIfHalfHoles([&](tw::Component& c, std::size_t place) { renumbered[number(c)] = place; });
  ASSERT_EQ(list.size(), 62u);
  EXPECT_EQ(renumbered[5], 0u);
  EXPECT_EQ(renumbered[63], 1u);
  EXPECT_EQ(renumbered[129], 61u);
  EXPECT_EQ(pass(list.size()), (std::vector<std::size_t>{5, 63, 100, 129}));
  // Those filed after the squeeze start unmarked, the second where a marked one stood before.
  for (int i = 0; i < 2; ++i) {
    // The list holds 62, so these two get places 62 and 63.
    parts.push_back(std::make_unique<tw::Component>());
    EXPECT_FALSE(list.marked(list.add(parts.back().get())));
  }
  EXPECT_EQ(pass(list.size()), (std::vector<std::size_t>{5, 63, 100, 129}));
}

}  // namespace
