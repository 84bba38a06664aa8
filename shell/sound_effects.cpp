#include "shell/sound_effects.h"

#include "platform/engine.h"

namespace tk {

void SoundEffects::onStarted() {
  sfxTrack = gameObject().getComponent<tw::AudioChannel>();
  if (!sfxTrack) sfxTrack = &gameObject().addComponent<tw::AudioChannel>();
}

void SoundEffects::play(int newTrack) {
  if (!sfxTrack || sfxClips.empty()) return;
  if (newTrack < 0 || static_cast<std::size_t>(newTrack) >= sfxClips.size()) newTrack = 0;
  const std::string& clip = sfxClips[static_cast<std::size_t>(newTrack)];
  sfxTrack->clip = clip.empty() ? sfxClips.front() : clip;
  sfxTrack->pitch = engine().random().range(0.85f, 1.1f);
  sfxTrack->play();
}

void playSound(int number) {
  if (auto* sounds = SoundEffects::instance()) sounds->play(number);
}

}  // namespace tk
