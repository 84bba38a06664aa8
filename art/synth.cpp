/*
 * Renders sound by summing notes and drum hits into float samples, then shapes the mix in place
 * and turns it into 16-bit mono at a chosen loudness. Each note or hit adds to what is already
 * there, while the echo, filter, fade and offset steps rewrite only what has been added so far, so
 * they belong after the sounds they should affect. The circular flag decides what happens at the
 * ends: a loop wraps, a one-shot drops whatever falls outside. Loudness is measured on a weighted
 * copy, so measuring leaves the mix alone.
 */
#include "art/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tk::art::synth {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kDt = 1.0f / sampleRate;

// Softens the jump of a naive saw or square at its wrap (polyBLEP), which keeps
// high notes from buzzing with aliasing at this low sample rate.
float blep(float t, float dt) {
  // Just after the wrap this climbs from -1 to 0 within one sample step, and just before it from 0
  // to 1. Subtracted from the saw, it brings both sides of the jump to 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// sin(2 pi phase) for phase in [0, 1) from a corrected parabola: within 0.1%,
// several times cheaper than the library call in the inner loop.
float fastSine(float phase) {
  // Phase 0.125 gives u = 0.25 and y = 0.75, which the last line corrects to 0.7078, against a
  // true 0.7071.
  const float u = phase < 0.5f ? 2 * phase : 2 * phase - 2;  // angle / pi, in -1..1
  const float y = 4 * u * (1 - std::abs(u));
  return 0.225f * (y * std::abs(y) - y) + y;
}

float oscillator(Wave wave, float phase, float dt, float width, Random& noise) {
  switch (wave) {
    case Wave::sine: return fastSine(phase);
    case Wave::triangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::saw: return 2 * phase - 1 - blep(phase, dt);
    case Wave::square: {
      float v = phase < width ? 1.0f : -1.0f;
      v += blep(phase, dt);
      // The pulse falls at phase = width, so the phase is shifted to put that edge at 0, and the
      // correction is subtracted because the edge goes down.
      float shifted = phase - width;
      if (shifted < 0) shifted += 1;
      v -= blep(shifted, dt);
      // A pulse narrower than half sits off centre by 2w - 1; taken back out
      // here, it never adds up to an offset in the mix.
      return v - (2 * width - 1);
    }
    case Wave::noise: return noise.unit() * 2 - 1;
  }
  return 0;
}

// A second-order section, for the loudness weighting.
struct Biquad {
  float b0, b1, b2, a1, a2;
  // The filter's memory: samples must arrive in order, and each signal needs a fresh Biquad.
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  float step(float x) {
    const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The meters' two stages at this sample rate: a high shelf of +4 dB from
// about 1.7 kHz, and a high-pass at about 38 Hz.
Biquad presenceShelf() {
  // The decibels are divided by 40, not 20, because the shelf's full gain is a squared: a = 1.259
  // gives 1.585, which is +4 dB.
  const float a = std::pow(10.0f, 4.0f / 40.0f), w = kTwoPi * 1681.97f / sampleRate, cw = std::cos(w);
  const float alpha = std::sin(w) / (2 * 0.7071752f), sa = 2 * std::sqrt(a) * alpha;
  const float a0 = (a + 1) - (a - 1) * cw + sa;
  return {a * ((a + 1) + (a - 1) * cw + sa) / a0, -2 * a * ((a - 1) + (a + 1) * cw) / a0,
          a * ((a + 1) + (a - 1) * cw - sa) / a0, 2 * ((a - 1) - (a + 1) * cw) / a0, ((a + 1) - (a - 1) * cw - sa) / a0};
}

Biquad bassCut() {
  const float w = kTwoPi * 38.1355f / sampleRate, cw = std::cos(w), alpha = std::sin(w) / (2 * 0.5003270f);
  const float a0 = 1 + alpha;
  // The three feed-forward terms sum to zero, so a constant offset fades out of the measurement.
  // Dividing by a0 here spares step() that term.
  return {(1 + cw) / 2 / a0, -(1 + cw) / a0, (1 + cw) / 2 / a0, -2 * cw / a0, (1 - alpha) / a0};
}

float onePoleCoefficient(float cutoffHz) {
  // Share of the gap to the input that the filter closes per sample: about 0.25 at 1000 Hz. The
  // cap at 0.45 of the sample rate holds it to about 0.94.
  return 1.0f - std::exp(-kTwoPi * std::min(cutoffHz, sampleRate * 0.45f) / sampleRate);
}

}  // namespace

float noteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

Buffer::Buffer(float seconds, bool circular)
    : Buffer(static_cast<std::size_t>(std::lround(seconds * sampleRate)), circular) {}
Buffer::Buffer(std::size_t samples, bool circular) : samples_(samples, 0.0f), circular_(circular) {}

void Buffer::add(std::int64_t index, float value) {
  const auto n = static_cast<std::int64_t>(samples_.size());
  if (n == 0) return;
  // The remainder of a negative number is negative in C++, so n is added before the second one:
  // index -3 in 10 samples becomes 7.
  if (circular_) index = ((index % n) + n) % n;
  else if (index < 0 || index >= n) return;
  samples_[static_cast<std::size_t>(index)] += value;
}

void Buffer::note(const Instrument& ins, float start, float held, float hz, float velocity, std::uint64_t seed) {
  const auto n = static_cast<std::int64_t>(samples_.size());
  if (n == 0) return;
  Random noise(seed);
  std::int64_t index = std::lround(start * sampleRate);
  const auto count = static_cast<std::int64_t>((held + ins.env.release) * sampleRate);
  // Wrapping once here lets the loop below only test for the end. A note longer than the loop laps
  // round and adds onto itself.
  if (circular_) index = ((index % n) + n) % n;
  const float total = held + ins.env.release;
  const float detune = std::pow(2.0f, ins.detuneCents / 1200.0f);
  float phase = 0, phase2 = 0.25f, phaseSub = 0, filtered = 0;
  const bool filter = ins.cutoffHz > 0;
  const float fixedCoefficient = filter ? onePoleCoefficient(ins.cutoffHz) : 0.0f;
  const float gain = ins.gain * velocity;
  // Takes off one cycle at most, so a pitch must stay below the sample rate or the phase would run
  // away.
  auto wrap = [](float p) { return p >= 1.0f ? p - 1.0f : p; };
  for (std::int64_t i = 0; i < count; ++i, ++index) {
    if (index >= n) {
      if (!circular_) return;
      index = 0;
    }
    // A one-shot note that starts before the buffer loses its early samples. The envelope keeps
    // its timing, but the oscillators start from their initial phase at sample 0.
    if (index < 0) continue;
    const float t = static_cast<float>(i) * kDt;
    float f = hz;
    // The slide spans hold and release together: 12 semitones reach double the pitch at the very
    // end. The floor on total avoids dividing by zero.
    if (ins.slideSemitones != 0) f *= std::exp2(ins.slideSemitones * t / std::max(total, 1e-3f) / 12.0f);
    if (ins.vibratoSemitones != 0) f *= 1.0f + 0.0578f * ins.vibratoSemitones * std::sin(kTwoPi * ins.vibratoHz * t);
    const float dt = f * kDt;
    float v = oscillator(ins.wave, phase, dt, ins.pulseWidth, noise);
    phase = wrap(phase + dt);
    if (ins.detuneCents != 0) {
      // Averaging keeps the pair within the range of a single oscillator; the sub below is added
      // on top and does raise the peak.
      v = 0.5f * (v + oscillator(ins.wave, phase2, dt * detune, ins.pulseWidth, noise));
      phase2 = wrap(phase2 + dt * detune);
    }
    if (ins.sub > 0) {
      v += ins.sub * fastSine(phaseSub);
      phaseSub = wrap(phaseSub + dt * 0.5f);
    }
    if (filter) {
      // A sweep needs a new coefficient for every sample: 2000 Hz with a sweep of 0.25 passes 1000
      // Hz halfway and ends at 500 Hz.
      const float a = ins.cutoffSweep == 1
                          ? fixedCoefficient
                          : onePoleCoefficient(ins.cutoffHz * std::pow(ins.cutoffSweep, t / std::max(total, 1e-3f)));
      filtered += a * (v - filtered);
      v = filtered;
    }
    samples_[static_cast<std::size_t>(index)] += v * ins.env.level(t, held) * gain;
  }
}

void Buffer::play(const Instrument& ins, std::span<const Note> notes, float secondsPerBeat, float offset, std::uint64_t seed) {
  // Each note takes the next seed, so repeated noise notes differ while the whole sequence stays
  // repeatable. At 0.5 seconds per beat and offset 1, beat 3 starts at 2.5 seconds.
  for (const Note& n : notes)
    note(ins, offset + n.start * secondsPerBeat, n.length * secondsPerBeat, noteHz(n.midi), n.velocity, seed++);
}

void Buffer::kick(float start, float velocity) {
  const auto first = static_cast<std::int64_t>(std::lround(start * sampleRate));
  float phase = 0;
  for (int i = 0; i < sampleRate / 4; ++i) {
    const float t = static_cast<float>(i) * kDt;
    // The pitch drops from 155 Hz towards 45 Hz. Summing the phase step by step keeps the wave
    // continuous while the frequency changes.
    const float f = 45.0f + 110.0f * std::exp(-t * 30.0f);
    phase += f * kDt;
    add(first + i, std::sin(kTwoPi * phase) * std::exp(-t * 14.0f) * 0.8f * velocity);
  }
}

void Buffer::snare(float start, float velocity, std::uint64_t seed) {
  Random noise(seed);
  const auto first = static_cast<std::int64_t>(std::lround(start * sampleRate));
  float low = 0, phase = 0;
  for (int i = 0; i < sampleRate / 5; ++i) {
    const float t = static_cast<float>(i) * kDt;
    const float n = noise.unit() * 2 - 1;
    // low follows the slow part of the noise, so n - low below leaves the bright rattle. The 185
    // Hz body dies away faster than that rattle.
    low += 0.3f * (n - low);
    phase += 185.0f * kDt;
    const float body = std::sin(kTwoPi * phase) * std::exp(-t * 30.0f) * 0.5f;
    add(first + i, ((n - low) * 0.7f * std::exp(-t * 18.0f) + body) * 0.45f * velocity);
  }
}

void Buffer::hat(float start, float velocity, bool open, std::uint64_t seed) {
  Random noise(seed);
  const auto first = static_cast<std::int64_t>(std::lround(start * sampleRate));
  // Decay and length go together: an open hat is down to about 3% when its quarter second ends, a
  // closed one to under 1% after a twelfth.
  const float decay = open ? 14.0f : 60.0f;
  float low = 0;
  for (int i = 0; i < sampleRate / (open ? 4 : 12); ++i) {
    const float t = static_cast<float>(i) * kDt;
    const float n = noise.unit() * 2 - 1;
    low += 0.6f * (n - low);  // keep only the hiss above it
    add(first + i, (n - low) * std::exp(-t * decay) * 0.16f * velocity);
  }
}

void Buffer::echo(float delaySeconds, float feedback, float wet) {
  const auto delay = static_cast<std::size_t>(delaySeconds * sampleRate);
  const std::size_t n = samples_.size();
  if (delay == 0 || delay >= n) return;
  std::vector<float> tail(n, 0.0f);
  // A circular buffer is run round twice so the echo state at the start is
  // the one the end leaves behind.
  const int passes = circular_ ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass)
    for (std::size_t i = 0; i < n; ++i) {
      // An index of n means there is no earlier sample to read, so a one-shot has no echo before
      // the first delay has passed.
      const std::size_t from = i >= delay ? i - delay : (circular_ ? i + n - delay : n);
      // The tail feeds on itself and is mixed in only when complete. With feedback 0.5 and wet
      // 0.4, a click of 1 returns as 0.4, 0.2, 0.1.
      const float prev = from < n ? samples_[from] + tail[from] * feedback : 0.0f;
      tail[i] = prev;
    }
  for (std::size_t i = 0; i < n; ++i) samples_[i] += tail[i] * wet;
}

void Buffer::lowPass(float cutoffHz) {
  const float a = onePoleCoefficient(cutoffHz);
  float state = circular_ && !samples_.empty() ? samples_.back() : 0.0f;
  if (circular_)
    for (float s : samples_) state += a * (s - state);  // settle on the loop's own tail
  for (float& s : samples_) {
    state += a * (s - state);
    s = state;
  }
}

void Buffer::fadeEdges(float seconds) {
  // Capping at half the clip keeps the two ramps from overlapping. Their first gain is 0, so both
  // end samples become exactly silent.
  const auto n = std::min(samples_.size() / 2, static_cast<std::size_t>(seconds * sampleRate));
  for (std::size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(n);
    samples_[i] *= g;
    samples_[samples_.size() - 1 - i] *= g;
  }
}

void Buffer::removeOffset() {
  if (samples_.empty()) return;
  // A one-pole blocker a few hertz wide lets every audible note through.
  constexpr float keep = 0.999f;
  // A constant input shrinks by 0.1% per sample, to about a third after 1000 samples (45 ms).
  float previousIn = 0, previousOut = 0;
  for (float& s : samples_) {
    const float out = s - previousIn + keep * previousOut;
    previousIn = s;
    previousOut = out;
    s = out;
  }
  double sum = 0;
  for (float s : samples_) sum += s;
  const auto mean = static_cast<float>(sum / static_cast<double>(samples_.size()));
  // This shifts every sample, so fading the edges has to come afterwards if the ends are to stay
  // at zero.
  for (float& s : samples_) s -= mean;
}

namespace {

tw::SoundData scaled(const std::vector<float>& samples, float scale) {
  tw::SoundData out;
  out.sampleRate = sampleRate;
  out.channels = 1;
  out.samples.resize(samples.size());
  // Clamping before the conversion makes peaks over full scale flatten instead of overflowing 16
  // bits.
  for (std::size_t i = 0; i < samples.size(); ++i)
    out.samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i] * scale * 32767.0f, -32767.0f, 32767.0f)));
  return out;
}

float peakOf(const std::vector<float>& samples) {
  // The floor keeps the peak limit's division finite for a silent clip.
  float loudest = 1e-6f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  return loudest;
}

}  // namespace

tw::SoundData Buffer::toSoundAtLoudness(float targetDb, float windowSeconds, float peakLimit) const {
  const float now = loudnessDb(samples_, windowSeconds);
  float scale = std::pow(10.0f, (targetDb - now) / 20.0f);
  // The smaller scale wins. Going from -22 to -16 dB asks for about 2.0, but a peak of 0.6 allows
  // only 1.62, so that clip ends near -17.8 dB.
  scale = std::min(scale, peakLimit / peakOf(samples_));
  return scaled(samples_, scale);
}

float loudnessDb(std::span<const float> samples, float windowSeconds) {
  // Matches the 1e-12 floor below, so empty and silent clips both read -120. It also guards the
  // clamp, whose upper bound must not fall below 1.
  if (samples.empty()) return -120.0f;
  std::vector<float> weighted(samples.size());
  Biquad shelf = presenceShelf(), cut = bassCut();
  for (std::size_t i = 0; i < samples.size(); ++i) weighted[i] = cut.step(shelf.step(samples[i]));
  const std::size_t window = std::clamp<std::size_t>(static_cast<std::size_t>(windowSeconds * sampleRate), 1, weighted.size());
  // Windows overlap by three quarters, so a short loud passage is not split evenly between two
  // neighbours and underrated.
  const std::size_t hop = std::max<std::size_t>(1, window / 4);
  double best = 0;
  for (std::size_t start = 0; start + window <= weighted.size(); start += hop) {
    double sum = 0;
    for (std::size_t i = start; i < start + window; ++i) sum += static_cast<double>(weighted[i]) * weighted[i];
    best = std::max(best, sum / static_cast<double>(window));
  }
  return 10.0f * static_cast<float>(std::log10(std::max(best, 1e-12)));
}

float loudnessDb(const tw::SoundData& sound, float windowSeconds) {
  std::vector<float> samples(sound.samples.size());
  // Divides by the same 32767 that scaled() multiplies by, so a finished clip measures on the same
  // scale as its buffer.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(sound.samples[i]) / 32767.0f;
  return loudnessDb(samples, windowSeconds);
}

}  // namespace tk::art::synth
