/*
 * Runs the engine one frame at a time and checks when components are created, enabled, started,
 * updated, disabled and destroyed. Small test components write what they hear into the fixture's
 * journal, and a test compares that journal, in order, with what it expects. Some steps act at
 * once, such as setActive, while destroy and loadScene wait for the end of a frame, so the place
 * of each frames() call matters as much as its count. Later tests cover scene loads, shared
 * instances, application notices and components that sleep through frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "hook_family.h"
#include "platform/log.h"
#include "platform/shared_instance.h"

namespace {

using Journal = std::vector<std::string>;

// Journals the hooks it hears but only counts updates, so the journal stays the same however many
// frames run. It holds the journal by reference, so the journal must outlive the component.
class Recorder : public tw::Component {
 public:
  Recorder(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
  Journal& journal;
  std::string name;
  int updates = 0;

 protected:
  void onCreated() override { journal.push_back(name + " created"); }
  void onEnabled() override { journal.push_back(name + " enabled"); }
  void onStarted() override { journal.push_back(name + " started"); }
  void onUpdate() override { ++updates; }
  void onDisabled() override { journal.push_back(name + " disabled"); }
  void onDestroyed() override { journal.push_back(name + " destroyed"); }
  void onPauseChanged(bool p) override { journal.push_back(name + (p ? " paused" : " resumed")); }
  void onFocusChanged(bool f) override { journal.push_back(name + (f ? " focus" : " unfocus")); }
  void onQuitting() override { journal.push_back(name + " quitting"); }
};

class Lifecycle : public tktest::EngineTest {
 protected:
  // The engine goes first: its objects still write to the journal as they die.
  ~Lifecycle() override { engine_.reset(); }
  // A derived class's members are destroyed before those of its base, so without the reset above j
  // would be gone while engine_ still had components writing to it.
  Journal j;
};

// Counts its own creations, so a test can tell the instance that was created once from a copy
// whose hook must not run.
struct Kept : tw::Shared<Kept, tw::Sharing::keptFirst> {
  int created = 0;
  void onCreated() override { ++created; }
};

struct PerScene : tw::Shared<PerScene, tw::Sharing::latest> {};

TEST_F(Lifecycle, HooksRunInOrderFromCreationToDestruction) {
  auto& o = engine().createObject("a");
  auto& r = o.addComponent<Recorder>(j, "a");
  frames(2);
  // Two updates in two frames: the frame that starts a component also updates it.
  EXPECT_EQ(r.updates, 2);
  engine().destroy(o);
  // The three lines so far are created, enabled and started. Neither disabled nor destroyed may be
  // heard before the frame ends.
  EXPECT_EQ(j.size(), 3u) << "destroying is queued to the end of the frame";
  frames(1);
  EXPECT_EQ(j, (Journal{"a created", "a enabled", "a started", "a disabled", "a destroyed"}));
}

TEST_F(Lifecycle, SceneObjectsAllExistBeforeAnyIsCreated) {
  std::string seen;
  struct Peeker : tw::Component {
    std::string* seen;
    // Runs only after the whole scene function has returned. That lets it find "second", which is
    // made after its own object, and it is also why the pointer it writes through is already set.
    void onCreated() override { *seen = engine().findByName("second") ? "found" : "missing"; }
  };
  engine().registerScene("s", [&](tw::Engine& e) {
    e.createObject("first").addComponent<Peeker>().seen = &seen;
    e.createObject("second").addComponent<Recorder>(j, "second");
  });
  engine().loadSceneNow("s");
  EXPECT_EQ(seen, "found");
}

TEST_F(Lifecycle, InactiveObjectsWaitToBeCreatedAndDisabledComponentsToStart) {
  auto& o = engine().createObject("o");
  o.setActive(false);
  // Added to an inactive object, the component hears nothing, not even its creation, until the
  // object is first activated.
  auto& r = o.addComponent<Recorder>(j, "o");
  frames(1);
  EXPECT_TRUE(j.empty());
  o.setActive(true);
  // Created and enabled are heard inside setActive itself, with no frame in between; only the
  // start waits for one.
  EXPECT_EQ(j, (Journal{"o created", "o enabled"}));
  // Switched off before its first frame, the component is neither started nor updated in it. The
  // start is put off, not lost, and comes in the first frame that finds it enabled, together with
  // its first update.
  r.setEnabled(false);
  frames(1);
  EXPECT_EQ(j.back(), "o disabled");
  EXPECT_EQ(r.updates, 0);
  r.setEnabled(true);
  frames(1);
  EXPECT_EQ(j.back(), "o started");
  EXPECT_EQ(r.updates, 1);
}

TEST_F(Lifecycle, DeactivatingAParentDisablesItsChildren) {
  auto& parent = engine().createObject("p");
  auto& child = engine().createObject("c", &parent);
  child.addComponent<Recorder>(j, "c");
  parent.setActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  // A child keeps its own switch when its parent goes inactive; only the state in the hierarchy
  // combines the two. That is how it comes back by itself with the parent.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(j.back(), "c disabled");
  parent.setActive(true);
  EXPECT_EQ(j.back(), "c enabled");
}

TEST_F(Lifecycle, DestroyAndInstantiateDuringUpdatesAreSafe) {
  struct Spawner : tw::Component {
    int spawned = 0;
    void onUpdate() override {
      // Each update makes a new object and destroys the one made before.
      if (auto* old = engine().findByName("spawn" + std::to_string(spawned))) engine().destroy(*old);
      ++spawned;
      // A template is a name and a function that fills in the new object, here by giving it a
      // child.
      tw::Template t{"spawn" + std::to_string(spawned), [](tw::GameObject& root) { root.createChild("inner"); }};
      engine().instantiate(t);
      engine().destroy(gameObject());  // twice in one frame is fine
      engine().destroy(gameObject());
    }
  };
  auto& s = engine().createObject("spawner").addComponent<Spawner>();
  tw::Ref<Spawner> ref(&s);
  // In this one frame the spawner makes "spawn1" with its child and then destroys its own object
  // twice. The object is gone at the end of the frame, while what it made stays.
  frames(1);
  EXPECT_FALSE(ref) << "the reference empties once the object is gone";
  EXPECT_NE(engine().findByName("spawn1"), nullptr);
  EXPECT_NE(engine().findByName("inner"), nullptr);
  // More frames after the spawner has gone: the update pass must cope with its place being empty.
  frames(3);
}

TEST_F(Lifecycle, UpdatesRunInCreationOrderAndOneThatComesBackTakesItsOwnPlace) {
  struct Stepper : tw::Component {
    Journal* journal = nullptr;
    std::string name;
    // Called after the name is journaled, so a step's own line comes before the effect of whatever
    // it switches.
    std::function<void()> then;
    using tw::Component::wantUpdates;
    void onUpdate() override {
      journal->push_back(name);
      if (then) then();
    }
  };
  std::vector<Stepper*> s;
  for (const char* name : {"a", "b", "c", "d"}) {
    auto& step = engine().createObject(name).addComponent<Stepper>();
    step.journal = &j;
    step.name = name;
    s.push_back(&step);
  }
  // Runs a single frame on an emptied journal and returns a copy, so each comparison sees the
  // updates of that frame alone.
  const auto pass = [&] {
    j.clear();
    frames(1);
    return j;
  };
  EXPECT_EQ(pass(), (Journal{"a", "b", "c", "d"}));
  // Two ways to drop out of the pass: b says it wants no updates, and d's object goes inactive.
  s[1]->wantUpdates(tw::Updates::unwanted);
  s[3]->gameObject().setActive(false);
  EXPECT_EQ(pass(), (Journal{"a", "c"}));
  // Back during a pass: one ahead of it is reached in that pass, one behind it
  // waits for the next; each in its own place, not at the end.
  s[2]->then = [&] {
    s[1]->wantUpdates(tw::Updates::wanted);
    s[3]->gameObject().setActive(true);
  };
  // The switch happens in c's update. The place of b has already gone by, while that of d is still
  // to come, so d runs now and b only in the next pass.
  EXPECT_EQ(pass(), (Journal{"a", "c", "d"}));
  // Without this c would switch the two on again in every later pass.
  s[2]->then = nullptr;
  EXPECT_EQ(pass(), (Journal{"a", "b", "c", "d"}));
  // Disabled during a pass, one ahead of it is passed over at once.
  s[0]->then = [&] { s[2]->setEnabled(false); };
  // The first step disables c before the pass gets to it, so c is missing from this very frame.
  EXPECT_EQ(pass(), (Journal{"a", "b", "d"}));
}

TEST_F(Lifecycle, DestroyingAnObjectTakesItsChildren) {
  auto& parent = engine().createObject("p");
  engine().createObject("c", &parent).addComponent<Recorder>(j, "c");
  engine().destroy(parent);
  frames(1);
  EXPECT_EQ(engine().findByName("c"), nullptr);
  EXPECT_EQ(j.back(), "c destroyed");
}

TEST_F(Lifecycle, TemplatesInstantiateAtTheTopUnderAParentOrAtAPosition) {
  // The function sets a local position, so where the thing ends up depends on how it is
  // instantiated.
  tw::Template t{"thing", [](tw::GameObject& root) { root.transform.localPosition = {5, 6}; }};
  auto& top = engine().instantiate(t);
  EXPECT_EQ(top.parent(), nullptr);
  EXPECT_EQ(top.position(), (tw::Vec3{5, 6, 0}));
  auto& parent = engine().createObject("parent");
  parent.transform.localPosition = {100, 100};
  auto& under = engine().instantiate(t, &parent);
  EXPECT_EQ(under.parent(), &parent);
  // The parent's 100, 100 is added to the template's own 5, 6.
  EXPECT_EQ(under.position(), (tw::Vec3{105, 106, 0}));
  auto& placed = engine().instantiate(t, tw::Vec3{1, 2, 0});
  // A position given by the caller replaces the template's 5, 6 and is not added to it.
  EXPECT_EQ(placed.position(), (tw::Vec3{1, 2, 0}));
}

TEST_F(Lifecycle, FindsByTypeAndTagAmongActiveObjectsOnly) {
  auto& a = engine().createObject("a");
  a.tag = "enemy";
  a.addComponent<Recorder>(j, "a");
  auto& b = engine().createObject("b");
  b.tag = "enemy";
  auto& rb = b.addComponent<Recorder>(j, "b");
  // The first of the two goes inactive, so a search that ignored activity would return the wrong
  // one.
  a.setActive(false);
  EXPECT_EQ(engine().findObjectOfType<Recorder>(), &rb);
  EXPECT_EQ(engine().findWithTag("enemy"), &b);
  EXPECT_EQ(engine().findAllWithTag("enemy").size(), 1u);
}

TEST_F(Lifecycle, ComponentsStartInTheOrderTheyWereMadeWhicheverIsSwitchedOnFirst) {
  struct Switcher : tw::Component {
    Journal* journal = nullptr;
    std::vector<tw::GameObject*> on;
    void onStarted() override {
      journal->push_back("switcher started");
      for (auto* o : on) o->setActive(true);
    }
  };
  auto& early = engine().createObject("early");
  early.setActive(false);
  early.addComponent<Recorder>(j, "early");
  auto& switcher = engine().createObject("switcher").addComponent<Switcher>();
  auto& late = engine().createObject("late");
  late.setActive(false);
  late.addComponent<Recorder>(j, "late");
  auto& first = engine().createObject("first");
  first.setActive(false);
  first.addComponent<Recorder>(j, "first");
  engine().createObject("second").addComponent<Recorder>(j, "second");
  first.setActive(true);  // after the second was made, yet it starts first
  // Set only now, which is early enough: the start that uses both fields waits for the first
  // frame.
  switcher.journal = &j;
  switcher.on = {&early, &late};
  // Drops the lines that "first" and "second" wrote while being created and enabled above.
  j.clear();
  // The objects were made in the order early, switcher, late, first, second. When the switcher
  // starts, the place of "early" has passed, so it is only created and enabled, while "late" is
  // still ahead and starts in this pass.
  frames(1);
  // One switched on by a start waits for the next frame if it was made before
  // the starter, and starts in the same pass if made after it.
  EXPECT_EQ(j, (Journal{"switcher started", "early created", "early enabled", "late created", "late enabled", "late started",
                        "first started", "second started"}));
  j.clear();
  frames(1);
  EXPECT_EQ(j, (Journal{"early started"}));
}

TEST_F(Lifecycle, FindsAComponentByTheTypeItWasMadeAsOrABaseNeverByAnother) {
  struct Base : tw::Component {};
  struct Derived : Base {};
  struct Other : tw::Component {};
  struct Tappable {
    virtual ~Tappable() = default;
  };
  // Tappable is no component itself, so finding it means going from the component to another base
  // of the same object.
  struct Tap : tw::Component, Tappable {};
  auto& mixed = engine().createObject("mixed");
  auto& other = mixed.addComponent<Other>();
  auto& derived = mixed.addComponent<Derived>();
  auto& tap = mixed.addComponent<Tap>();
  auto& plain = engine().createObject("plain");
  auto& base = plain.addComponent<Base>();
  // The second round asks again what the first has already learnt.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(mixed.getComponent<Base>(), &derived);
    EXPECT_EQ(mixed.getComponent<Derived>(), &derived);
    EXPECT_EQ(mixed.getComponent<const Other>(), &other);
    // The Tappable part may lie at another address than the component, so the cast gives the
    // adjusted pointer to compare with.
    EXPECT_EQ(mixed.getComponent<Tappable>(), static_cast<Tappable*>(&tap));
    EXPECT_EQ(plain.getComponent<Derived>(), nullptr);
    EXPECT_EQ(plain.getComponent<Base>(), &base);
    EXPECT_EQ(plain.getComponent<Other>(), nullptr);
    // Both the derived and the plain component count as Base, listed in the order their objects
    // were made.
    EXPECT_EQ(engine().findObjectsOfType<Base>(), (std::vector<Base*>{&derived, &base}));
  }
}

TEST_F(Lifecycle, KeptObjectsOutliveSceneLoadsAndSceneObjectsDoNot) {
  engine().registerScene("one", [&](tw::Engine& e) {
    auto& keeper = e.createObject("keeper");
    keeper.addComponent<Recorder>(j, "keeper");
    e.keepAcrossScenes(keeper);
    e.createObject("local").addComponent<Recorder>(j, "local");
  });
  engine().registerScene("two", [](tw::Engine&) {});
  engine().loadSceneNow("one");
  // Unlike loadSceneNow, this only asks for the scene. The name stays "one" until the frame is
  // over.
  engine().loadScene("two");
  EXPECT_EQ(engine().sceneName(), "one") << "a load waits for the end of the frame";
  frames(1);
  EXPECT_EQ(engine().sceneName(), "two");
  EXPECT_NE(engine().findByName("keeper"), nullptr);
  EXPECT_EQ(engine().findByName("local"), nullptr);
  // The last line is the local object's, so the load wrote nothing for the keeper after it.
  EXPECT_EQ(j.back(), "local destroyed");
}

// What a window may show: a scene counts as started only once the frame after
// its load has started its components, however the load came.
TEST_F(Lifecycle, ASceneIsStartedOnlyAfterTheFrameThatStartsItsComponents) {
  engine().registerScene("one", [&](tw::Engine& e) { e.createObject("a").addComponent<Recorder>(j, "a"); });
  engine().loadSceneNow("one");
  EXPECT_FALSE(engine().sceneStarted());
  frames(1);
  EXPECT_TRUE(engine().sceneStarted());
  EXPECT_EQ(j.back(), "a started");
  // Loading the same scene again also begins anew: the flag falls back to false although "one" had
  // started before.
  engine().loadScene("one");
  frames(1);
  EXPECT_FALSE(engine().sceneStarted()) << "loaded at the end of that frame, started by none yet";
  frames(1);
  EXPECT_TRUE(engine().sceneStarted());
}

TEST_F(Lifecycle, ALaterCopyOfAKeptInstanceRemovesItselfWithoutRunningAHook) {
  engine().registerScene("s", [](tw::Engine& e) { e.createObject("shared").addComponent<Kept>(); });
  engine().loadSceneNow("s");
  Kept* first = Kept::instance();
  ASSERT_NE(first, nullptr);
  engine().loadScene("s");
  // The first frame ends with the load, which builds a second "shared" object; the next gives that
  // copy time to be gone.
  frames(2);
  EXPECT_EQ(Kept::instance(), first);
  // The survivor was created once and not again by the second load.
  EXPECT_EQ(first->created, 1);
  int copies = 0;
  // Objects are counted by name, leaving out those already marked destroyed, so a copy that stayed
  // without its component would still show.
  engine().forEachObject([&](tw::GameObject& o) { copies += o.name == "shared" && !o.destroyed(); });
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(engine().findObjectsOfType<Kept>().size(), 1u);
  engine_.reset();
  EXPECT_EQ(Kept::instance(), nullptr) << "a fresh engine (a new test) starts with none";
}

TEST_F(Lifecycle, ThePerSceneInstanceIsTheLatestAndGoesWithItsObject) {
  auto& a = engine().createObject("a").addComponent<PerScene>();
  auto& b = engine().createObject("b").addComponent<PerScene>();
  // With Sharing::latest the newer component takes over, and the older one lives on without being
  // the instance.
  EXPECT_EQ(PerScene::instance(), &b);
  EXPECT_TRUE(b.isSharedInstance());
  EXPECT_FALSE(a.isSharedInstance());
  engine().destroy(b.gameObject());
  frames(1);
  EXPECT_EQ(PerScene::instance(), nullptr) << "an older copy does not take it back";
  // Clearing when there is no instance must change nothing.
  engine().clearSharedInstances();
  EXPECT_EQ(PerScene::instance(), nullptr);
}

TEST_F(Lifecycle, AMissingCollaboratorIsReportedOnceByNameAndRequester) {
  tw::log::Capture cap;
  EXPECT_EQ(PerScene::require("the probe"), nullptr);
  EXPECT_EQ(PerScene::require("the probe"), nullptr);
  // Two requests, one report. The scene name is empty because no scene has been loaded, and the
  // type is written with its namespace.
  EXPECT_EQ(cap.count("No (anonymous namespace)::PerScene in scene '': the probe needs one."), 1u);
  engine().createObject("here").addComponent<PerScene>();
  // Having reported a miss does not stop a later request from finding an instance made since.
  EXPECT_NE(PerScene::require("the probe"), nullptr);
}

TEST_F(Lifecycle, ApplicationNotificationsReachEveryLiveComponent) {
  engine().createObject("a").addComponent<Recorder>(j, "a");
  auto& b = engine().createObject("b");
  b.addComponent<Recorder>(j, "b");
  frames(1);
  j.clear();
  engine().setPaused(true);
  engine().setFocused(false);
  engine().quit();
  engine().quit();
  // Each notice reaches both components, in the order they were made, before the next notice goes
  // out. The second quit adds no line.
  EXPECT_EQ(j, (Journal{"a paused", "b paused", "a unfocus", "b unfocus", "a quitting", "b quitting"}));
}

TEST_F(Lifecycle, EveryHookATypeDeclaresIsCalledWhereverBelowComponentItIsDeclared) {
  // One way of declaring hooks, a function that adds such a component, and the lines it must write
  // over the same life.
  struct Case {
    const char* type;
    std::function<tw::Component&(tw::GameObject&)> add;
    Journal heard;
  };
  // The start and first update come in the first frame; AllHooks journals no later update.
  // Switching the object off and on adds disabled and enabled but no second start, and destroying
  // it adds the last two.
  const Journal everyHook{"c created", "c enabled", "c started", "c updated", "c disabled", "c enabled", "c disabled", "c destroyed"};
  const Case cases[] = {
      {"declares them", [&](tw::GameObject& o) -> tw::Component& { return o.addComponent<tktest::AllHooks>(j, "c"); }, everyHook},
      {"inherits them", [&](tw::GameObject& o) -> tw::Component& { return o.addComponent<tktest::InheritsAllHooks>(j, "c"); }, everyHook},
      {"declares two below a plain class",
       [&](tw::GameObject& o) -> tw::Component& { return o.addComponent<tktest::SwitchesOnly>(j, "c"); },
       {"c enabled", "c disabled", "c enabled", "c disabled"}},
      {"declares none", [&](tw::GameObject& o) -> tw::Component& { return o.addComponent<tktest::Journaled>(j, "c"); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    j.clear();
    auto& o = engine().createObject("o");
    c.add(o);
    frames(2);
    o.setActive(false);
    o.setActive(true);
    engine().destroy(o);
    frames(1);
    EXPECT_EQ(j, c.heard);
  }
}

TEST_F(Lifecycle, AComponentWhoseOnlyHookIsANoticeOrItsEndStillHearsIt) {
  // Each of these four types declares a single hook, so it is heard only if the engine notices
  // that hook by itself, without an update or start beside it.
  struct HearsItsEnd : tktest::Journaled {
    using Journaled::Journaled;
    void onDestroyed() override { note("destroyed"); }
  };
  struct HearsPauses : tktest::Journaled {
    using Journaled::Journaled;
    void onPauseChanged(bool paused) override { note(paused ? "paused" : "resumed"); }
  };
  struct HearsFocus : tktest::Journaled {
    using Journaled::Journaled;
    void onFocusChanged(bool focused) override { note(focused ? "focus" : "unfocus"); }
  };
  struct HearsQuitting : tktest::Journaled {
    using Journaled::Journaled;
    void onQuitting() override { note("quitting"); }
  };
  auto& o = engine().createObject("o");
  {
    tw::Engine::Batch batch(engine());
    o.addComponent<HearsItsEnd>(j, "end");
    o.addComponent<HearsPauses>(j, "pause");
    o.addComponent<HearsFocus>(j, "focus");
    o.addComponent<HearsQuitting>(j, "quit");
    o.addComponent<tktest::Journaled>(j, "deaf");
  }
  frames(1);
  engine().setPaused(true);
  engine().setFocused(false);
  engine().quit();
  // All five share the Journaled base, and a search by that base returns the one added first.
  EXPECT_EQ(engine().findObjectOfType<tktest::Journaled>(), o.getComponent<HearsItsEnd>());
  // Already disabled when its object goes, the component must still hear its end.
  o.getComponent<HearsItsEnd>()->setEnabled(false);
  engine().destroy(o);
  frames(1);
  // Each notice was written by the one type that declares it, and "deaf", which declares none,
  // wrote nothing.
  EXPECT_EQ(j, (Journal{"pause paused", "focus unfocus", "quit quitting", "end destroyed"}));
}

}  // namespace

namespace {

// Sleeps until a frame when told, and counts the frames it is updated in.
class Sleeper : public tw::Component {
 public:
  std::vector<std::uint64_t> updatedIn;
  // Counted from the current frame: called in frame 10 with 5, it asks for updates from frame 15
  // on.
  void sleepFor(std::uint64_t frames) { wantUpdatesFrom(engine().clock().frameCount() + frames); }
  using tw::Component::wantUpdates;

 protected:
  void onUpdate() override { updatedIn.push_back(engine().clock().frameCount()); }
};

TEST_F(Lifecycle, ASleepEndsOnItsFrameOnAnotherStepOrWhenTheComponentSaysWhatItWants) {
  struct Case {
    const char* what;
    std::function<void(Sleeper&)> meanwhile;  // after the first of the frames it sleeps through
    // A step unlike the one before ends a sleep early, since a wake-up frame counted at the old
    // step would come at the wrong time.
    double laterStep;                          // the step of the frames after that one
    std::vector<std::uint64_t> updatedIn;      // frames after the one it fell asleep in
  };
  const Case cases[] = {
      {"left alone", [](Sleeper&) {}, 1.0 / 60.0, {5, 6}},
      {"another step", [](Sleeper&) {}, 1.0 / 30.0, {2, 3, 4, 5, 6}},
      {"wants updates again", [](Sleeper& s) { s.wantUpdates(tw::Updates::wanted); }, 1.0 / 60.0, {2, 3, 4, 5, 6}},
      {"wants none", [](Sleeper& s) { s.wantUpdates(tw::Updates::unwanted); }, 1.0 / 60.0, {}},
      {"sleeps again, longer", [](Sleeper& s) { s.sleepFor(4); }, 1.0 / 60.0, {5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& o = engine().createObject("sleeper");
    auto& s = o.addComponent<Sleeper>();
    frames(1);
    const std::uint64_t fell = engine().clock().frameCount();
    // Asks to wake at fell + 5. One frame passes before meanwhile and five after it, so frames 1
    // to 6 are watched and an undisturbed sleeper is updated in 5 and 6.
    s.sleepFor(5);
    s.updatedIn.clear();
    frames(1);
    // Runs in frame 1, so the case that sleeps again for 4 wakes in frame 1 + 4 = 5.
    c.meanwhile(s);
    for (int f = 0; f < 5; ++f) engine().frame(c.laterStep);
    std::vector<std::uint64_t> after;
    // Frame numbers keep growing from case to case, so they are compared relative to the frame the
    // sleep began in.
    for (std::uint64_t frame : s.updatedIn) after.push_back(frame - fell);
    EXPECT_EQ(after, c.updatedIn);
    engine().destroy(o);
    frames(1);
  }
}

}  // namespace
