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
// which is the nearest to its end. One pass asks each voice once: the first
// silent one ends it, and until then the first of the longest is kept.
tw::AudioChannel& SoundEffects::freeVoice() {
  const double now = engine().clock().timeExact();
  tw::AudioChannel* longest = nullptr;
  float longestTime = 0.0f;
  for (auto* v : voices) {
    if (!v->playingAt(now, tw::AudioChannel::ClipSincePlay::unchanged)) return *v;
    if (const float t = v->timeAt(now); !longest || t > longestTime) {
      longest = v;
      longestTime = t;
    }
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
  remember(newTrack);
}

void SoundEffects::remember(int sound) {
  if (recentStart_ + recentCount_ == recent_.size()) {
    std::copy_n(recent_.begin() + static_cast<std::ptrdiff_t>(recentStart_ + 1), recentCount_ - 1, recent_.begin());
    recentStart_ = 0;
    --recentCount_;
  } else if (recentCount_ == recentKept) {
    ++recentStart_;
    --recentCount_;
  }
  recent_[recentStart_ + recentCount_++] = sound;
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
