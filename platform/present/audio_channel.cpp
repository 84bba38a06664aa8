/*
 * Fetches the frame clock's time and the clip table's lengths and hands them to the header's
 * inline calls, which do the timing sums.
 */
#include "platform/present/audio_channel.h"

#include "platform/engine.h"

namespace tw {

// The length is kept for every free-voice search; the clip table is behind a lock.
void AudioChannel::play() { play(clip.empty() ? 0.0f : engine().resources().clipSeconds(clip)); }

void AudioChannel::play(float clipSeconds) { playAt(engine().clock().timeExact(), clipSeconds); }

// One-shots already queued stay for the backend to take.
void AudioChannel::stop() {
  playing_ = false;
  reportStartOrStop();
}

float AudioChannel::time() const { return playing_ ? timeAt(engine().clock().timeExact()) : 0.0f; }

bool AudioChannel::isPlaying() const { return playing_ && playingAt(engine().clock().timeExact()); }

float AudioChannel::clipSecondsNow() const { return engine().resources().clipSeconds(clip); }

void AudioChannel::playOneShot(const std::string& clipName, float volumeScale) {
  ++oneShotTotal_;
  lastOneShot_ = clipName;
  // With no one taking them, a 33rd one-shot pushes out the oldest, so the queue stays at 32 while
  // oneShotCount() reads 33.
  if (oneShots_.size() >= 32) oneShots_.erase(oneShots_.begin());
  oneShots_.push_back({clipName, volumeScale});
}

}  // namespace tw
