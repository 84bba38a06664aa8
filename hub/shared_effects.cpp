#include "hub/shared_effects.h"

#include "platform/present/particle_emitter.h"
#include "shell/sound_effects.h"

namespace tk {

namespace {
constexpr int kCelebrationSound = 2;

void playCelebrationSound() {
  if (SoundEffects::instance()) SoundEffects::instance()->switchTrack(kCelebrationSound);
}
// The star sits in front of whatever the finger pressed.
constexpr float kStarDepth = 12.0f;
}  // namespace

void setBurstSprite(tw::GameObject& burst, const tw::Sprite& sprite) {
  for (auto* emitter : burst.getComponentsInChildren<tw::ParticleEmitter>(true)) {
    emitter->sheet = sprite;
    emitter->frames = 1;
  }
}


tw::GameObject& SharedEffects::celebrate(tw::GameObject& spawnPoint, bool isGemReward, bool isCoinReward) {
  playCelebrationSound();
  auto& burst = engine().instantiate(coinBurst, &spawnPoint);
  // The template's own place is for the top-level form; here it bursts from the spawn point.
  burst.transform.localPosition = {};
  if (isCoinReward) setBurstSprite(burst, coin);
  if (isGemReward) setBurstSprite(burst, gem);
  return burst;
}

tw::GameObject& SharedEffects::celebrate(bool isGemReward) {
  playCelebrationSound();
  auto& burst = engine().instantiate(coinBurst);
  setBurstSprite(burst, isGemReward ? gem : coin);
  return burst;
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
