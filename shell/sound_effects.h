#pragma once
// Plays the game's sound effects by number on a small pool of voices, so the
// sounds of one moment (a merge's thump and its chime, a hit and the coins it
// pays) play together instead of cutting each other off. Kept across scenes;
// a copy a later scene brings removes itself.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/shared_instance.h"
#include "platform/present/audio_channel.h"

namespace tk {

class SoundEffects : public tw::Shared<SoundEffects, tw::Sharing::keptFirst> {
 public:
  // Enough for the busiest moment (a merge, the hit it deals, a defeat's fall
  // and the gems of a level-up); past that the oldest sound gives way.
  static constexpr std::size_t voiceCount = 6;

  // The channels of this object, made up to voiceCount. They are the player's
  // own: only it starts them or changes their clip, so it never has to check
  // a voice's clip against the one it started.
  std::vector<tw::AudioChannel*> voices;
  tw::AudioChannel* sfxTrack = nullptr;   // the voice the last sound started on
  std::vector<std::string> sfxClips;      // clip names by sound number; empty: no clip

  // Numbers out of range and missing clips play sound 0, so a mistake is heard, not silent.
  void play(int number);

  // The sounds started lately, by the number of the clip that played, oldest
  // first (the last 32), and how many were ever started.
  std::span<const int> recentSounds() const { return {recent_.data() + recentStart_, recentCount_}; }
  std::uint64_t soundsPlayed() const { return played_; }

 protected:
  void onStarted() override;

 private:
  tw::AudioChannel& freeVoice();
  // The length of sound `number`'s clip, looked up in the clip table only
  // when the clip's name or the table has changed since last time.
  float clipSeconds(std::size_t number);

  struct KnownLength {
    std::string clip;
    float seconds = 0.0f;
  };
  std::vector<KnownLength> lengths_;  // by sound number
  std::uint64_t lengthsVersion_ = 0;  // the clip table's version they were looked up in
  // The recent sounds sit in a run that only grows at its end; once the run
  // reaches the end of the buffer, its last entries move to the front, so a
  // sound costs one store and the move comes once every recentKept sounds.
  static constexpr std::size_t recentKept = 32;
  std::array<int, 2 * recentKept> recent_{};
  std::size_t recentStart_ = 0;
  std::size_t recentCount_ = 0;
  void remember(int sound);
  std::uint64_t played_ = 0;
};

// Plays sound `number` on the shared sound player; nothing without one.
void playSound(int number);

}  // namespace tk
