/*
 * Starts numbered sounds on a pool of audio channels that onStarted collects, so play does nothing
 * before then. Each start takes a silent voice or, with none left, the one that has played
 * longest, gives it the clip at a random pitch and records the number. With up to 32 voices, what
 * they are doing is kept between sounds and asked again only when the clock has moved or a voice
 * has reported a change.
 */
#include "shell/sound_effects.h"

#include <algorithm>
#include <bit>

#include "platform/engine.h"
#include "platform/present/short_name.h"

namespace tk {

void SoundEffects::onStarted() {
  voices_.clear();
  for (const auto& c : gameObject().components())
    if (auto* channel = dynamic_cast<tw::AudioChannel*>(c.get())) voices_.push_back(channel);
  while (voices_.size() < voiceCount) voices_.push_back(&gameObject().addComponent<tw::AudioChannel>());
  sfxTrack = voices_.front();
  playedFor_.assign(voices_.size(), 0.0f);
  // One bit for each voice: six voices give (1 << 6) - 1 = 63. Thirty-two take the other branch,
  // because shifting a 32-bit value by 32 is undefined.
  allVoices_ = voices_.size() >= voicesKeptInMask ? ~0u : (1u << voices_.size()) - 1u;
  if (voices_.size() <= voicesKeptInMask)
    for (std::size_t i = 0; i < voices_.size(); ++i) voices_[i]->reportStartsAndStops(voiceChanges_, 1u << i);
}

void SoundEffects::askVoices(double now) {
  busy_ = 0;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    const tw::AudioChannel& v = *voices_[i];
    // Voices past the thirty-second get no bit in busy_, but their times are still taken, since
    // freeVoiceAmongMany needs longest_ to cover the whole pool.
    if (v.playingAt(now, tw::AudioChannel::ClipSincePlay::unchanged) && i < voicesKeptInMask) busy_ |= 1u << i;
    playedFor_[i] = v.timeAt(now);
  }
  findLongest();
  searchedAt_ = now;
  *voiceChanges_ = 0;
}

void SoundEffects::findLongest() {
  longest_ = 0;
  for (std::size_t i = 1; i < playedFor_.size(); ++i)
    if (playedFor_[i] > playedFor_[longest_]) longest_ = i;
}

// A silent voice if there is one; otherwise the one that has played longest,
// which is the nearest to its end (the first of them, if several have).
// Every sound asks, so the common case is inline in play().
[[gnu::always_inline]] inline std::size_t SoundEffects::freeVoice(double now) {
  if (voices_.size() > voicesKeptInMask) return freeVoiceAmongMany(now);
  if (now != searchedAt_ || *voiceChanges_ != 0) askVoices(now);
  // With six voices and busy_ at 3, silent is 63 & ~3 = 60, whose lowest set bit is bit 2, so
  // voice 2 is taken.
  if (const std::uint32_t silent = allVoices_ & ~busy_; silent != 0) return static_cast<std::size_t>(std::countr_zero(silent));
  return longest_;
}

std::size_t SoundEffects::freeVoiceAmongMany(double now) {
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (!voices_[i]->playingAt(now, tw::AudioChannel::ClipSincePlay::unchanged)) return i;
  askVoices(now);
  return longest_;
}

// What the player knew still holds for every other voice; the one it started
// has played `played` now, which makes it the first of the longest, or may
// leave another the longest when it was.
[[gnu::always_inline]] inline void SoundEffects::putIn(std::size_t voice, bool plays, float played) {
  if (voice < voicesKeptInMask) {
    *voiceChanges_ &= ~(1u << voice);
    busy_ = plays ? busy_ | 1u << voice : busy_ & ~(1u << voice);
  }
  const float before = playedFor_[voice];
  playedFor_[voice] = played;
  if (voice == longest_) {
    // A full search is needed only when the longest voice's time drops; if it grew or stayed, that
    // voice is still the first of the longest.
    if (played < before) findLongest();
  } else if (played > playedFor_[longest_] || (played == playedFor_[longest_] && voice < longest_)) {
    longest_ = voice;
  }
}

[[gnu::always_inline]] inline float SoundEffects::clipSeconds(std::size_t number, tw::Engine& e) {
  if (number < lengths_.size() && e.resources().clipVersion() == lengthsVersion_)
    if (const KnownLength& known = lengths_[number]; tw::sameName(known.clip, sfxClips[number])) return known.seconds;
  return lookUpLength(number);
}

[[gnu::always_inline]] inline void SoundEffects::start(int newTrack, tw::Engine& e) {
  if (newTrack < 0 || static_cast<std::size_t>(newTrack) >= sfxClips.size()) newTrack = 0;
  if (sfxClips[static_cast<std::size_t>(newTrack)].empty()) newTrack = 0;
  const double now = e.clock().timeExact();
  const std::size_t chosen = freeVoice(now);
  // Its start plays the clip from the beginning over whatever it played.
  tw::AudioChannel& voice = *voices_[chosen];
  tw::copyName(voice.clip, sfxClips[static_cast<std::size_t>(newTrack)]);
  voice.pitch = e.random().range(0.85f, 1.1f);
  voice.playAt(now, clipSeconds(static_cast<std::size_t>(newTrack), e));
  // Must follow playAt, whose report would otherwise leave the voice's bit set and make the next
  // sound ask the whole pool again.
  putIn(chosen, voice.playingAt(now, tw::AudioChannel::ClipSincePlay::unchanged), voice.timeAt(now));
  sfxTrack = &voice;
  ++played_;
  remember(newTrack);
}

void SoundEffects::play(int number) {
  if (voices_.empty() || sfxClips.empty()) return;
  start(number, engine());
}

void SoundEffects::play(int first, int second) {
  if (voices_.empty() || sfxClips.empty()) return;
  tw::Engine& e = engine();
  start(first, e);
  start(second, e);
}

void SoundEffects::remember(int sound) {
  // The buffer holds 64 and the run at most 32, so the 65th sound is the first to find no room:
  // the newest 31 move to the front and the new one lands at index 31.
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

float SoundEffects::lookUpLength(std::size_t number) {
  const tw::Resources& resources = engine().resources();
  if (const std::uint64_t version = resources.clipVersion(); version != lengthsVersion_) {
    lengths_.clear();
    lengthsVersion_ = version;
  }
  if (lengths_.size() < sfxClips.size()) lengths_.resize(sfxClips.size());
  KnownLength& known = lengths_[number];
  const std::string& clip = sfxClips[number];
  // A fresh entry has an empty name, so the first request for a named clip looks its length up.
  if (known.clip != clip) known = {clip, resources.clipSeconds(clip)};
  return known.seconds;
}

void playSound(int number) {
  if (auto* sounds = SoundEffects::instance()) sounds->play(number);
}

}  // namespace tk
