#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "platform/event.h"
#include "platform/random.h"
#include "platform/rounding.h"

namespace {

using Ping = void(int);

TEST(Events, AreRaisedOnlyWithASubscriber) {
  tw::Event<Ping> e;
  EXPECT_FALSE(e.raise(1));
  int got = 0;
  auto sub = e.subscribe([&](int v) { got = v; });
  EXPECT_TRUE(e.raise(7));
  EXPECT_EQ(got, 7);
  sub.reset();
  EXPECT_FALSE(e.hasSubscribers());
}

TEST(Events, HandlersMayUnsubscribeThemselvesAndOthersDuringARaise) {
  tw::Event<Ping> e;
  std::vector<int> calls;
  tw::Subscription a, b, c;
  a = e.subscribe([&](int) {
    calls.push_back(1);
    a.reset();  // itself
    c.reset();  // one not yet called: it must not be called now
  });
  b = e.subscribe([&](int) {
    calls.push_back(2);
    static_cast<void>(e.subscribe([&](int) { calls.push_back(9); }));  // added and dropped at once
  });
  c = e.subscribe([&](int) { calls.push_back(3); });
  e.raise(0);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  calls.clear();
  e.raise(0);
  EXPECT_EQ(calls, (std::vector<int>{2}));
}

// What many objects share (every cell of a board) subscribes as a member
// function: it is called in its turn among the others, and no more once its
// subscription goes, even when that happens during a raise.
struct Listener {
  std::vector<int>* calls = nullptr;
  int id = 0;
  void hear(int v) { calls->push_back(id * 100 + v); }
};

// Handlers that subscribe many more during a raise make the list move: the
// raise must still reach every handler that was there when it began, the
// running one's own std::function included, and none of the newcomers.
TEST(Events, ARaiseSurvivesHandlersThatGrowTheListUnderIt) {
  tw::Event<Ping> e;
  std::vector<int> calls;
  std::vector<tw::Subscription> added;
  tw::Subscription first = e.subscribe([&](int v) {
    for (int i = 0; i < 100; ++i) added.push_back(e.subscribe([&](int) { calls.push_back(9); }));
    calls.push_back(v);  // still this handler's own captures after the move
  });
  Listener member{&calls, 2};
  tw::Subscription second = e.subscribe<&Listener::hear>(member);
  e.raise(1);
  EXPECT_EQ(calls, (std::vector<int>{1, 201}));
  first.reset();
  calls.clear();
  e.raise(5);
  EXPECT_EQ(calls.size(), 101u);
  EXPECT_EQ(calls.front(), 205);
}

TEST(Events, AHandlerMayDestroyTheEventItIsCalledFrom) {
  auto owned = std::make_unique<tw::Event<Ping>>();
  std::vector<int> calls;
  tw::Subscription first = owned->subscribe([&](int v) {
    calls.push_back(v);
    // A nested raise first: the list must outlive both raises, not just this one.
    if (v == 1) owned->raise(2);
    if (v == 2) owned.reset();
  });
  tw::Subscription second = owned->subscribe([&](int v) { calls.push_back(10 + v); });
  owned->raise(1);
  EXPECT_EQ(owned, nullptr);
  // Those already subscribed still hear the raises that were under way.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 12, 11}));
  first.reset();  // after the event: nothing left to take away
  second.reset();
}

TEST(Events, AMemberFunctionSubscriberIsCalledInItsTurnUntilItsSubscriptionGoes) {
  tw::Event<Ping> e;
  std::vector<int> calls;
  Listener first{&calls, 1}, third{&calls, 3};
  tw::Subscription a = e.subscribe<&Listener::hear>(first);
  tw::Subscription c;
  tw::Subscription b = e.subscribe([&](int v) {
    calls.push_back(200 + v);
    if (v == 2) c.reset();
  });
  c = e.subscribe<&Listener::hear>(third);
  e.raise(1);
  EXPECT_EQ(calls, (std::vector<int>{101, 201, 301}));
  calls.clear();
  e.raise(2);
  EXPECT_EQ(calls, (std::vector<int>{102, 202}));
  a.reset();
  calls.clear();
  e.raise(3);
  EXPECT_EQ(calls, (std::vector<int>{203}));
}

TEST(Events, ASubscriptionOutlivingItsEventIsHarmless) {
  tw::Subscription s;
  {
    tw::Event<Ping> e;
    s = e.subscribe([](int) {});
  }
  s.reset();
}

TEST(RandomSource, IntegersIncludeTheLowerBoundAndExcludeTheUpper) {
  tw::Random r(42);
  std::map<int, int> seen;
  for (int i = 0; i < 10000; ++i) ++seen[r.range(0, 10)];
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(seen.begin()->first, 0);
  EXPECT_EQ(seen.rbegin()->first, 9);
  EXPECT_EQ(r.range(5, 5), 5) << "an empty range gives its lower bound";
  EXPECT_EQ(r.range(-3, -2), -3);
}

TEST(RandomSource, RealsStayInTheClosedInterval) {
  tw::Random r(7);
  float lo = 1, hi = 0;
  for (int i = 0; i < 100000; ++i) {
    const float v = r.range(0.0f, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, 0.0f);
  EXPECT_LE(hi, 1.0f);
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
}

TEST(RandomSource, TheSameSeedReplaysTheSameDraws) {
  tw::Random a(99), b(99), c(100);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    differs |= x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    float value;
    int expected;
  } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {2.4999f, 2}, {2.5001f, 3}};
  for (auto c : cases) EXPECT_EQ(tw::roundHalfEven(c.value), c.expected) << c.value;
}

TEST(Rounding, ProductsAreTakenInSinglePrecision) {
  EXPECT_EQ(tw::roundedProduct(10, 0.05f), 0);   // 0.5 -> 0
  EXPECT_EQ(tw::roundedProduct(30, 0.05f), 2);   // 1.5 -> 2
  EXPECT_EQ(tw::roundedProduct(100, 0.05f), 5);
  EXPECT_EQ(tw::roundedProduct(50, 0.05f), 2);   // 2.5 -> 2
}

}  // namespace
