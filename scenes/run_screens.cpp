/*
 * Puts a return button on the HUD, a reward video on the board object and a gold panel on the
 * game-over screen. That screen is only described here, not built: the template held by the combat
 * display is swapped for one that runs the old builder first and then adds the panel. The button
 * handlers test their references before calling through them, and the dump reads whatever screen
 * exists when it is asked.
 */
#include "scenes/run_screens.h"

#include <utility>

#include "art/art_names.h"
#include "board/board_controller.h"
#include "combat/combat_display.h"
#include "hub/shared_effects.h"
#include "platform/engine.h"
#include "platform/headless/dump_sections.h"
#include "scenes/common_item_templates.h"
#include "scenes/ui_parts.h"
#include "shell/game_over_screen.h"
#include "shell/reward_ad.h"

namespace tk {

namespace {

// The fallen keeper's screen as the fight draws it, with the run's reckoning
// laid over it: the gold won, the video that doubles it, and the way out.
tw::Template gameOverScreen(tw::Template look) {
  return {"GameOver", [look = std::move(look)](tw::GameObject& o) {
            // This has to come first, since the headline and the animator picked up at the end are
            // looked for among what it makes.
            if (look) look.build(o);
            auto& screen = o.addComponent<GameOverScreen>();
            auto& ad = o.addComponent<RewardAd>();
            ad.paysReward = true;
            tw::Ref<GameOverScreen> self = &screen;
            tw::Ref<RewardAd> video = &ad;

            auto& panel = ui::panel(o, "GameOverPanel", {360, 470}, {560, 380}, ui::parchment);
            screen.displayPanel = &panel;
            ui::label(panel, "GoldTitle", {0, 130}, {500, 50}, "Gold won", 36.0f, ui::ink);
            auto& gold = ui::label(panel, "GoldAmount", {0, 60}, {500, 70}, "0", 56.0f, ui::ink);
            gold.bold = true;
            screen.gold = &gold;
            auto& continueButton = ui::button(panel, "ContinueButton", {0, -135}, {420, 80}, "Continue", ui::stoneLight, [self] {
              if (self) self->loadPlayfield();
            });
            screen.continueButton = &continueButton.gameObject();
            // Near the middle of the two button heights, -40 and -135.
            screen.continueAloneY = -85.0f;
            auto& adButton = ui::button(panel, "AdButton", {0, -40}, {420, 80}, "Watch to double", ui::ember, [self, video] {
              if (video) video->showVideo();
              if (self) self->watchVideo();
            });
            screen.adButton = &adButton.gameObject();
            if (auto* title = o.find("Headline")) screen.headline = title->getComponent<tw::Label>();
            screen.entrance = o.getComponent<tw::Animator>();
          }};
}

void addRunDump(tw::Engine& e) {
  e.extension<tw::DumpSections>().add("run", [](tw::Engine& engine, nlohmann::json& j) {
    auto* screen = engine.findObjectOfType<GameOverScreen>();
    if (!screen) {
      j["gameOver"] = nullptr;
      return;
    }
    // Gold is the label's text, not a number, and adButton is false both for a hidden button and
    // for one that was not set.
    j["gameOver"] = {{"gold", screen->gold ? screen->gold->text : ""}, {"adButton", screen->adButton && screen->adButton->activeSelf()}};
  });
}

}  // namespace

void addRunScreens(tw::Engine& e, BoardController& board, tw::GameObject& hud) {
  // Every third start-up shows a video from here; it pays nothing.
  board.gameObject().addComponent<RewardAd>().paysReward = false;

  // The return question comes from the shared prompt, which the story's
  // objects bring to the scene after these.
  tw::Ref<BoardController> self = &board;
  auto& back = ui::button(hud, "ReturnButton", {82, 1088}, {140, 58}, "Return", ui::stoneLight, [self] {
    if (self) self->askToReturn();
  });
  ui::icon(back.gameObject(), "Icon", art::key::back, {-44, 0}, {38, 38});
  // The icon covers x from -63 to -25, so an 86-wide caption centred on 20 starts at -23, just
  // clear of it.
  if (auto* caption = back.gameObject().find("Caption")) {
    caption->transform.localPosition.x = 20.0f;
    caption->transform.size = {86, 40};
  }

  if (auto* displayObject = hud.find("CombatDisplay")) {
    // Wraps whatever template the display holds now, so calling this twice would lay two panels
    // over the same screen.
    if (auto* display = displayObject->getComponent<CombatDisplay>()) display->gameOverCanvas = gameOverScreen(display->gameOverCanvas);
  }
  addRunDump(e);
}

}  // namespace tk
