#pragma once
// The game's sounds straight on OpenAL: a clip is one buffer on the sound
// device, a voice one source that plays it. SFML's sound classes kept a
// second copy of every clip's samples beside the device's (2 MB for the
// game's clips), which nothing ever read again.
#include <cstdint>

#include "platform/resources.h"

namespace tw::sfml {

// The samples of one clip, handed to the sound device, which keeps them.
class SoundClip {
 public:
  // An empty clip when the samples cannot be played (none, or no device).
  explicit SoundClip(const SoundData& data);
  ~SoundClip();
  SoundClip(const SoundClip&) = delete;
  SoundClip& operator=(const SoundClip&) = delete;

  bool empty() const { return buffer_ == 0; }
  float seconds() const { return seconds_; }
  unsigned id() const { return buffer_; }

 private:
  unsigned buffer_ = 0;
  float seconds_ = 0.0f;
};

// One sound playing at a time. A clip must outlive every voice it was given to.
class SoundVoice {
 public:
  SoundVoice();
  ~SoundVoice();
  SoundVoice(const SoundVoice&) = delete;
  SoundVoice& operator=(const SoundVoice&) = delete;

  void setClip(const SoundClip& clip);  // stops what was playing
  void clearClip();                     // stops, and lets go of the clip
  void play();
  void stop();
  bool stopped() const;  // never started, ended, or stopped
  // In percent: 0 is silent, 100 as recorded.
  void setVolume(float percent);
  void setPitch(float pitch);
  void setLoop(bool loop);
  float offsetSeconds() const;
  void setOffsetSeconds(float seconds);

 private:
  unsigned source_ = 0;
};

}  // namespace tw::sfml
