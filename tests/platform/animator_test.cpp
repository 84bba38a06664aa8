#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/object_pool.h"
#include "platform/present/animator.h"

namespace {

using AnimatorRequests = tktest::EngineTest;

TEST_F(AnimatorRequests, AreKeptAsTheirTextsTheLatestOnesWhenALongGameAsksThousandsOfTimes) {
  auto& a = engine().createObject("figure").addComponent<tw::Animator>();
  a.play("tileSpawn");
  a.setTrigger("attack");
  a.setBool("dead", true);
  a.setBool("dead", false);
  EXPECT_EQ(a.requests(), (std::vector<std::string>{"play tileSpawn", "trigger attack", "bool dead true", "bool dead false"}));
  EXPECT_FALSE(a.getBool("dead"));

  a.clearRequests();
  EXPECT_TRUE(a.requests().empty());
  // Past 64 the older half goes: between 33 and 64 are kept, oldest first.
  for (int i = 0; i < 64; ++i) a.play("s" + std::to_string(i));
  EXPECT_EQ(a.requests().size(), 64u);
  a.play("s64");
  ASSERT_EQ(a.requests().size(), 33u);
  EXPECT_EQ(a.requests().front(), "play s32");
  EXPECT_EQ(a.requests().back(), "play s64");
  for (int i = 65; i < 1000; ++i) a.setTrigger("t" + std::to_string(i));
  const auto& kept = a.requests();
  ASSERT_GE(kept.size(), 33u);
  ASSERT_LE(kept.size(), 64u);
  EXPECT_EQ(kept.back(), "trigger t999");
  EXPECT_EQ(kept.front(), "trigger t" + std::to_string(1000 - kept.size()));
}

// A state that holds leaves the animator nothing to do each frame; what it is
// asked, or being switched on again, still moves it on.
TEST_F(AnimatorRequests, AStateThatHoldsStillMovesOnWhenPlayedIntoATimedOneOrSwitchedBackOn) {
  const auto states = [](bool timed) {
    auto c = std::make_shared<tw::AnimatorController>();
    c->states["idle"] = {};
    tw::AnimationState wave;
    wave.duration = timed ? 0.1f : 0.0f;
    wave.next = "idle";
    c->states["wave"] = wave;
    return c;
  };
  auto& a = engine().createObject("figure").addComponent<tw::Animator>();
  a.controller = states(true);
  a.play("idle");
  frames(10);
  a.play("wave");
  frames(10);
  EXPECT_EQ(a.currentState(), "idle");

  a.controller = states(false);
  a.play("wave");
  frames(10);
  EXPECT_EQ(a.currentState(), "wave");
  a.controller = states(true);
  a.setEnabled(false);
  a.setEnabled(true);
  frames(10);
  EXPECT_EQ(a.currentState(), "idle");

  // A timed state whose time runs out while it is switched off moves on once
  // it is switched on again, in the controller it had.
  a.play("wave");
  a.setEnabled(false);
  frames(10);
  EXPECT_EQ(a.currentState(), "wave");
  a.setEnabled(true);
  frames(1);
  EXPECT_EQ(a.currentState(), "idle");
}

// A caller that keeps its names asks by them: the requests read the same, and
// the state a trigger enters follows the controller in place at each pull,
// whichever names were pulled in between.
TEST_F(AnimatorRequests, AKeptNameAsksAsItsTextAndItsTriggerFollowsAControllerPutInPlace) {
  const auto triggers = [](std::map<std::string, std::string, std::less<>> enters) {
    auto c = std::make_shared<tw::AnimatorController>();
    c->triggers = std::move(enters);
    return c;
  };
  const tw::AnimatorName attack{"attack"}, hurt{"hurt"}, spawn{"tileSpawn"};
  EXPECT_EQ(tw::AnimatorName{"attack"}.entry(), attack.entry());
  auto& a = engine().createObject("figure").addComponent<tw::Animator>();
  a.play(spawn);
  a.play("idle");
  a.setTrigger(attack);
  EXPECT_EQ(a.currentState(), "idle");  // no controller: asked, and nothing moves
  a.controller = triggers({{"attack", "swing"}, {"hurt", "flinch"}});
  a.setTrigger(attack);
  EXPECT_EQ(a.currentState(), "swing");
  a.setTrigger(hurt);
  EXPECT_EQ(a.currentState(), "flinch");
  a.setTrigger(attack);
  EXPECT_EQ(a.currentState(), "swing");
  a.controller = triggers({{"attack", "lunge"}});
  a.setTrigger(attack);
  EXPECT_EQ(a.currentState(), "lunge");
  a.controller = triggers({});
  a.play("idle");
  a.setTrigger(attack);
  EXPECT_EQ(a.currentState(), "idle");
  EXPECT_EQ(a.requests(), (std::vector<std::string>{"play tileSpawn", "play idle", "trigger attack", "trigger attack", "trigger hurt",
                                                    "trigger attack", "trigger attack", "play idle", "trigger attack"}));
}

// A kept name played again restarts its state; the state it names is the one
// in the controller of the moment, and after the state has moved on by itself
// the name enters it again.
TEST_F(AnimatorRequests, AKeptNamePlayedAgainRestartsItsStateInTheControllerOfTheMoment) {
  const auto timed = [](float seconds) {
    auto c = std::make_shared<tw::AnimatorController>();
    c->states["idle"] = {};
    tw::AnimationState merge;
    merge.duration = seconds;
    merge.next = "idle";
    c->states["tileMerge"] = merge;
    return c;
  };
  const tw::AnimatorName merge{"tileMerge"};
  auto& a = engine().createObject("cell").addComponent<tw::Animator>();
  a.controller = timed(0.5f);
  a.play(merge);
  frames(6);
  EXPECT_GT(a.stateTime(), 0.05f);
  a.play(merge);
  EXPECT_EQ(a.stateTime(), 0.0f);
  ASSERT_NE(a.currentTweens(), nullptr);
  EXPECT_EQ(a.currentTweens()->duration, 0.5f);

  a.controller = timed(0.05f);
  a.play(merge);
  ASSERT_NE(a.currentTweens(), nullptr);
  EXPECT_EQ(a.currentTweens()->duration, 0.05f);
  frames(10);
  EXPECT_EQ(a.currentState(), "idle");
  a.play(merge);
  EXPECT_EQ(a.currentState(), "tileMerge");

  // Held in one controller, played again in another where it moves on.
  a.controller = timed(0.0f);
  a.play(merge);
  frames(10);
  EXPECT_EQ(a.currentState(), "tileMerge");
  a.play(merge);
  a.controller = timed(0.05f);
  a.play(merge);
  frames(10);
  EXPECT_EQ(a.currentState(), "idle");
}

// A trigger pulled again while its state plays restarts that state's time
// and keeps its tweens; once the state has moved on by itself, or another
// state was played, the trigger enters its state again; with another
// controller in place it enters that controller's state.
TEST_F(AnimatorRequests, ATriggerPulledAgainRestartsItsStateAndEntersItAfterAnother) {
  const auto swinging = [](const std::string& state, float seconds) {
    auto c = std::make_shared<tw::AnimatorController>();
    c->states["idle"] = {};
    tw::AnimationState swing;
    swing.duration = seconds;
    swing.next = "idle";
    c->states[state] = swing;
    c->triggers["attack"] = state;
    return c;
  };
  const tw::AnimatorName attack{"attack"};
  auto& a = engine().createObject("keeper").addComponent<tw::Animator>();
  a.controller = swinging("swing", 0.5f);
  a.setTrigger(attack);
  frames(6);
  ASSERT_GT(a.stateTime(), 0.05f);
  a.setTrigger(attack);
  EXPECT_EQ(a.currentState(), "swing");
  EXPECT_EQ(a.stateTime(), 0.0f);
  ASSERT_NE(a.currentTweens(), nullptr);
  EXPECT_EQ(a.currentTweens()->duration, 0.5f);
  frames(40);
  EXPECT_EQ(a.currentState(), "idle");
  a.setTrigger(attack);
  EXPECT_EQ(a.currentState(), "swing");
  a.play("idle");
  ASSERT_NE(a.currentTweens(), nullptr);  // the idle state found
  a.setTrigger(attack);
  EXPECT_EQ(a.currentState(), "swing");
  EXPECT_EQ(a.currentTweens()->duration, 0.5f);
  a.controller = swinging("lunge", 0.25f);
  a.setTrigger(attack);
  EXPECT_EQ(a.currentState(), "lunge");
  ASSERT_NE(a.currentTweens(), nullptr);
  EXPECT_EQ(a.currentTweens()->duration, 0.25f);
}

// States told apart by their durations: each named state lasts its own time
// and moves on to the one after it; a name with no duration holds.
std::shared_ptr<tw::AnimatorController> chain(std::vector<std::pair<std::string, float>> states, const std::string& last) {
  auto c = std::make_shared<tw::AnimatorController>();
  for (std::size_t i = 0; i < states.size(); ++i) {
    tw::AnimationState s;
    s.duration = states[i].second;
    s.next = i + 1 < states.size() ? states[i + 1].first : last;
    c->states[states[i].first] = s;
  }
  return c;
}

// A state that moves on by itself enters its next one found once: the chain
// runs the same the second time, a swapped controller's own next is taken, and
// a next the controller lacks is entered by name with no tweens.
TEST_F(AnimatorRequests, AChainOfStatesMovesOnThroughTheControllerOfTheMomentAndIntoAMissingOne) {
  const auto inPlace = [](const tw::Animator& a) { return a.currentTweens() ? a.currentTweens()->duration : -1.0f; };
  auto& a = engine().createObject("figure").addComponent<tw::Animator>();
  auto first = chain({{"rise", 0.05f}, {"sway", 0.1f}, {"idle", 0.0f}}, "");
  a.controller = first;
  for (int round = 0; round < 2; ++round) {
    a.play("rise");
    EXPECT_EQ(inPlace(a), 0.05f);
    frames(5);
    EXPECT_EQ(a.currentState(), "sway");
    EXPECT_EQ(inPlace(a), 0.1f);
    EXPECT_LT(a.stateTime(), 0.05f);
    frames(8);
    EXPECT_EQ(a.currentState(), "idle");
    EXPECT_EQ(inPlace(a), 0.0f);
  }

  a.play("rise");
  frames(5);
  a.controller = chain({{"sway", 0.05f}, {"rest", 0.2f}}, "gone");
  EXPECT_EQ(inPlace(a), 0.05f);
  frames(5);
  EXPECT_EQ(a.currentState(), "rest");
  EXPECT_EQ(inPlace(a), 0.2f);
  frames(14);
  EXPECT_EQ(a.currentState(), "gone");
  EXPECT_EQ(a.currentTweens(), nullptr);
  a.controller = first;
  a.play("rise");
  frames(5);
  EXPECT_EQ(a.currentState(), "sway");
  EXPECT_EQ(inPlace(a), 0.1f);
}

// A kept name entered again after the state moved on, or after another name,
// takes the state of the controller in place: one swapped in since, or none
// when that controller lacks it.
TEST_F(AnimatorRequests, AKeptNameOrTriggerEnteredAgainFindsItsStateInASwappedControllerOrNone) {
  const tw::AnimatorName merge{"tileMerge"}, spawn{"tileSpawn"};
  auto& a = engine().createObject("cell").addComponent<tw::Animator>();
  struct Step {
    std::shared_ptr<tw::AnimatorController> controller;  // put in place first, if any
    const tw::AnimatorName* played;
    float duration;  // of the state it then shows; -1: none
  };
  const auto withMerge = [](float seconds) { return chain({{"tileMerge", seconds}, {"tileSpawn", 0.02f}}, "idle"); };
  const std::vector<Step> steps = {
      {withMerge(0.5f), &merge, 0.5f},
      {nullptr, &spawn, 0.02f},
      {nullptr, &merge, 0.5f},
      {withMerge(0.25f), &spawn, 0.02f},
      {nullptr, &merge, 0.25f},
      {chain({{"tileSpawn", 0.3f}}, "idle"), &merge, -1.0f},
      {nullptr, &spawn, 0.3f},
      {nullptr, &merge, -1.0f},
      {withMerge(0.75f), &merge, 0.75f},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].controller) a.controller = steps[i].controller;
    a.play(*steps[i].played);
    EXPECT_EQ(a.currentState(), steps[i].played->text()) << "step " << i;
    EXPECT_EQ(a.currentTweens() ? a.currentTweens()->duration : -1.0f, steps[i].duration) << "step " << i;
  }
  // Moved on by itself and entered by its name again.
  frames(50);
  EXPECT_EQ(a.currentState(), "idle");
  a.play(merge);
  ASSERT_NE(a.currentTweens(), nullptr);
  EXPECT_EQ(a.currentTweens()->duration, 0.75f);
  a.controller = withMerge(0.4f);
  frames(50);
  EXPECT_EQ(a.currentState(), "idle");
  a.play(merge);
  ASSERT_NE(a.currentTweens(), nullptr);
  EXPECT_EQ(a.currentTweens()->duration, 0.4f);

  const tw::AnimatorName pop{"pop"};
  for (const float seconds : {0.6f, 0.9f, 0.6f}) {
    auto popping = withMerge(seconds);
    popping->triggers["pop"] = "tileMerge";
    a.controller = popping;
    a.setTrigger(pop);
    EXPECT_EQ(a.currentState(), "tileMerge");
    ASSERT_NE(a.currentTweens(), nullptr);
    EXPECT_EQ(a.currentTweens()->duration, seconds);
  }
}


// A pooled copy used again starts over in its controller's default state, as
// its template built it, and moves on from there: after a use that moved it
// on or played another state, and after a use that put another controller in
// place (whose default and chain it then follows), every round alike.
TEST_F(AnimatorRequests, APooledCopyUsedAgainStartsInTheDefaultStateOfItsControllerAndMovesOn) {
  auto popping = chain({{"pop", 0.05f}, {"idle", 0.0f}}, "");
  popping->defaultState = "pop";
  auto resting = chain({{"rest", 0.1f}, {"gone", 0.0f}}, "");
  resting->defaultState = "rest";
  const tw::Template effect = tw::pooled({"Effect", [popping](tw::GameObject& o) { o.addComponent<tw::Animator>().controller = popping; }});
  struct Round {
    const char* startsIn;
    int frames;             // after which it has moved on
    const char* movesOnTo;
    const char* playedAfter;  // played before the copy goes; nullptr: none
    bool swapsController;     // puts `resting` in place before the copy goes
  };
  const Round rounds[] = {
      {"pop", 4, "idle", nullptr, false},
      {"pop", 4, "idle", "wave", false},
      {"pop", 4, "idle", nullptr, true},
      {"rest", 7, "gone", "pop", false},
      {"rest", 7, "gone", nullptr, false},
  };
  tw::GameObject* used = nullptr;
  for (std::size_t i = 0; i < std::size(rounds); ++i) {
    const Round& r = rounds[i];
    tw::GameObject& copy = engine().instantiate(effect);
    if (used) {
      EXPECT_EQ(&copy, used) << "round " << i;
    }
    used = &copy;
    auto* a = copy.getComponent<tw::Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->currentState(), r.startsIn) << "round " << i;
    EXPECT_TRUE(a->requests().empty()) << "round " << i;
    frames(r.frames);
    EXPECT_EQ(a->currentState(), r.movesOnTo) << "round " << i;
    if (r.playedAfter) a->play(r.playedAfter);
    if (r.swapsController) a->controller = resting;
    engine().destroy(copy);
    frames(1);
  }
}


// The state's name is read where the controller keeps it (a state's next, a
// trigger's state, the default state) while that controller is in place; once
// another is put in place and the old one is let go of, the name still reads
// the same, and the state is looked up by it in the new controller.
TEST_F(AnimatorRequests, AStateNameReadsTheSameAfterTheControllerItCameFromIsLetGo) {
  const tw::AnimatorName go{"go"};
  // Each makes a controller only the animator holds and enters "sway" by a
  // name that lies in it.
  const std::vector<std::pair<const char*, std::function<tw::Animator&(tw::Engine&)>>> ways = {
      {"a state's next",
       [](tw::Engine& e) -> tw::Animator& {
         auto& a = e.createObject("figure").addComponent<tw::Animator>();
         a.controller = chain({{"rise", 0.05f}, {"sway", 0.0f}}, "");
         a.play("rise");
         return a;
       }},
      {"a trigger's state",
       [&go](tw::Engine& e) -> tw::Animator& {
         auto& a = e.createObject("figure").addComponent<tw::Animator>();
         auto c = chain({{"sway", 0.0f}}, "");
         c->triggers["go"] = "sway";
         a.controller = std::move(c);
         a.setTrigger(go);
         return a;
       }},
      {"the default state",
       [](tw::Engine& e) -> tw::Animator& {
         const tw::Template t{"figure", [](tw::GameObject& o) {
                                auto c = chain({{"sway", 0.0f}}, "");
                                c->defaultState = "sway";
                                o.addComponent<tw::Animator>().controller = std::move(c);
                              }};
         return *e.instantiate(t).getComponent<tw::Animator>();
       }},
  };
  for (const auto& [way, enter] : ways) {
    tw::Animator& a = enter(engine());
    frames(5);
    ASSERT_EQ(a.currentState(), "sway") << way;
    a.controller = chain({{"sway", 0.3f}}, "rest");
    ASSERT_NE(a.currentTweens(), nullptr) << way;  // the old controller is let go of here
    EXPECT_EQ(a.currentTweens()->duration, 0.3f) << way;
    EXPECT_EQ(a.currentState(), "sway") << way;
    a.controller = chain({}, "");
    EXPECT_EQ(a.currentTweens(), nullptr) << way;
    EXPECT_EQ(a.currentState(), "sway") << way;
  }
}

}  // namespace
