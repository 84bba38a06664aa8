#pragma once
// Plays the game's sound effects by number on one channel: a new sound cuts
// the one playing. Kept across scenes; a copy a later scene brings removes itself.
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/shared_instance.h"
#include "platform/present/audio_channel.h"

namespace tk {

class SoundEffects : public tw::Shared<SoundEffects, tw::Sharing::keptFirst> {
 public:
  tw::AudioChannel* sfxTrack = nullptr;
  std::vector<std::string> sfxClips;  // clip names by sound number; empty: no clip

  // Numbers out of range and missing clips play sound 0, so a mistake is heard, not silent.
  void play(int number);

 protected:
  void onStarted() override;
};

// Plays sound `number` on the shared sound player; nothing without one.
void playSound(int number);

}  // namespace tk
