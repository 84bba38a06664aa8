#include "platform/time_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

struct Wait {
  int at;
  int tag;  // the order it was put in
};
struct WaitBefore {
  bool operator()(const Wait& a, const Wait& b) const { return a.at < b.at; }
};

// Against a list kept sorted by inserting each wait after every one not
// later than it: runs of puts and takes, mostly in time order with some
// out of it and many ties, long enough to give back room at the front.
TEST(TimeQueues, TakesTheSoonestFirstAndOfTiesTheOnePutInFirst) {
  tw::TimeQueue<Wait, WaitBefore> queue;
  std::vector<Wait> model;
  std::uint32_t seed = 7;
  auto roll = [&seed](std::uint32_t below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % below;
  };
  int tag = 0;
  for (const std::uint32_t putsInTen : {7u, 3u, 6u, 1u}) {
    for (int step = 0; step < 600; ++step) {
      if (model.empty() || roll(10) < putsInTen) {
        const Wait w{tag / 8 + static_cast<int>(roll(6)), tag};
        ++tag;
        queue.push(w);
        model.insert(std::upper_bound(model.begin(), model.end(), w, WaitBefore{}), w);
      } else {
        ASSERT_FALSE(queue.empty());
        EXPECT_EQ(queue.front().tag, model.front().tag);
        queue.popFront();
        model.erase(model.begin());
      }
      ASSERT_EQ(queue.size(), model.size());
    }
  }
  for (const Wait& w : model) {
    ASSERT_FALSE(queue.empty());
    EXPECT_EQ(queue.front().tag, w.tag);
    queue.popFront();
  }
  EXPECT_TRUE(queue.empty());
  queue.push({1, 0});
  EXPECT_EQ(queue.size(), 1u) << "a drained queue takes new waits";
}

}  // namespace
