#include "shell/sound_effects.h"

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
  const double now = engine().clock().timeExact();
  for (auto* v : voices)
    if (!v->playingAt(now, tw::AudioChannel::ClipSincePlay::unchanged)) return *v;
  // The first of the longest, each voice asked once.
  tw::AudioChannel* longest = voices.front();
  float longestTime = longest->timeAt(now);
  for (auto* v : voices)
    if (const float t = v->timeAt(now); t > longestTime) {
      longest = v;
      longestTime = t;
    }
  return *longest;
}

void SoundEffects::play(int newTrack) {
  if (voices.empty() || sfxClips.empty()) return;
  if (newTrack < 0 || static_cast<std::size_t>(newTrack) >= sfxClips.size()) newTrack = 0;
  if (sfxClips[static_cast<std::size_t>(newTrack)].empty()) newTrack = 0;
  tw::AudioChannel& voice = freeVoice();
  voice.stop();
  voice.clip = sfxClips[static_cast<std::size_t>(newTrack)];
  voice.pitch = engine().random().range(0.85f, 1.1f);
  voice.play(clipSeconds(static_cast<std::size_t>(newTrack)));
  sfxTrack = &voice;
  ++played_;
  if (recent_.size() >= 32) recent_.erase(recent_.begin());
  recent_.push_back(newTrack);
}

float SoundEffects::clipSeconds(std::size_t number) {
  const tw::Resources& resources = engine().resources();
  if (const std::uint64_t version = resources.clipVersion(); version != lengthsVersion_) {
    lengths_.clear();
    lengthsVersion_ = version;
  }
  if (lengths_.size() < sfxClips.size()) lengths_.resize(sfxClips.size());
  KnownLength& known = lengths_[number];
  const std::string& clip = sfxClips[number];
  if (known.clip != clip) known = {clip, resources.clipSeconds(clip)};
  return known.seconds;
}

void playSound(int number) {
  if (auto* sounds = SoundEffects::instance()) sounds->play(number);
}

}  // namespace tk
