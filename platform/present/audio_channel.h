#pragma once
// An audio channel: a clip, play, stop, volume and pitch. The window backend
// plays what it holds; without a window it keeps time by the frame clock so
// the game can ask whether a clip is still playing.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/object.h"
#include "platform/present/short_name.h"

namespace tw {

struct OneShot {
  std::string clip;
  float volume;
};

class AudioChannel : public Component {
 public:
  std::string clip;  // a registered clip name ("music/3"); empty: silence
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool playOnStart = false;
  bool mute = false;

  void play();
  // As play(), for a caller that already knows the clip's length in seconds.
  void play(float clipSeconds);
  // The same for a caller that has read the frame clock's time `now` too (a
  // sound player starting a voice on every merge): no call is made.
  void playAt(double now, float clipSeconds) {
    playing_ = true;
    copyName(startedClip_, clip);
    startedClipSeconds_ = clip.empty() ? 0.0f : clipSeconds;
    startedAt_ = now;
    ++plays_;
    reportStartOrStop();
  }
  void stop();
  bool isPlaying() const;
  float time() const;  // seconds into the clip
  // Where playingAt finds the clip's length: anyone may have set another clip
  // since play(), so the names are compared; or the caller owns the channel
  // and never changes a playing one, so the length play() kept holds.
  enum class ClipSincePlay { mayHaveChanged, unchanged };
  // The same at frame-clock time `now`, for a caller asking many channels at once.
  // Inline: a search for a free voice asks every voice on every sound.
  bool playingAt(double now, ClipSincePlay clipSincePlay = ClipSincePlay::mayHaveChanged) const {
    if (!playing_ || clip.empty()) return false;
    if (loop) return true;
    const float length = clipSincePlay == ClipSincePlay::unchanged || clip == startedClip_ ? startedClipSeconds_ : clipSecondsNow();
    return length <= 0.0f || timeAt(now) < length;
  }
  float timeAt(double now) const { return playing_ ? static_cast<float>(now - startedAt_) * pitch : 0.0f; }
  // Plays a clip over whatever the channel plays, once.
  void playOneShot(const std::string& clipName, float volumeScale = 1.0f);

  // A keeper of what it found out about this channel (a search for a free
  // voice that asks again only what may have changed) is told of every start
  // and stop: they set bit `bit` of the word it shares with the channel.
  void reportStartsAndStops(std::shared_ptr<std::uint32_t> word, std::uint32_t bit) {
    reportTo_ = std::move(word);
    reportBit_ = bit;
  }

  std::uint64_t playCount() const { return plays_; }  // changes on every play()
  std::uint64_t oneShotCount() const { return oneShotTotal_; }
  // One-shots not yet taken by the backend (at most the last 32).
  std::vector<OneShot> takeOneShots() { return std::exchange(oneShots_, {}); }
  const std::string& lastOneShot() const { return lastOneShot_; }

 protected:
  void onStarted() override {
    if (playOnStart) play();
  }

 private:
  float clipSecondsNow() const;  // the length of `clip` in the clip table
  void reportStartOrStop() {
    if (reportTo_) *reportTo_ |= reportBit_;
  }
  std::shared_ptr<std::uint32_t> reportTo_;
  std::uint32_t reportBit_ = 0;
  bool playing_ = false;
  double startedAt_ = 0.0;
  std::string startedClip_;  // the clip play() started, and its length then
  float startedClipSeconds_ = 0.0f;
  std::uint64_t plays_ = 0;
  std::uint64_t oneShotTotal_ = 0;
  std::vector<OneShot> oneShots_;
  std::string lastOneShot_;
};

}  // namespace tw
