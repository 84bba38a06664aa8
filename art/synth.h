#pragma once
// A small synthesiser for the game's sound: oscillators, envelopes, a one-pole
// filter, noise, drum hits, an echo, and a sequencer that plays notes into a
// buffer. A buffer may be circular: then anything that rings past the end
// wraps to the start, which is how music loops without a click.
#include "art/random.h"
#include "platform/resources.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tk::art::synth {

inline constexpr int sampleRate = 22050;

// Frequency of a MIDI note number (69 is A above middle C, 440 Hz).
float noteHz(float midi);

enum class Wave { sine, triangle, square, saw, noise };

struct Envelope {
  float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.1f;  // seconds, level
  // Level `t` seconds after the note began, for a note held `held` seconds.
  float level(float t, float held) const {
    auto sustained = [&](float at) {
      if (at < attack) return attack > 0 ? at / attack : 1.0f;
      const float d = at - attack;
      return d < decay ? 1.0f - (1.0f - sustain) * d / decay : sustain;
    };
    if (t < held) return sustained(t);
    const float r = t - held;
    return r < release ? sustained(held) * (1.0f - r / release) : 0.0f;
  }
};

struct Instrument {
  Wave wave = Wave::sine;
  Envelope env;
  float gain = 0.3f;
  float pulseWidth = 0.5f;      // square waves only
  float cutoffHz = 0;           // low-pass cutoff; 0 leaves the tone open
  float detuneCents = 0;        // a second oscillator this far above, for width
  float vibratoHz = 0, vibratoSemitones = 0;
  float slideSemitones = 0;     // pitch moves this far over the note (sweeps, zaps)
  float cutoffSweep = 1;        // cutoff multiplied by this over the note
  float sub = 0;                // mix of a sine one octave below
};

struct Note {
  float start = 0;   // in beats (or seconds when the beat is one second)
  float length = 1;  // held for this long, in beats
  float midi = 60;
  float velocity = 1;
};

class Buffer {
 public:
  Buffer(float seconds, bool circular);
  explicit Buffer(std::size_t samples, bool circular);
  std::size_t size() const { return samples_.size(); }
  float seconds() const { return static_cast<float>(samples_.size()) / sampleRate; }
  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }

  // One note at `start` seconds, held `held` seconds, then its release.
  void note(const Instrument& ins, float start, float held, float hz, float velocity = 1, std::uint64_t seed = 1);
  // A sequence of notes, timed in beats of `secondsPerBeat`, starting at `offset` seconds.
  void play(const Instrument& ins, std::span<const Note> notes, float secondsPerBeat, float offset = 0, std::uint64_t seed = 1);

  // Drum hits.
  void kick(float start, float velocity = 1);
  void snare(float start, float velocity = 1, std::uint64_t seed = 7);
  void hat(float start, float velocity = 1, bool open = false, std::uint64_t seed = 9);

  // A feedback echo; on a circular buffer the echoes of the end land on the start.
  void echo(float delaySeconds, float feedback, float wet);
  void lowPass(float cutoffHz);
  // Fades the very start and end to silence (one-shot effects only).
  void fadeEdges(float seconds);
  // Takes out any constant offset: a blocker for the slowest drift, then the
  // clip's own mean. An offset makes a speaker thump where a clip starts and
  // stops, and eats headroom that the sound itself should have.
  void removeOffset();
  // Scaled so its loudness (loudnessDb below) is `targetDb`, as 16-bit mono;
  // a clip whose peak would pass `peakLimit` is kept at that peak instead.
  tw::SoundData toSoundAtLoudness(float targetDb, float windowSeconds, float peakLimit = 0.97f) const;

 private:
  void add(std::int64_t index, float value);
  std::vector<float> samples_;
  bool circular_;
};

// How loud a clip sounds, in decibels of full scale: the mean square of the
// loudest `windowSeconds` (the whole clip when it is shorter), weighted the
// way ears weigh it: deep bass counts less, the presence range a little more
// (the two-stage weighting of broadcast loudness meters). Peaks alone say
// little: a bell's peak is far above its body, a buzz's is not.
float loudnessDb(std::span<const float> samples, float windowSeconds);
float loudnessDb(const tw::SoundData& sound, float windowSeconds);

}  // namespace tk::art::synth
