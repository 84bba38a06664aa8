/*
 * Makes the templates for effects and small items that several screens can share, and hands them
 * out through one SharedEffects component. The template functions describe how each object is
 * dressed; addCommonItems calls them once and stores the results in the component, from which
 * other code makes the objects. The bursts and the slash carry a countdown that removes them,
 * while the padlock and the tooltip stay until their user removes them.
 */
#include "scenes/common_item_templates.h"

#include <memory>

#include "art/art_names.h"
#include "art/layouts.h"
#include "hub/shared_effects.h"
#include "platform/present/animator.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/particle_emitter.h"
#include "platform/present/widgets.h"
#include "scenes/screen_layers.h"
#include "scenes/story_templates.h"
#include "story/destroy_after_time.h"

namespace tk {

namespace {


// A sprite with no frame chosen, for pictures used entire and for sheets handed to an emitter,
// which gets the frame count separately.
tw::Sprite whole(std::string_view key) { return tw::Sprite{std::string(key), {}}; }

// Sets the sheet and the size of the opening burst, then returns the emitter so that each template
// can tune its own motion. Fields a template does not set keep the emitter's defaults.
tw::ParticleEmitter& emitter(tw::GameObject& o, std::string_view sheet, int frames, int burst) {
  auto& e = o.addComponent<tw::ParticleEmitter>();
  e.sheet = whole(sheet);
  e.frames = frames;
  e.burstOnStart = burst;
  return e;
}

// The time should outlast the longest particle or animation on the object, or the effect is cut
// off in mid-air.
void removeAfter(tw::GameObject& o, float seconds) { o.addComponent<DestroyAfterTime>().secondsLeft = seconds; }

}  // namespace

tw::Template coinBurstTemplate() {
  return {"CoinBurst", [](tw::GameObject& root) {
            root.transform.localPosition = {360, 700, 0};
            root.addComponent<tw::ScreenLayer>().sortingOrder = layer::celebration;
            // A fountain of coins and a ring of sparkles around it.
            auto& fountain = emitter(root, art::key::coinBurst, art::sheet::coin.frames, 28);
            fountain.speed = 520.0f;
            fountain.spread = 70.0f;
            fountain.gravity = -900.0f;
            fountain.lifetime = 1.4f;
            fountain.startSize = 40.0f;
            fountain.endSize = 30.0f;
            // The second emitter gets a child of its own, so its speed and lifetime are
            // independent of the fountain's. It goes when the root does.
            auto& ring = root.createChild("sparkle");
            auto& sparkle = emitter(ring, art::key::coinBurst, art::sheet::coin.frames, 16);
            sparkle.speed = 300.0f;
            sparkle.gravity = -200.0f;
            sparkle.lifetime = 0.8f;
            sparkle.startSize = 26.0f;
            // Set by the fountain, the longer of the two: 1.4 seconds of flight and 0.2 to spare.
            removeAfter(root, 1.6f);
          }};
}

tw::Template celebrationTemplate() {
  return {"Celebration", [](tw::GameObject& root) {
            root.transform.localPosition = {360, 800, 0};
            root.addComponent<tw::ScreenLayer>().sortingOrder = layer::celebration;
            auto& stars = emitter(root, art::key::starBurst, art::sheet::star.frames, 40);
            stars.speed = 600.0f;
            stars.gravity = -500.0f;
            stars.lifetime = 1.5f;
            stars.startSize = 44.0f;
            removeAfter(root, 1.8f);
          }};
}

// A slash drawn in 0.3 seconds: the frames run through the sheet while the picture grows from 132
// to 242 units by the halfway point and then holds that size.
tw::Template slashTemplate() {
  return {"SlashEffect", [](tw::GameObject& root) {
            // Its own layer: made at a fighter's feet, it must still cross the
            // fighter, but never the bars, tutorial or game-over screen above it.
            root.addComponent<tw::ScreenLayer>().sortingOrder = layer::slash;
            root.transform.size = {220, 220};
            root.addComponent<tw::Image>().sprite = tw::Sprite{std::string(art::key::slash), art::sheet::slash.frame(0)};
            root.getComponent<tw::Image>()->raycastTarget = false;
            auto c = std::make_shared<tw::AnimatorController>();
            c->defaultState = "slash";
            tw::AnimationState s;
            s.duration = 0.3f;
            // Frames count from zero, so the last is one less than their number: a sheet of five
            // would run from 0 to 4.
            s.tracks.push_back({tw::TweenProperty::frame, {{0.0f, {0, 0, 0, 0}}, {0.3f, {static_cast<float>(art::sheet::slash.frames - 1), 0, 0, 0}}}});
            s.tracks.push_back({tw::TweenProperty::scale, {{0.0f, {0.6f, 0.6f, 0, 0}, tw::Ease::outQuad}, {0.15f, {1.1f, 1.1f, 0, 0}}}});
            c->states["slash"] = s;
            root.addComponent<tw::Animator>().controller = c;
            // Slightly longer than the animation, so its last frame is reached before the object
            // goes.
            removeAfter(root, 0.35f);
          }};
}

tw::Template padlockTemplate() {
  return {"Padlock", [](tw::GameObject& root) {
            root.transform.size = {56, 56};
            auto& img = root.addComponent<tw::Image>();
            img.sprite = whole(art::key::padlock);
            img.preserveAspect = true;
          }};
}

tw::Template toolTipTemplate() {
  return {"ToolTip", [](tw::GameObject& root) {
            // Room for a minion's six lines of values at a readable size.
            root.transform.size = {400, 270};
            root.addComponent<tw::ScreenLayer>().sortingOrder = layer::celebration;
            auto& img = root.addComponent<tw::Image>();
            img.sprite = whole(art::key::panel);
            // The slices mark the panel's borders, which keep their shape while the middle
            // stretches to the tooltip's size.
            img.slice = {art::slice::panel.left, art::slice::panel.top, art::slice::panel.right, art::slice::panel.bottom};
            img.raycastTarget = false;
            auto& text = root.createChild("text");
            // Leaves a margin of 25 units on every side of the 400 by 270 panel, so the text stays
            // off its border.
            text.transform.size = {350, 220};
            auto& label = text.addComponent<tw::Label>();
            label.fontSize = 28.0f;
            // A pale rim keeps a deep colour in the text (a blue rarity) readable on the dark panel.
            label.outline = tw::Color::rgb8(255, 255, 255, 110);
          }};
}

tw::Template starBurstTemplate() {
  return {"StarBurst", [](tw::GameObject& root) {
            root.addComponent<tw::ScreenLayer>().sortingOrder = layer::celebration;
            auto& stars = emitter(root, art::key::starBurst, art::sheet::star.frames, 6);
            stars.speed = 140.0f;
            // Without gravity the stars fly straight out, about 63 units at 140 a second for 0.45
            // seconds, shrinking as they go.
            stars.gravity = 0.0f;
            stars.lifetime = 0.45f;
            stars.startSize = 30.0f;
            stars.endSize = 6.0f;
            removeAfter(root, 0.5f);
          }};
}

// Each call makes a new CommonItems object under parent, so one call per screen is enough. The
// returned component belongs to that object, and the reference is good only while the object
// lives.
SharedEffects& addCommonItems(tw::Engine& engine, tw::GameObject& parent) {
  auto& o = engine.createObject("CommonItems", &parent);
  auto& effects = o.addComponent<SharedEffects>();
  effects.coinBurst = coinBurstTemplate();
  effects.celebration = celebrationTemplate();
  // Pooled, like the touch star below: both are brief, and their objects can be used again instead
  // of being built anew for each hit or touch.
  effects.slashEffect = tw::pooled(slashTemplate());
  effects.coin = whole(art::key::coin);
  effects.gem = whole(art::key::gem);
  effects.prompt = promptTemplate();
  effects.padlock = padlockTemplate();
  effects.tooltip = toolTipTemplate();
  effects.touchStar = tw::pooled(starBurstTemplate());
  return effects;
}

}  // namespace tk
