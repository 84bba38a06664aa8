#include "platform/present/audio_channel.h"

#include "platform/engine.h"

namespace tw {

void AudioChannel::play() {
  playing_ = true;
  // Asked on every free-voice search; the clip table is behind a lock.
  startedClip_ = clip;
  startedClipSeconds_ = clip.empty() ? 0.0f : engine().resources().clipSeconds(clip);
  startedAt_ = engine().clock().timeExact();
  ++plays_;
}

void AudioChannel::stop() { playing_ = false; }

float AudioChannel::time() const { return playing_ ? static_cast<float>(engine().clock().timeExact() - startedAt_) * pitch : 0.0f; }

bool AudioChannel::isPlaying() const {
  if (!playing_ || clip.empty()) return false;
  if (loop) return true;
  const float length = clip == startedClip_ ? startedClipSeconds_ : engine().resources().clipSeconds(clip);
  return length <= 0.0f || time() < length;
}

void AudioChannel::playOneShot(const std::string& clipName, float volumeScale) {
  ++oneShotTotal_;
  lastOneShot_ = clipName;
  if (oneShots_.size() >= 32) oneShots_.erase(oneShots_.begin());
  oneShots_.push_back({clipName, volumeScale});
}

}  // namespace tw
