/*
 * Exercises the shared burst effects in a scene set up with the common items and a canvas. A
 * burst's look is proved by reading the texture names off its emitters. The touch star is driven
 * through simulated fingers, with frames stepped in between, and counted among the scene roots.
 */
#include <gtest/gtest.h>

#include "hub/shared_effects.h"
#include "platform/present/particle_emitter.h"
#include "scenes/common_item_templates.h"
#include "tests/platform/engine_fixture.h"

namespace {

class CommonItemsTest : public tktest::EngineTest {
 protected:
  // effects is a reference, so it has to be bound here, before the body sizes the screen and runs
  // the first frame.
  CommonItemsTest() : effects(tk::addCommonItems(engine(), engine().createObject("Canvas"))) {
    engine().setScreenSize(720, 1280);
    frames(1);
  }
  static std::vector<std::string> sprites(tw::GameObject& burst) {
    std::vector<std::string> out;
    for (auto* e : burst.getComponentsInChildren<tw::ParticleEmitter>(true)) out.push_back(e->sheet.texture);
    return out;
  }
  // A star already marked for destruction can still sit among the roots. It is left out, or the
  // change from one star to the next could count as two.
  std::size_t stars() { return static_cast<std::size_t>(std::count_if(engine().sceneRoots().begin(), engine().sceneRoots().end(), [](auto& o) { return o->name == "StarBurst" && !o->pendingDestroy(); })); }
  tk::SharedEffects& effects;
};

TEST_F(CommonItemsTest, ABurstAtASpawnPointDrawsGemsCoinsOrItsOwnSprites) {
  ASSERT_EQ(tk::SharedEffects::instance(), &effects);
  // This copy comes straight from the template, untouched by celebrate, and gives the sprites that
  // the own look has to keep.
  const auto authored = sprites(tw::Engine::current().instantiate(effects.coinBurst));
  ASSERT_GE(authored.size(), 2u);  // the burst and its child both emit
  struct Case {
    tk::BurstLook look;
    std::string expected;  // empty: the burst keeps its own sprites
  };
  for (const Case& c : {Case{tk::BurstLook::gems, "icons/gem"}, Case{tk::BurstLook::coins, "icons/coin"},
                        Case{tk::BurstLook::own, ""}}) {
    SCOPED_TRACE(static_cast<int>(c.look));
    auto& point = engine().createObject("claimButton");
    point.transform.localPosition = {100, 200, 0};
    auto& burst = effects.celebrate(point, c.look);
    EXPECT_EQ(burst.parent(), &point);
    EXPECT_FLOAT_EQ(burst.position().x, 100.0f);
    // Gems and coins must replace the texture on the child emitter too, hence one expected name
    // per authored emitter.
    EXPECT_EQ(sprites(burst), c.expected.empty() ? authored : std::vector<std::string>(authored.size(), c.expected));
  }
}

TEST_F(CommonItemsTest, ATopLevelBurstDrawsGemsOrElseCoins) {
  for (tk::BurstLook look : {tk::BurstLook::gems, tk::BurstLook::coins}) {
    auto& burst = effects.celebrate(look);
    EXPECT_EQ(burst.parent(), nullptr);
    for (const auto& s : sprites(burst)) EXPECT_EQ(s, look == tk::BurstLook::gems ? "icons/gem" : "icons/coin");
  }
}

TEST_F(CommonItemsTest, OneFingerLeavesOneStarAtATimeAndTwoFingersNone) {
  auto& in = engine().input();
  in.setTouch(0, tw::TouchPhase::began, {360, 640});
  // Both fingers go down before a frame runs, so no frame sees the first one alone and makes a
  // star.
  in.setTouch(1, tw::TouchPhase::began, {100, 100});
  frames(1);
  EXPECT_EQ(stars(), 0u);
  in.setTouch(1, tw::TouchPhase::ended, {100, 100});
  frames(2);
  EXPECT_EQ(stars(), 1u);
  ASSERT_NE(effects.currentTouchStar(), nullptr);
  EXPECT_FLOAT_EQ(effects.currentTouchStar()->position().z, 12.0f);
  // Held on: the star lives out its life, then the next one comes.
  frames(20);
  EXPECT_EQ(stars(), 1u);
  frames(30);
  EXPECT_EQ(stars(), 1u);
  EXPECT_NE(effects.currentTouchStar(), nullptr);
}

}  // namespace
