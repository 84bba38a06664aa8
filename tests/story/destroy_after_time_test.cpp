#include "story/destroy_after_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/object_pool.h"
#include "tests/platform/engine_fixture.h"

namespace {

// The count as it is defined: the step taken on every frame it is updated.
class CountedEveryFrame : public tw::Component {
 public:
  float secondsLeft = 0.0f;

 protected:
  void onUpdate() override {
    secondsLeft -= engine().clock().deltaTime();
    if (secondsLeft <= 0.0f) engine().destroy(gameObject());
  }
};

// Switches the given objects off (or on) from inside the update pass, at its
// own place in it, on the frames it is told.
class Switcher : public tw::Component {
 public:
  std::vector<tw::GameObject*> targets;
  std::function<bool(std::uint64_t frame, bool& on)> at;

 protected:
  void onUpdate() override {
    bool on = false;
    if (at(engine().clock().frameCount(), on))
      for (tw::GameObject* t : targets) t->setActive(on);
  }
};

using DestroyAfterTimeRemoval = tktest::EngineTest;

struct Steps {
  std::string name;
  std::function<double(int frame)> step;
};

// A steady step, a change of step in the middle of a life, alternating
// steps, frames of no time, and a seeded jumble.
std::vector<Steps> stepPatterns() {
  std::vector<Steps> patterns = {
    {"steady 1/60", [](int) { return 1.0 / 60.0; }},
    {"steady 1/30", [](int) { return 1.0 / 30.0; }},
    {"steady 1/4000, longer than one sleep", [](int) { return 1.0 / 4000.0; }},
    {"1/60 then 1/144", [](int f) { return f < 12 ? 1.0 / 60.0 : 1.0 / 144.0; }},
    {"alternating", [](int f) { return f % 2 ? 1.0 / 30.0 : 1.0 / 90.0; }},
    {"pauses of no time", [](int f) { return f % 7 == 3 ? 0.0 : 1.0 / 60.0; }},
    {"jumble",
     [](int f) {
       std::uint32_t x = static_cast<std::uint32_t>(f) * 2654435761u;
       x ^= x >> 13;
       return 0.004 + (x % 1000) / 40000.0;
     }},
  };
  // One short frame among steady ones, on each frame around the one a
  // count of 0.35 s ends on, so it falls on the frame a sleeper wakes on.
  for (int k = 14; k <= 26; ++k)
    patterns.push_back({"one short frame at " + std::to_string(k), [k](int f) { return f == k ? 1.0 / 1000.0 : 1.0 / 60.0; }});
  return patterns;
}

const float lifetimes[] = {0.0f, 0.016f, 0.35f, 0.5f, 1.6f};

// Ways to switch the two objects off and on during their lives: none,
// between frames, from the pass before their places and after them.
enum class Switching { none, betweenFrames, inPassBefore, inPassAfter, componentDisabled };

TEST_F(DestroyAfterTimeRemoval, EndsOnTheFrameTheCountEveryFrameEndsOn) {
  for (const Steps& steps : stepPatterns())
    for (const float life : lifetimes)
      for (const Switching switching :
           {Switching::none, Switching::betweenFrames, Switching::inPassBefore, Switching::inPassAfter, Switching::componentDisabled}) {
        SCOPED_TRACE(steps.name + " life " + std::to_string(life) + " switching " +
                     std::to_string(static_cast<int>(switching)));
        // Off on frames 5 to 9 and 20 to 20 (both ends inclusive).
        const auto offAt = [](std::uint64_t f, bool& on) {
          const std::uint64_t rel = f % 100;
          if (rel == 5 || rel == 20) return on = false, true;
          if (rel == 10 || rel == 21) return on = true, true;
          return false;
        };
        const std::uint64_t start = engine().clock().frameCount();
        tw::GameObject* before = nullptr;
        if (switching == Switching::inPassBefore) before = &engine().createObject("before");
        auto& sleeper = engine().createObject("sleeper");
        sleeper.addComponent<tk::DestroyAfterTime>().secondsLeft = life;
        auto& counted = engine().createObject("counted");
        counted.addComponent<CountedEveryFrame>().secondsLeft = life;
        tw::GameObject* after = nullptr;
        if (switching == Switching::inPassAfter) after = &engine().createObject("after");
        if (tw::GameObject* s = before ? before : after) {
          auto& sw = s->addComponent<Switcher>();
          sw.targets = {&sleeper, &counted};
          sw.at = [start, offAt](std::uint64_t f, bool& on) { return offAt(f - start, on); };
        }
        tw::Ref<tw::GameObject> a(sleeper), b(counted);
        for (int f = 0; f < 8000 && (a || b); ++f) {
          const std::uint64_t next = engine().clock().frameCount() + 1 - start;
          bool on = false;
          if (offAt(next, on)) {
            if (switching == Switching::betweenFrames) {
              sleeper.setActive(on);
              counted.setActive(on);
            } else if (switching == Switching::componentDisabled) {
              sleeper.getComponent<tk::DestroyAfterTime>()->setEnabled(on);
              counted.getComponent<CountedEveryFrame>()->setEnabled(on);
            }
          }
          engine().frame(steps.step(f));
          ASSERT_EQ(static_cast<bool>(a), static_cast<bool>(b)) << "frame " << f;
        }
        EXPECT_FALSE(a) << "ended within the run";
        for (tw::GameObject* s : {before, after})
          if (s) engine().destroy(*s);
        engine().frame(1.0 / 60.0);
      }
}

TEST_F(DestroyAfterTimeRemoval, APooledCopyPutAwayAsleepLivesItsWholeTimeInItsNextUse) {
  const tw::Template t = tw::pooled({"Effect", [](tw::GameObject& root) { root.addComponent<tk::DestroyAfterTime>().secondsLeft = 0.5f; }});
  auto& copy = engine().instantiate(t);
  frames(10);
  engine().destroy(copy);
  frames(1);
  auto& again = engine().instantiate(t);
  ASSERT_EQ(&again, &copy);
  auto& counted = engine().createObject("counted");
  counted.addComponent<CountedEveryFrame>().secondsLeft = 0.5f;
  tw::Ref<tw::GameObject> a(again), b(counted);
  for (int f = 0; f < 60; ++f) {
    frames(1);
    ASSERT_EQ(static_cast<bool>(a), static_cast<bool>(b)) << "frame " << f;
  }
  EXPECT_FALSE(a);
}

}  // namespace
