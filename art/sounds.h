#pragma once
// The makers behind the registered clips, and their lengths known without
// synthesis.
#include "platform/resources.h"

namespace tk::art {

// Effects by number (sound_names.h); numbers outside 0..count-1 give the fallback.
// Each is made at one loudness (synth::loudnessDb over the loudest window);
// the music sits a few decibels under them.
inline constexpr float effectLoudnessDb = -16.0f;
inline constexpr float effectLoudnessWindow = 0.4f;
inline constexpr float musicLoudnessDb = -21.0f;
tw::SoundData makeEffect(int number);
float effectSeconds(int number);

// Music tracks 0..19: 0..17 dungeon loops, 18 the hub, 19 the title.
tw::SoundData makeMusic(int track);
float musicSeconds(int track);

}  // namespace tk::art
