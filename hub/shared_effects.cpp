#include "hub/shared_effects.h"

#include "platform/log.h"
#include "platform/present/particle_emitter.h"
#include "shell/sound_effects.h"
#include "story/prompt.h"

namespace tk {

namespace {
constexpr int kCelebrationSound = 2;

// The star sits in front of whatever the finger pressed.
constexpr float kStarDepth = 12.0f;
}  // namespace

void setBurstSprite(tw::GameObject& burst, const tw::Sprite& sprite) {
  for (auto* emitter : burst.getComponentsInChildren<tw::ParticleEmitter>(true)) {
    emitter->sheet = sprite;
    emitter->frames = 1;
  }
}


tw::GameObject& SharedEffects::celebrate(tw::GameObject& spawnPoint, BurstLook look) {
  playSound(kCelebrationSound);
  auto& burst = engine().instantiate(coinBurst, &spawnPoint);
  // The template's own place is for the top-level form; here it bursts from the spawn point.
  burst.transform.localPosition = {};
  if (look == BurstLook::coins) setBurstSprite(burst, coin);
  if (look == BurstLook::gems) setBurstSprite(burst, gem);
  return burst;
}

tw::GameObject& SharedEffects::celebrate(BurstLook look) {
  playSound(kCelebrationSound);
  auto& burst = engine().instantiate(coinBurst);
  setBurstSprite(burst, look == BurstLook::gems ? gem : coin);
  return burst;
}

Prompt* SharedEffects::openPrompt() {
  if (!prompt) return nullptr;
  auto& question = engine().instantiate(prompt);
  auto* asked = question.getComponentInChildren<Prompt>(true);
  if (!asked) {
    tw::log::error("The shared prompt template holds no Prompt.");
    engine().destroy(question);
  }
  return asked;
}

void SharedEffects::spawnStar(tw::Vec2 screen) {
  const tw::Vec2 at = engine().screenToScene(screen);
  starTouch = &engine().instantiate(touchStar, tw::Vec3{at.x, at.y, kStarDepth});
}

// One star at a time: the next appears only once the last has removed itself.
void SharedEffects::onUpdate() {
  if (!touchStar) return;
  const auto& input = engine().input();
  if (input.touchCount() == 1 && !starTouch) spawnStar(input.touch(0).position);
  if (input.primaryUp() && !starTouch) spawnStar(input.pointerPosition());
}

}  // namespace tk
