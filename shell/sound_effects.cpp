#include "shell/sound_effects.h"

#include <algorithm>

#include "platform/engine.h"

namespace tk {

void SoundEffects::onStarted() {
  voices.clear();
  for (const auto& c : gameObject().components())
    if (auto* channel = dynamic_cast<tw::AudioChannel*>(c.get())) voices.push_back(channel);
  while (voices.size() < voiceCount) voices.push_back(&gameObject().addComponent<tw::AudioChannel>());
  sfxTrack = voices.front();
}

// A silent voice if there is one; otherwise the one that has played longest,
// which is the nearest to its end.
tw::AudioChannel& SoundEffects::freeVoice() {
  for (auto* v : voices)
    if (!v->isPlaying()) return *v;
  return **std::max_element(voices.begin(), voices.end(), [](auto* a, auto* b) { return a->time() < b->time(); });
}

void SoundEffects::play(int newTrack) {
  if (voices.empty() || sfxClips.empty()) return;
  if (newTrack < 0 || static_cast<std::size_t>(newTrack) >= sfxClips.size()) newTrack = 0;
  if (sfxClips[static_cast<std::size_t>(newTrack)].empty()) newTrack = 0;
  tw::AudioChannel& voice = freeVoice();
  voice.stop();
  voice.clip = sfxClips[static_cast<std::size_t>(newTrack)];
  voice.pitch = engine().random().range(0.85f, 1.1f);
  voice.play();
  sfxTrack = &voice;
  ++played_;
  if (recent_.size() >= 32) recent_.erase(recent_.begin());
  recent_.push_back(newTrack);
}

void playSound(int number) {
  if (auto* sounds = SoundEffects::instance()) sounds->play(number);
}

}  // namespace tk
