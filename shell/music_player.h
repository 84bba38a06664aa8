#pragma once
// Plays one music track at a time, switching with a hard cut or a fade out and
// in. Kept across scenes; a copy a later scene brings removes itself.
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/shared_instance.h"
#include "platform/present/audio_channel.h"
#include "platform/sequence.h"

namespace tk {

// A hard cut plays the new track at once; a fade goes down, switches and comes back up.
enum class TrackChange { hardCut, fade };

class MusicPlayer : public tw::Shared<MusicPlayer, tw::Sharing::keptFirst> {
 public:
  std::vector<std::string> musicTracks;  // clip names by track number
  int currentTrack = -1;                 // none yet, so the first request of any track plays
  tw::AudioChannel* audioPlayer = nullptr;
  float vol = 1.0f;  // what fades come back up to

  void switchTrack(int newTrack, TrackChange how);
  void playRandomTrack(TrackChange how = TrackChange::fade);
  void setVolume(float newVol);

  static constexpr float fadeStep = 0.02f;
  static constexpr float fadeInterval = 0.08f;

 protected:
  void onStarted() override;

 private:
  tw::Sequence fadeTo(int track);
  void playNow(int track);

  std::uint64_t fade_ = 0;  // the fade under way, if any
};

}  // namespace tk
