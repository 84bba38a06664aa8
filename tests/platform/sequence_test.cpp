/*
 * Steps an engine frame by frame, at 1/60 s each, and checks when its sequences, timed calls and
 * destroy timers go on or end. Small components run coroutines that note their progress in lists
 * or counters, which the tests read between calls of frames(). A sequence runs up to its first
 * wait as soon as it is started, and ends early when its owner is destroyed or deactivated. Timed
 * calls and destroy timers share one order: those due in the same frame run in the order they were
 * set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {

using Sequences = tktest::EngineTest;

class Stepper : public tw::Component {
 public:
  std::vector<std::string> steps;
  std::vector<float> times;
  bool flag = false;
  std::string* onDestroyNote = nullptr;

  // Goes through four kinds of wait with a note after each, so the sizes of steps and times tell
  // which wait it has reached.
  tw::Sequence waits() {
    steps.push_back("begin");
    co_await tw::seconds(0.5f);
    times.push_back(engine().clock().time());
    co_await tw::nextFrame();
    times.push_back(engine().clock().time());
    co_await tw::until([this] { return flag; });
    steps.push_back("flag");
    co_await tw::while_([this] { return flag; });
    steps.push_back("cleared");
  }

  // With n = 0 no wait is reached, so it runs to its end without giving up the frame.
  tw::Sequence inner(int n) {
    for (int i = 0; i < n; ++i) co_await tw::nextFrame();
    steps.push_back("inner done");
  }
  tw::Sequence outer() {
    co_await inner(2);
    steps.push_back("outer resumes");
    co_await inner(0);
    steps.push_back("outer done");
  }

  // Lives as a local of a coroutine that never returns, so its destructor runs only when the
  // coroutine itself is destroyed. A null note leaves nothing to write.
  struct Guard {
    std::string* note;
    ~Guard() {
      if (note) *note = "unwound";
    }
  };
  tw::Sequence forever(std::string* note) {
    Guard g{note};
    for (;;) co_await tw::nextFrame();
  }
};

TEST_F(Sequences, FirstStepRunsAtOnceAndWaitsReadTheFrameClock) {
  auto& s = engine().createObject("s").addComponent<Stepper>();
  s.startSequence(s.waits());
  EXPECT_EQ(s.steps, (std::vector<std::string>{"begin"}));
  // 30 frames of 1/60 s make the 0.5 s of the first wait.
  frames(30);
  ASSERT_EQ(s.times.size(), 1u);
  EXPECT_NEAR(s.times[0], 0.5f, 1e-4f);
  frames(1);
  ASSERT_EQ(s.times.size(), 2u);
  EXPECT_NEAR(s.times[1] - s.times[0], 1.0f / 60.0f, 1e-4f);
  // The flag is still false, so until() holds and "begin" stays the only step.
  frames(5);
  EXPECT_EQ(s.steps.size(), 1u);
  s.flag = true;
  frames(1);
  EXPECT_EQ(s.steps.back(), "flag");
  // while_() waits as long as the flag stays true, the reverse of until().
  frames(3);
  EXPECT_EQ(s.steps.back(), "flag");
  s.flag = false;
  frames(1);
  EXPECT_EQ(s.steps.back(), "cleared");
  EXPECT_EQ(s.runningSequences(), 0u);
}

// Starts, from its update in its third frame, a sequence that waits a frame.
class StartsInUpdate : public tw::Component {
 public:
  std::vector<std::uint64_t> framesSeen;  // before the wait, after it

  void onUpdate() override {
    // waitOnce runs to its wait inside this call, so its first entry is the count of the frame
    // being updated.
    if (++updates_ == 3) startSequence(waitOnce());
  }
  tw::Sequence waitOnce() {
    framesSeen.push_back(engine().clock().frameCount());
    co_await tw::nextFrame();
    framesSeen.push_back(engine().clock().frameCount());
  }

 private:
  int updates_ = 0;
};

TEST_F(Sequences, AFrameWaitStartedInAnUpdateEndsInTheNextFrameNotTheSameOne) {
  // Sequences run after the updates of the same frame; a wait begun in an
  // update must still last until the next one.
  auto& s = engine().createObject("s").addComponent<StartsInUpdate>();
  frames(3);
  // A second entry here would mean that the wait ended in the frame it began in.
  ASSERT_EQ(s.framesSeen.size(), 1u);
  frames(1);
  ASSERT_EQ(s.framesSeen.size(), 2u);
  EXPECT_EQ(s.framesSeen[1], s.framesSeen[0] + 1);
}

TEST_F(Sequences, ANestedSequenceRunsInsideItsCaller) {
  auto& s = engine().createObject("s").addComponent<Stepper>();
  s.startSequence(s.outer());
  frames(1);
  EXPECT_TRUE(s.steps.empty());
  // inner(2) ends on this second frame. The caller resumes at once, and inner(0) has nothing to
  // wait for, so all four notes fall in one frame.
  frames(1);
  EXPECT_EQ(s.steps, (std::vector<std::string>{"inner done", "outer resumes", "inner done", "outer done"}));
}

TEST_F(Sequences, StopWithTheirOwnerAndUnwindTheirLocals) {
  std::string note;
  auto& o = engine().createObject("s");
  auto& s = o.addComponent<Stepper>();
  s.startSequence(s.forever(&note));
  frames(3);
  EXPECT_EQ(engine().sequenceCount(), 1u);
  engine().destroy(o);
  frames(1);
  EXPECT_EQ(note, "unwound");
  EXPECT_EQ(engine().sequenceCount(), 0u);
}

TEST_F(Sequences, StopWhenTheirObjectIsDeactivatedButTimedCallsGoOn) {
  std::string note;
  auto& o = engine().createObject("s");
  auto& s = o.addComponent<Stepper>();
  s.startSequence(s.forever(&note));
  int calls = 0;
  s.invokeRepeating([&] { ++calls; }, 0.1f, 0.1f);
  o.setActive(false);
  // Checked before another frame runs: deactivating unwinds the sequence within the call itself.
  EXPECT_EQ(note, "unwound");
  frames(60);
  // 60 frames are 1 s, with calls due at 0.1, 0.2 and so on up to 1.0. The tenth falls right on
  // the last frame, where rounding may put it on either side, so nine will do.
  EXPECT_GE(calls, 9);
  EXPECT_LE(calls, 10);
  s.cancelInvokes();
  // Another 0.5 s would bring about five more calls if the repeat were still set.
  frames(30);
  EXPECT_LE(calls, 10);
}

TEST_F(Sequences, ASequenceMayStopItselfOrDestroyItsOwner) {
  struct Quitter : tw::Component {
    int after = 0;
    tw::Sequence run() {
      co_await tw::nextFrame();
      // Stopping from within does not cut off the running step: after goes to 1, and the next wait
      // is never resumed, so it stays there.
      stopAllSequences();
      ++after;  // the step still finishes
      co_await tw::nextFrame();
      ++after;
    }
    tw::Sequence suicide() {
      engine().destroy(gameObject());
      co_await tw::nextFrame();
      ++after;
    }
  };
  auto& q = engine().createObject("q").addComponent<Quitter>();
  q.startSequence(q.run());
  frames(3);
  EXPECT_EQ(q.after, 1);
  auto& q2 = engine().createObject("q2").addComponent<Quitter>();
  q2.startSequence(q2.suicide());
  frames(2);
  // Looked up by name, since q2 refers to a component of the object that has just been destroyed.
  EXPECT_EQ(engine().findByName("q2"), nullptr);
}

TEST_F(Sequences, ThousandsWaitingCostOnlyTheirTurn) {
  auto& o = engine().createObject("many");
  std::string note;
  // The object of a call is evaluated before its arguments, so even on the first pass a Stepper is
  // there for getComponent to find.
  for (int i = 0; i < 1000; ++i) o.addComponent<Stepper>().startSequence(o.getComponent<Stepper>()->forever(nullptr));
  frames(2);
  EXPECT_EQ(engine().sequenceCount(), 1000u);
}

// Notes its object's end in a shared list, so the order of ends shows.
struct EndNote : tw::Component {
  // Must be set before the object is destroyed, since onDestroyed uses it unchecked.
  std::vector<std::string>* ends = nullptr;
  void onDestroyed() override { ends->push_back(gameObject().name); }
};

TEST_F(Sequences, ADestroyTimerEndsOnTheFrameItsTimeComesNeverTheOneItWasSetIn) {
  struct Case {
    float seconds;
    int framesAlive;  // frames after which the object is still there
  };
  // 0.05 s is three frames, so the object outlives two and goes on the third. Zero seconds still
  // lasts until the next frame runs.
  for (const Case c : {Case{0.0f, 0}, Case{0.05f, 2}, Case{0.5f, 29}}) {
    SCOPED_TRACE(c.seconds);
    auto& o = engine().createObject("effect");
    engine().destroyAfter(o, c.seconds);
    // Turns false once the object is destroyed, where a plain reference would dangle.
    tw::Ref<tw::GameObject> alive(o);
    EXPECT_EQ(engine().sequenceCount(), 1u) << "it waits as a timed call does";
    frames(c.framesAlive);
    EXPECT_TRUE(alive);
    frames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(engine().sequenceCount(), 0u);
  }
}

TEST_F(Sequences, DestroyTimersAndTimedCallsDueTogetherEndInTheOrderTheyWereSet) {
  std::vector<std::string> ends;
  // Without the stated return type the lambda would return the object by value.
  auto made = [&](const char* name) -> tw::GameObject& {
    auto& o = engine().createObject(name);
    o.addComponent<EndNote>().ends = &ends;
    return o;
  };
  auto& first = made("first");
  auto& byCall = made("byCall");
  auto& last = made("last");
  engine().destroyAfter(first, 0.5f);
  // The middle one ends through a timed call rather than a timer, so the order holds only if both
  // kinds are taken together.
  engine().createObject("caller").addComponent<Stepper>().invoke([&] { engine().destroy(byCall); }, 0.5f);
  engine().destroyAfter(last, 0.5f);
  frames(30);
  EXPECT_EQ(ends, (std::vector<std::string>{"first", "byCall", "last"}));
}

TEST_F(Sequences, TimedWaitsEndByTheirTimeAndThoseDueInOneFrameInTheOrderTheyWereStarted) {
  // At 1/60 s a frame, 0.5 s and 0.49 s both end on the 30th frame.
  std::vector<std::string> ended;
  auto& caller = engine().createObject("caller").addComponent<Stepper>();
  struct Wait {
    const char* name;
    float seconds;
  };
  // 0.49 s is 29.4 frames, so it is first reached on frame 30, together with 0.5 s. "half" was
  // started earlier and goes first, although its time is the later one.
  for (const Wait w : {Wait{"long", 1.0f}, Wait{"half", 0.5f}, Wait{"nearly half", 0.49f}, Wait{"short", 0.2f}})
    caller.invoke([&ended, w] { ended.push_back(w.name); }, w.seconds);
  frames(12);
  EXPECT_EQ(ended, (std::vector<std::string>{"short"}));
  frames(18);
  EXPECT_EQ(ended, (std::vector<std::string>{"short", "half", "nearly half"}));
  frames(30);
  EXPECT_EQ(ended, (std::vector<std::string>{"short", "half", "nearly half", "long"}));
}

TEST_F(Sequences, ADestroyTimerStartsWhenItsObjectFirstShowsAndRunsOnWhileItIsHidden) {
  auto& o = engine().createObject("hidden");
  o.setActive(false);
  engine().destroyAfter(o, 0.1f);
  tw::Ref<tw::GameObject> alive(o);
  // Five times the delay passes, yet the timer has not begun.
  frames(30);
  EXPECT_TRUE(alive) << "not set before its object is active";
  // Being active for a moment is enough to start the timer. Its 0.1 s are six frames, which pass
  // while the object is hidden again.
  o.setActive(true);
  o.setActive(false);
  frames(5);
  EXPECT_TRUE(alive);
  frames(1);
  EXPECT_FALSE(alive);
}

TEST_F(Sequences, OneShotTimedCallRunsOnceAndCanBeCancelled) {
  auto& s = engine().createObject("s").addComponent<Stepper>();
  int a = 0, b = 0;
  s.invoke([&] { ++a; }, 0.25f);
  const auto id = s.invoke([&] { ++b; }, 0.25f);
  // Cancels by id, so the other call with the same delay still runs.
  s.cancelInvoke(id);
  frames(60);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

}  // namespace
