/*
 * Checks changeHealth: the bounds on health, the event it raises, the slash and floating number it
 * shows, and the near-death state it starts and ends. The fixture swaps the real effects for small
 * builders that count or record, so a test can see what was created. Tests set currentHP directly,
 * which raises no event and leaves the near-death state alone, and then let changeHealth do the
 * rest. The last test follows that state and its effect through a scene load.
 */
#include <gtest/gtest.h>

#include "combat/combat_display.h"
#include "combat/effects/floating_numbers.h"
#include "hub/shared_effects.h"
#include "platform/present/label.h"
#include "player_fixture.h"

namespace {

// A player state on a screen with shared effects, whose slash counts itself,
// and a combat display, whose floating numbers write down what they show.
class Health : public tktest::PlayerTest {
 protected:
  Health() {
    auto& effects = engine().createObject("effects").addComponent<tk::SharedEffects>();
    effects.slashEffect = {"slash", [this](tw::GameObject&) { ++slashes; }};
    auto& display = engine().createObject("display").addComponent<tk::CombatDisplay>();
    // Runs whenever the display creates a floating number. It supplies the label that the number
    // writes into and remembers it, so that floating() can read the text afterwards.
    display.floatingText = {"floating", [this](tw::GameObject& o) {
                              auto& numbers = o.addComponent<tk::FloatingNumbers>();
                              numbers.t = &o.addComponent<tw::Label>();
                              shown.push_back(numbers.t);
                            }};
    info->nearDeathEffect = {"nearDeath", [](tw::GameObject&) {}};
    // Building the effects and the display may leave entries in the journal; the tests start with
    // it empty.
    events.clear();
  }
  // What the numbers made since the test began say.
  std::vector<std::string> floating() const {
    std::vector<std::string> out;
    for (const auto* label : shown) out.push_back(label->text);
    return out;
  }
  int slashes = 0;
  // Borrowed pointers: the labels belong to engine objects, so floating() may be called only while
  // those objects exist.
  std::vector<tw::Label*> shown;
};

TEST_F(Health, HealsAndDamageStayWithinBounds) {
  struct Case {
    int start;
    int amount;
    tk::Health how;
    int end;
    int slashes;
  } cases[] = {
      {170, 50, tk::Health::heal, 180, 0},   // a heal stops at the maximum
      {180, 10, tk::Health::heal, 180, 0},   // at full health nothing changes
      {100, 30, tk::Health::damage, 70, 1},
      {50, 50, tk::Health::damage, 0, 0},    // a fatal blow shows no slash
      {50, 80, tk::Health::damage, 0, 0},
  };
  for (auto c : cases) {
    p().currentHP = c.start;
    slashes = 0;
    // Slashes and events are cleared for each row so that the counts belong to that row's change
    // alone.
    events.clear();
    info->changeHealth(c.amount, c.how);
    const bool heal = c.how == tk::Health::heal;
    EXPECT_EQ(p().currentHP, c.end) << c.start << (heal ? " + " : " - ") << c.amount;
    EXPECT_EQ(slashes, c.slashes) << c.start << (heal ? " + " : " - ") << c.amount;
    EXPECT_EQ(events, (std::vector<std::string>{"hp " + std::to_string(c.end) + "/180" + (heal ? " heal" : " hurt")}));
  }
}

// 30 is well inside the near-death range, but the blow ends at 0, where the state must not begin.
TEST_F(Health, AFatalBlowDoesNotStartTheNearDeathState) {
  p().currentHP = 30;
  info->changeHealth(30, tk::Health::damage);
  EXPECT_FALSE(info->nearDeath);
  EXPECT_FALSE(info->currentDeathEffect);
}

TEST_F(Health, NearDeathBeginsOnTheEffectiveMaximumAndEndsAboveTheBaseOne) {
  p().bonusHP = 20;  // effective maximum 200: begins at 50 or less, ends above 45
  // Both bounds are a quarter of a maximum: 200 / 4 = 50 with the bonus, 180 / 4 = 45 without it.
  struct Case {
    int damageTo;
    bool begins;
  } begin[] = {{51, false}, {50, true}};
  for (auto c : begin) {
    info->nearDeath = false;
    p().currentHP = 200;
    info->changeHealth(200 - c.damageTo, tk::Health::damage);
    EXPECT_EQ(info->nearDeath, c.begins) << "damage to " << c.damageTo;
    EXPECT_EQ(static_cast<bool>(info->currentDeathEffect), c.begins) << "damage to " << c.damageTo;
  }
  // The loop above leaves the near-death state on, and these rows build on that. The row that ends
  // it must come last, since nothing here switches it on again.
  struct End {
    int healTo;
    bool ends;
  } end[] = {{45, false}, {46, true}};
  for (auto c : end) {
    p().currentHP = 10;
    info->changeHealth(c.healTo - 10, tk::Health::heal);
    EXPECT_EQ(info->nearDeath, !c.ends) << "heal to " << c.healTo;
  }
  // The handle reads empty at once, while the object itself is gone only after the frame below.
  tw::GameObject* effect = info->currentDeathEffect.get();
  EXPECT_EQ(effect, nullptr) << "ending the state removes its effect";
  frames(1);
  EXPECT_EQ(engine().findByName("nearDeath"), nullptr) << "once the frame ends";
}

TEST_F(Health, EveryNonZeroChangeFloatsItsNumber) {
  // Health goes from 180 to 168 and then to 173, so neither change meets a bound.
  info->changeHealth(12, tk::Health::damage);
  info->changeHealth(5, tk::Health::heal);
  info->changeHealth(0, tk::Health::heal);
  EXPECT_EQ(floating(), (std::vector<std::string>{"-12", "+5"}));
}

TEST_F(Health, OnAScreenWithoutEffectsOrDisplayNothingIsCreated) {
  engine().destroy(engine().findByName("effects"));
  engine().destroy(engine().findByName("display"));
  // Destroyed objects leave at the end of a frame, so this frame must pass before the scene roots
  // are counted.
  frames(1);
  shown.clear();
  const auto before = engine().sceneRoots().size();
  info->changeHealth(12, tk::Health::damage);
  info->changeHealth(5, tk::Health::heal);
  EXPECT_EQ(slashes, 0);
  EXPECT_TRUE(floating().empty());
  EXPECT_EQ(engine().sceneRoots().size(), before);
}

}  // namespace

namespace {

using NearDeathAcrossScenes = tktest::PlayerTest;

TEST_F(NearDeathAcrossScenes, TheEffectStaysWithItsSceneAndTheStateWithThePlayer) {
  engine().keepAcrossScenes(info->gameObject());
  engine().registerScene("board", [](tw::Engine&) {});
  info->nearDeathEffect = {"nearDeath", [](tw::GameObject&) {}};
  // 180 - 140 leaves 40, which is below 45 and so starts the state.
  info->changeHealth(140, tk::Health::damage);
  ASSERT_TRUE(info->currentDeathEffect);

  // The effect belongs to the scene being left and goes with it, so the handle turns empty. The
  // flag sits on the player state, which is kept, and holds until the heal to 140.
  engine().loadSceneNow("board");
  EXPECT_FALSE(info->currentDeathEffect);
  EXPECT_TRUE(info->nearDeath) << "until a heal clears it";
  info->changeHealth(100, tk::Health::heal);
  EXPECT_FALSE(info->nearDeath);
}

}  // namespace
