/*
 * Checks that a copy made from a pooled template, once destroyed, is put away and handed out again
 * looking like a new build. The usual path is to instantiate a copy, run frames, destroy it, run
 * one more frame so that the destruction takes effect, and instantiate again. Reuse is told from
 * rebuilding by the object's address and by the journal its components write, where a reused copy
 * puts "reused" ahead of "created". Some tests cover copies that must not come back, and one
 * covers the reuse of sequence frames, which needs the fixture but no template.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "hook_family.h"
#include "platform/object_pool.h"
#include "platform/sequence.h"
#include "platform/sequence_frames.h"
#include "platform/shared_instance.h"

namespace {

using Journal = std::vector<std::string>;

// An effect that changes itself as it plays and puts that back when reused.
class Spark : public tw::Component {
 public:
  explicit Spark(Journal& j) : journal(j) {}
  Journal& journal;
  int flashes = 0;  // changed after the build
  tw::Ref<tw::GameObject> glow;  // a part of its own copy

 protected:
  void onCreated() override { journal.push_back("created"); }
  void onEnabled() override { journal.push_back("enabled"); }
  void onStarted() override { journal.push_back("started " + std::to_string(flashes)); }
  void onUpdate() override { ++flashes; }
  void onDisabled() override { journal.push_back("disabled"); }
  void onDestroyed() override { journal.push_back("destroyed"); }
  // Resets only what this class counts for itself. The scale, the rotation and the switched-off
  // glow also return to their built state, without any help from here.
  void onReused() override {
    journal.push_back("reused");
    flashes = 0;
  }
};

class PooledTemplates : public tktest::EngineTest {
 protected:
  // Members are destroyed before the base class, so journal would be gone before an engine left to
  // EngineTest. Components still alive then write "destroyed" through their references to it, so
  // the engine has to go first.
  ~PooledTemplates() override { engine_.reset(); }

  // The builder captures this, so the template must not outlive the fixture. Glow is switched off
  // during the build, which makes off the state a reused copy has to return to.
  tw::Template spark() {
    return tw::pooled({"Spark", [this](tw::GameObject& root) {
                         root.transform.localScale = {2.0f, 2.0f};
                         auto& s = root.addComponent<Spark>(journal);
                         auto& glow = root.createChild("glow");
                         glow.setActive(false);
                         s.glow = &glow;
                       }});
  }

  Journal journal;
};

TEST_F(PooledTemplates, ADestroyedCopyComesBackAsItsTemplateBuiltIt) {
  const tw::Template t = spark();
  auto& parent = engine().createObject("parent");
  auto& first = engine().instantiate(t, {5.0f, 6.0f, 0.0f}, &parent);
  auto* spark = first.getComponent<Spark>();
  // These updates raise flashes, so the "started 0" after the reuse proves that onReused cleared
  // it, not that it never changed.
  frames(3);
  first.transform.localScale = {9.0f, 9.0f};
  first.transform.localRotation = 30.0f;
  spark->glow->setActive(true);
  engine().destroy(first);
  frames(1);
  EXPECT_EQ(journal, (Journal{"created", "enabled", "started 0", "disabled"})) << "put away, not destroyed";
  EXPECT_FALSE(first.activeSelf());

  journal.clear();
  // The first use had a parent and this one names none, so the null parent below shows that the
  // old link was cut.
  auto& again = engine().instantiate(t, {1.0f, 2.0f, 0.0f});
  EXPECT_EQ(&again, &first) << "the same copy";
  EXPECT_EQ(again.getComponent<Spark>(), spark);
  EXPECT_EQ(again.parent(), nullptr);
  EXPECT_EQ(again.position().x, 1.0f);
  EXPECT_EQ(again.transform.localScale.x, 2.0f);
  EXPECT_EQ(again.transform.localRotation, 0.0f);
  EXPECT_TRUE(again.activeSelf());
  ASSERT_NE(spark->glow.get(), nullptr) << "its own parts stay its own";
  EXPECT_FALSE(spark->glow->activeSelf());
  frames(1);
  EXPECT_EQ(journal, (Journal{"reused", "created", "enabled", "started 0"}));

  // A second copy while the first is in use is a new one.
  auto& other = engine().instantiate(t);
  EXPECT_NE(&other, &first);
}

TEST_F(PooledTemplates, HoldersOfAPutAwayCopySeeItGone) {
  const tw::Template t = spark();
  auto& copy = engine().instantiate(t);
  // Taken during the first use. The object keeps its address throughout, so a null here cannot be
  // explained by a new object: the reference has to tell one use of the same object from the next.
  tw::Ref<tw::GameObject> held = &copy;
  frames(1);
  engine().destroy(copy);
  frames(1);
  EXPECT_EQ(held.get(), nullptr);
  auto& again = engine().instantiate(t);
  EXPECT_EQ(&again, &copy);
  EXPECT_EQ(held.get(), nullptr) << "an old reference does not follow it into its next use";
  EXPECT_EQ(tw::Ref<tw::GameObject>(&again).get(), &again);
}

TEST_F(PooledTemplates, AnIdleCopyLeavesItsParentAndOutlivesIt) {
  const tw::Template t = spark();
  auto& cell = engine().createObject("cell");
  auto& copy = engine().instantiate(t, &cell);
  frames(1);
  engine().destroy(copy);
  frames(1);
  EXPECT_EQ(copy.parent(), nullptr);
  EXPECT_EQ(cell.childCount(), 0u) << "idle copies do not gather under the parents that used them";
  // The idle copy is no longer a child of the cell, so it survives. A copy still in use under its
  // cell would be destroyed with it.
  engine().destroy(cell);
  frames(1);
  auto& again = engine().instantiate(t);
  EXPECT_EQ(&again, &copy);
}

TEST_F(PooledTemplates, ACopyPutAwayBeforeItsTimerEndsLivesItsWholeTimeInItsNextUse) {
  const tw::Template t = tw::pooled({"Timed", [](tw::GameObject& root) { root.engine().destroyAfter(root, 0.5f); }});
  auto& copy = engine().instantiate(t);
  frames(10);
  engine().destroy(copy);
  frames(1);
  auto& again = engine().instantiate(t);
  ASSERT_EQ(&again, &copy);
  // Taken after the reuse, because a reference from the first use would already read null.
  tw::Ref<tw::GameObject> alive(again);
  // At 60 frames a second, 0.5 s is 30 frames. The first use spent 10 and one more went on putting
  // the copy away, so a timer left over from it would fire about 19 frames into this use. Living
  // through 29 frames and ending on the 30th shows a full new timer.
  frames(29);
  EXPECT_TRUE(alive) << "the first use's timer does not end the second";
  frames(1);
  EXPECT_FALSE(alive);
  EXPECT_EQ(engine().sequenceCount(), 0u);
}

TEST_F(PooledTemplates, ACopyUsedAgainAmongManyTopLevelObjectsComesLast) {
  const tw::Template t = spark();
  for (int i = 0; i < 20; ++i) engine().createObject("other");
  auto& copy = engine().instantiate(t);
  auto& held = engine().instantiate(t);
  frames(1);
  engine().destroy(copy);
  engine().destroy(held);
  frames(1);
  // Objects before the idle copies go, so where they were put is stale.
  for (int i = 0; i < 5; ++i) engine().destroy(engine().sceneRoots()[static_cast<std::size_t>(i)].get());
  frames(1);
  auto& parent = engine().createObject("parent");
  // The copy put away last is handed out first, so held comes before copy.
  for (tw::GameObject* expected : {&held, &copy}) {
    auto& again = engine().instantiate(t, &parent);
    EXPECT_EQ(&again, expected);
    EXPECT_EQ(parent.children().back().get(), expected);
  }
  EXPECT_EQ(engine().sceneRoots().size(), 16u) << "fifteen others and the parent: each copy left the top once";
}

TEST_F(PooledTemplates, ACopyDestroyedWithItsParentIsGoneForGood) {
  const tw::Template t = spark();
  auto& cell = engine().createObject("cell");
  engine().instantiate(t, &cell);
  frames(1);
  // The copy is not destroyed by itself but falls with its cell while in use, so its journal ends
  // in "destroyed" instead of "disabled".
  engine().destroy(cell);
  frames(1);
  EXPECT_EQ(journal.back(), "destroyed");
  journal.clear();
  engine().instantiate(t);
  frames(1);
  EXPECT_EQ(journal, (Journal{"created", "enabled", "started 0"})) << "built anew";
}

TEST_F(PooledTemplates, ACopyChangedInShapeAfterItsBuildIsNotKept) {
  const tw::Template t = spark();
  struct Extra : tw::Component {};
  // Three ways to differ from the build: one component more, one child more, and the glow child
  // gone.
  const std::function<void(tw::GameObject&)> changes[] = {
      [](tw::GameObject& copy) { copy.addComponent<Extra>(); },
      [](tw::GameObject& copy) { copy.createChild("added"); },
      [this](tw::GameObject& copy) { engine().destroy(*copy.child(0)); },
  };
  for (const auto& change : changes) {
    auto& copy = engine().instantiate(t);
    frames(1);
    change(copy);
    frames(1);
    engine().destroy(copy);
    frames(1);
    journal.clear();
    auto& next = engine().instantiate(t);
    frames(1);
    EXPECT_EQ(journal, (Journal{"created", "enabled", "started 0"})) << "built anew";
    // This copy was left unchanged, so it may be kept and start the following round as a reused
    // one. The journal is therefore cleared just before next is made, not at the top of the loop.
    engine().destroy(next);
    frames(1);
  }
}

TEST_F(PooledTemplates, ACopyDestroyedAgainWhileIdleIsHandedOutOnce) {
  const tw::Template t = spark();
  auto& copy = engine().instantiate(t);
  frames(1);
  engine().destroy(copy);
  frames(1);
  engine().destroy(copy);  // by a pointer kept from its use
  frames(1);
  // This call puts the copy back in use, so the next one could return it again only if the
  // repeated destroy had queued it twice.
  EXPECT_EQ(&engine().instantiate(t), &copy);
  EXPECT_NE(&engine().instantiate(t), &copy) << "one copy, waiting once";
}

TEST_F(PooledTemplates, IdleCopiesGoneWithTheirSceneAreNotHandedOut) {
  const tw::Template t = spark();
  engine().registerScene("next", [](tw::Engine&) {});
  auto& copy = engine().instantiate(t);
  frames(1);
  engine().destroy(copy);
  frames(1);
  // The scene takes the idle copy with it, while the template lives on and has to build again.
  engine().loadSceneNow("next");
  journal.clear();
  engine().instantiate(t);
  frames(1);
  EXPECT_EQ(journal, (Journal{"created", "enabled", "started 0"})) << "built anew";
}

class CountsUpdates : public tw::Component {
 public:
  // The count lives in the test, so it can be read whatever state the component's object is in.
  explicit CountsUpdates(int& n) : count(n) {}
  int& count;

 protected:
  void onUpdate() override { ++count; }
};

// Changes its copy when switched off, as the copy is put away.
class ChangesItsCopy : public tw::Component {
 public:
  std::function<void()> change;

 protected:
  void onDisabled() override { change(); }
};

TEST_F(PooledTemplates, ACopyChangedByItsOwnHookAsItIsPutAwayGetsNoUpdatesWhileIdle) {
  int updates = 0;
  // Both try to leave something that would update inside a copy being put away: one switches an
  // existing part on, the other adds a new child that nobody has switched off.
  const std::function<void(tw::GameObject& part)> changes[] = {
      [](tw::GameObject& part) { part.setActive(true); },
      [&updates](tw::GameObject& part) { part.parent()->createChild("late").addComponent<CountsUpdates>(updates); },
  };
  for (const auto& change : changes) {
    const tw::Template t = tw::pooled({"Changer", [&updates, &change](tw::GameObject& root) {
                                         auto& part = root.createChild("part");
                                         part.addComponent<CountsUpdates>(updates);
                                         part.setActive(false);
                                         // Both captures are references: part belongs to the copy,
                                         // and change is an element of the array, which outlives
                                         // the loop.
                                         root.addComponent<ChangesItsCopy>().change = [&part, &change] { change(part); };
                                       }});
    auto& copy = engine().instantiate(t);
    frames(2);
    updates = 0;
    engine().destroy(copy);
    frames(1);
    // A child's own switch may be on by now, so the check is on the hierarchy, where the root's
    // switch counts too.
    for (const auto& child : copy.children()) EXPECT_FALSE(child->activeInHierarchy()) << "under a root switched off";
    frames(3);
    EXPECT_EQ(updates, 0) << "an idle copy is not updated";
    engine().destroy(engine().instantiate(t));
    frames(1);
  }
}

struct Holder : tw::Shared<Holder, tw::Sharing::latest> {};

TEST_F(PooledTemplates, ACopyHoldingASharedInstanceIsNeverKept) {
  const tw::Template t = tw::pooled({"Holder", [](tw::GameObject& root) { root.addComponent<Holder>(); }});
  auto& first = engine().instantiate(t);
  frames(1);
  engine().destroy(first);
  frames(1);
  // Null shows that the shared instance was given up with the copy, which an idle copy still
  // holding it would prevent.
  EXPECT_EQ(Holder::instance(), nullptr);
  auto& second = engine().instantiate(t);
  frames(1);
  EXPECT_EQ(Holder::instance(), second.getComponent<Holder>());
}

// The wait is about 3 frames, well within the 10 the test runs. The suspended frame keeps done as
// a reference, so the caller's int must live until the sequence ends.
tw::Sequence waitThenCount(int& done) {
  co_await tw::seconds(0.05f);
  ++done;
}

TEST_F(PooledTemplates, SequenceFramesAreUsedAgain) {
  auto& o = engine().createObject("runner");
  struct Runner : tw::Component {};
  auto& runner = o.addComponent<Runner>();
  int done = 0;
  runner.startSequence(waitThenCount(done));
  frames(10);
  ASSERT_EQ(done, 1);
  // Read once the first sequence has ended and its frame is back in the list. The later checks are
  // relative to these two counts, so they do not depend on what other sequences have left there.
  const std::size_t inUse = tw::SequenceFrames::inUse();
  const std::size_t kept = tw::SequenceFrames::cached();
  ASSERT_GE(kept, 1u);
  // The same coroutine needs a frame of the same size, so a kept one fits.
  runner.startSequence(waitThenCount(done));
  EXPECT_EQ(tw::SequenceFrames::inUse(), inUse + 1);
  EXPECT_EQ(tw::SequenceFrames::cached(), kept - 1) << "the frame came from the list";
  frames(10);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(tw::SequenceFrames::inUse(), inUse);
  tw::SequenceFrames::releaseCached();
  EXPECT_EQ(tw::SequenceFrames::cached(), 0u);
}

TEST_F(PooledTemplates, ACopyUsedAgainHearsItsHooksInTheOrderItsFirstUseDid) {
  // Components of kinds that declare all, some or none of the hooks, made
  // in an order that is not the order of the tree.
  const tw::Template t = tw::pooled({"Mixed", [this](tw::GameObject& root) {
                                       root.addComponent<tktest::AllHooks>(journal, "root");
                                       root.addComponent<tktest::Journaled>(journal, "plain");
                                       root.createChild("part").addComponent<tktest::SwitchesOnly>(journal, "part");
                                       root.addComponent<tktest::InheritsAllHooks>(journal, "late");
                                     }});
  // Components are created and enabled as they are added, so "part enabled" stands before "late
  // created", while starting and updating wait for the frame. The component named "plain" leaves
  // no entry.
  const Journal firstUse{"root created", "root enabled", "part enabled", "late created", "late enabled",
                         "root started", "late started", "root updated", "late updated"};
  // Root and late sit on the root object and part on its child, so late goes before part here,
  // although part was added first.
  const Journal putAway{"root disabled", "late disabled", "part disabled"};
  auto& copy = engine().instantiate(t);
  frames(1);
  EXPECT_EQ(journal, firstUse);
  // The second round checks that a copy already reused once behaves the same the next time.
  for (int use = 0; use < 2; ++use) {
    journal.clear();
    engine().destroy(copy);
    frames(1);
    EXPECT_EQ(journal, putAway) << "switched off in the order of the tree";
    journal.clear();
    ASSERT_EQ(&engine().instantiate(t), &copy);
    frames(1);
    // The reuse hooks of the whole copy run before anything is created again, so these two entries
    // precede the nine of a first use.
    Journal again{"root reused", "late reused"};
    again.insert(again.end(), firstUse.begin(), firstUse.end());
    EXPECT_EQ(journal, again);
  }
}

}  // namespace
