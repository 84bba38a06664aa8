#pragma once
// Plays the game's sound effects by number on a small pool of voices, so the
// sounds of one moment (a merge's thump and its chime, a hit and the coins it
// pays) play together instead of cutting each other off. Kept across scenes;
// a copy a later scene brings removes itself.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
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
  // own: only it changes their clip, pitch or looping, so it never has to
  // check a voice's clip against the one it started. Anyone may stop one.
  const std::vector<tw::AudioChannel*>& voices() const { return voices_; }
  tw::AudioChannel* sfxTrack = nullptr;   // the voice the last sound started on
  std::vector<std::string> sfxClips;      // clip names by sound number; empty: no clip

  // Numbers out of range and missing clips play sound 0, so a mistake is heard, not silent.
  void play(int number);
  // Two sounds of one moment (a merge's thump and its chime), first then
  // second, as two calls of play would start them.
  void play(int first, int second);

  // The sounds started lately, by the number of the clip that played, oldest
  // first (the last 32), and how many were ever started.
  std::span<const int> recentSounds() const { return {recent_.data() + recentStart_, recentCount_}; }
  std::uint64_t soundsPlayed() const { return played_; }

 protected:
  void onStarted() override;

 private:
  // play() once the player has voices and clips.
  void start(int number, tw::Engine& e);
  // The voice the next sound takes at clock time `now`.
  std::size_t freeVoice(double now);
  std::size_t freeVoiceAmongMany(double now);  // freeVoice past voicesKeptInMask voices
  // Asks every voice whether it plays at `now`, and how long it has played.
  void askVoices(double now);
  void findLongest();
  // Puts in what the player's own start of `voice` changed.
  void putIn(std::size_t voice, bool plays, float played);
  // The length of sound `number`'s clip, looked up in the clip table only
  // when the clip's name or the table has changed since last time.
  float clipSeconds(std::size_t number, tw::Engine& e);
  float lookUpLength(std::size_t number);  // clipSeconds when the length kept will not do

  std::vector<tw::AudioChannel*> voices_;
  // What the voices were found to be at clock time searchedAt_: bit i of
  // busy_ says voice i plays, and playedFor_[i] how long it has. The sounds of
  // one moment (every merge of an instant move) ask it, not the voices: it
  // holds while the clock stands still and no voice has been started or
  // stopped since, which the voices report in the word they share with it
  // (the player's own starts set it too, and the player takes its bit back
  // once it has put what it started in). longest_ is the first of the voices
  // that have played longest. Up to 32 voices; more are asked afresh on every
  // sound.
  static constexpr std::size_t voicesKeptInMask = 32;
  double searchedAt_ = std::numeric_limits<double>::quiet_NaN();  // never: no time equals it
  std::uint32_t busy_ = 0;
  std::uint32_t allVoices_ = 0;  // a bit for each voice kept in busy_
  std::vector<float> playedFor_;
  std::size_t longest_ = 0;
  std::shared_ptr<std::uint32_t> voiceChanges_ = std::make_shared<std::uint32_t>(0);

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
