/*
 * Builds the daily-reward window as one object tree and hands it back as a DailyReward component.
 * The small functions at the top return animation tables, which addDailyReward hangs on the veil,
 * card, rays, picture and hint. It stores pointers to the parts on the component, which drives
 * them from then on, while a tap on the card comes back through DailyReward::tap. States such as
 * "CloseWindow" and "out" are only defined here, so their names must match whatever plays them.
 */
#include "scenes/daily_reward_window.h"

#include <memory>
#include <string>

#include "art/art_names.h"
#include "hub/daily_reward.h"
#include "platform/engine.h"
#include "platform/present/animator.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"
#include "scenes/screen_layers.h"
#include "scenes/ui_parts.h"

namespace tk {

namespace {

using P = tw::TweenProperty;
// Fills the first two of four value slots. Alpha and rotation read the first; scale needs both, so
// a scale key given one number would have a height of 0.
tw::TweenKey key(float at, float a, float b = 0, tw::Ease ease = tw::Ease::linear) { return {at, {a, b, 0, 0}, ease}; }
tw::AnimationState state(float seconds, std::vector<tw::TweenTrack> tracks, std::string next = {}, bool loop = false) {
  tw::AnimationState s;
  s.duration = seconds;
  s.loop = loop;
  s.next = std::move(next);
  s.tracks = std::move(tracks);
  return s;
}

// The card pops open, breathes while it waits for a tap, jumps when a prize
// is won and shrinks away when it closes.
std::shared_ptr<const tw::AnimatorController> cardMotion() {
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "dailyReward";
  c->states["dailyReward"] =
      state(0.45f, {{P::scale, {key(0, 0.3f, 0.3f, tw::Ease::outBack), key(0.45f, 1, 1)}},
                    {P::alpha, {key(0, 0), key(0.2f, 1)}}},
            "waiting");
  // The first and last keys are both 1, so the loop repeats without a jump, and the opening and
  // winning states, which also end at 1, lead into it smoothly.
  c->states["waiting"] = state(1.6f,
                               {{P::scale, {key(0, 1, 1, tw::Ease::inOutSine), key(0.8f, 1.025f, 1.025f, tw::Ease::inOutSine),
                                            key(1.6f, 1, 1)}}},
                               {}, true);
  c->states["dailyRewardWin"] =
      state(0.5f, {{P::scale, {key(0, 1, 1, tw::Ease::outQuad), key(0.15f, 1.08f, 1.08f, tw::Ease::outBack), key(0.5f, 1, 1)}}},
            "waiting");
  // Alpha reaches 0 at 0.45 s, just before the state ends at 0.5 s, so the card is already
  // invisible when the motion finishes. With no next state, nothing follows it.
  c->states["CloseWindow"] =
      state(0.5f, {{P::scale, {key(0, 1, 1, tw::Ease::inQuad), key(0.5f, 0.3f, 0.3f)}}, {P::alpha, {key(0, 1), key(0.45f, 0)}}});
  return c;
}

std::shared_ptr<const tw::AnimatorController> veilMotion() {
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "in";
  c->states["in"] = state(0.25f, {{P::alpha, {key(0, 0), key(0.25f, 1)}}});
  // Lasts 0.5 s like the card's "CloseWindow", so the two end together when started together.
  c->states["out"] = state(0.5f, {{P::alpha, {key(0, 1), key(0.5f, 0)}}});
  return c;
}

// Each new picture bounces in; the prize swells and settles a size larger.
std::shared_ptr<const tw::AnimatorController> pictureMotion() {
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "still";
  // An empty resting state, so the picture doesn't bounce merely because its animator was added.
  c->states["still"] = state(0, {});
  c->states["change"] = state(0.15f, {{P::scale, {key(0, 1.12f, 1.12f, tw::Ease::outQuad), key(0.15f, 1, 1)}}}, "still");
  c->states["win"] = state(0.4f, {{P::scale, {key(0, 1, 1, tw::Ease::outBack), key(0.4f, 1.15f, 1.15f)}}});
  return c;
}

std::shared_ptr<const tw::AnimatorController> turning(float secondsPerTurn) {
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "turn";
  // A full turn ends at the angle it began with, which hides the loop's seam. At 9 seconds a turn
  // that is 40 degrees a second.
  c->states["turn"] = state(secondsPerTurn, {{P::rotation, {key(0, 0), key(secondsPerTurn, -360)}}}, {}, true);
  return c;
}

std::shared_ptr<const tw::AnimatorController> pulsing() {
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "pulse";
  c->states["pulse"] = state(1.2f,
                             {{P::alpha, {key(0, 1, 0, tw::Ease::inOutSine), key(0.6f, 0.45f, 0, tw::Ease::inOutSine), key(1.2f, 1)}}},
                             {}, true);
  return c;
}

tw::Sprite whole(std::string_view k) { return tw::Sprite{std::string(k), {}}; }

}  // namespace

DailyReward& addDailyReward(tw::Engine& engine) {
  auto& root = engine.createObject("DailyReward");
  // Over every panel a player may have opened in the first two seconds, under
  // the dialog box (a dialog asked for at the hub's start stays readable) and
  // under the bursts the prize sets off.
  root.addComponent<tw::ScreenLayer>().sortingOrder = layer::dailyReward;
  auto& daily = root.addComponent<DailyReward>();
  // Position i holds reward picture i, so the list can be indexed by the picture's number.
  for (int i = 0; i < art::key::rewardPictures; ++i) daily.prizePictures.push_back(whole(art::key::reward(i)));

  // All visible parts hang under this child, not the root that carries DailyReward, so the window
  // can be switched off while its component stays active.
  auto& window = root.createChild("Window");
  window.transform.localPosition = {tw::Engine::sceneWidth / 2, tw::Engine::sceneHeight / 2, 0};
  window.transform.size = {tw::Engine::sceneWidth, tw::Engine::sceneHeight};
  daily.window = &window;

  // The hub stays in sight, dimmed, and out of reach until the window closes.
  auto& veil = ui::panel(window, "Veil", {}, {tw::Engine::sceneWidth, tw::Engine::sceneHeight}, ui::shade, 0.0f);
  auto& veilAnimator = veil.addComponent<tw::Animator>();
  veilAnimator.controller = veilMotion();
  daily.veilFade = &veilAnimator;

  // The whole card is the tap target.
  auto& card = ui::panel(window, "DailyRewardButton", {0, 60}, {560, 700}, ui::parchment, 32.0f);
  auto& tap = card.addComponent<tw::Button>();
  // The handler tests this reference before use, so a tap does nothing once the component is gone.
  tw::Ref<DailyReward> owner(daily);
  tap.onClick.add([owner] {
    if (owner) owner->tap();
  });
  auto& cardAnimator = card.addComponent<tw::Animator>();
  cardAnimator.controller = cardMotion();
  daily.animator = &cardAnimator;

  auto& ribbon = ui::panel(card, "Ribbon", {0, 300}, {600, 100}, ui::ember, 24.0f);
  // The ribbon lies over the card, and must let taps through to the card's button.
  ribbon.getComponent<tw::Image>()->raycastTarget = false;
  ui::label(ribbon, "Heading", {0, 0}, {560, 90}, "Daily Reward", 50.0f, tw::Color::white()).bold = true;

  // Light turns slowly behind the prize picture.
  auto& rays = ui::icon(card, "Rays", art::key::prizeRays, {0, 60}, {460, 460});
  rays.addComponent<tw::Animator>().controller = turning(9.0f);
  // A corner radius of half the side makes a circle. The inner disc, 272 across against 300,
  // leaves a gold ring 14 wide.
  auto& plate = ui::panel(card, "Plate", {0, 60}, {300, 300}, ui::gold, 150.0f);
  plate.getComponent<tw::Image>()->raycastTarget = false;
  ui::panel(plate, "PlateInner", {0, 0}, {272, 272}, ui::stoneLight, 136.0f).getComponent<tw::Image>()->raycastTarget =
      false;
  // The animator sits on the picture alone, so a bounce doesn't move the plate around it.
  auto& picture = ui::icon(plate, "Prize", art::key::reward(0), {0, 0}, {240, 240});
  daily.picture = picture.getComponent<tw::Image>();
  auto& motion = picture.addComponent<tw::Animator>();
  motion.controller = pictureMotion();
  daily.pictureMotion = &motion;

  auto& line = ui::label(card, "PrizeLine", {0, -175}, {520, 80}, "A prize for today!", 46.0f, ui::ink);
  line.bold = true;
  daily.title = &line;
  auto& hint = ui::label(card, "Hint", {0, -270}, {520, 60}, "", 36.0f, ui::ember);
  hint.bold = true;
  hint.gameObject().addComponent<tw::Animator>().controller = pulsing();
  daily.hint = &hint;

  registerDailyRewardDump(engine);
  return daily;
}

}  // namespace tk
