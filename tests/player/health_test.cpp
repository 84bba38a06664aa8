#include <gtest/gtest.h>

#include "player/lent_effects.h"
#include "player_fixture.h"

namespace {

// A player state with the slash and floating numbers lent by a stand-in for
// the shared effects and the combat display.
class Health : public tktest::PlayerTest {
 protected:
  Health() {
    auto& effects = tk::playerEffects(engine());
    effects.slashEffect.lend(lender, {"slash", [this](tw::GameObject&) { ++slashes; }});
    effects.floatingText.lend(lender, {"floating", [](tw::GameObject&) {}});
    effects.showFloatingText = [this](tw::GameObject&, int value, bool add) {
      floating.push_back((add ? "+" : "-") + std::to_string(value));
    };
    info->nearDeathEffect = {"nearDeath", [](tw::GameObject&) {}};
    events.clear();
  }
  tw::GameObject& lender = engine().createObject("effects");
  int slashes = 0;
  std::vector<std::string> floating;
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
    events.clear();
    info->changeHealth(c.amount, c.how);
    const bool heal = c.how == tk::Health::heal;
    EXPECT_EQ(p().currentHP, c.end) << c.start << (heal ? " + " : " - ") << c.amount;
    EXPECT_EQ(slashes, c.slashes) << c.start << (heal ? " + " : " - ") << c.amount;
    EXPECT_EQ(events, (std::vector<std::string>{"hp " + std::to_string(c.end) + "/180" + (heal ? " heal" : " hurt")}));
  }
}

TEST_F(Health, AFatalBlowDoesNotStartTheNearDeathState) {
  p().currentHP = 30;
  info->changeHealth(30, tk::Health::damage);
  EXPECT_FALSE(info->nearDeath);
  EXPECT_FALSE(info->currentDeathEffect);
}

TEST_F(Health, NearDeathBeginsOnTheEffectiveMaximumAndEndsAboveTheBaseOne) {
  p().bonusHP = 20;  // effective maximum 200: begins at 50 or less, ends above 45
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
  struct End {
    int healTo;
    bool ends;
  } end[] = {{45, false}, {46, true}};
  for (auto c : end) {
    p().currentHP = 10;
    info->changeHealth(c.healTo - 10, tk::Health::heal);
    EXPECT_EQ(info->nearDeath, !c.ends) << "heal to " << c.healTo;
  }
  tw::GameObject* effect = info->currentDeathEffect.get();
  EXPECT_EQ(effect, nullptr) << "ending the state removes its effect";
  frames(1);
  EXPECT_EQ(engine().findByName("nearDeath"), nullptr) << "once the frame ends";
}

TEST_F(Health, EveryNonZeroChangeFloatsItsNumber) {
  info->changeHealth(12, tk::Health::damage);
  info->changeHealth(5, tk::Health::heal);
  info->changeHealth(0, tk::Health::heal);
  EXPECT_EQ(floating, (std::vector<std::string>{"-12", "+5"}));
}

TEST_F(Health, WithoutLentEffectsNothingIsCreated) {
  engine().destroy(lender);
  frames(1);
  const auto before = engine().sceneRoots().size();
  info->changeHealth(12, tk::Health::damage);
  info->changeHealth(5, tk::Health::heal);
  EXPECT_EQ(slashes, 0);
  EXPECT_TRUE(floating.empty());
  EXPECT_EQ(engine().sceneRoots().size(), before);
}

}  // namespace

namespace {

using NearDeathAcrossScenes = tktest::PlayerTest;

TEST_F(NearDeathAcrossScenes, TheEffectStaysWithItsSceneAndTheStateWithThePlayer) {
  engine().keepAcrossScenes(info->gameObject());
  engine().registerScene("board", [](tw::Engine&) {});
  info->nearDeathEffect = {"nearDeath", [](tw::GameObject&) {}};
  info->changeHealth(140, tk::Health::damage);
  ASSERT_TRUE(info->currentDeathEffect);

  engine().loadSceneNow("board");
  EXPECT_FALSE(info->currentDeathEffect);
  EXPECT_TRUE(info->nearDeath) << "until a heal clears it";
  info->changeHealth(100, tk::Health::heal);
  EXPECT_FALSE(info->nearDeath);
}

}  // namespace
