#include "art/register_sounds.h"
#include "art/sound_names.h"
#include "art/sounds.h"
#include "art/synth.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace {

namespace sound = tk::art::sound;

tw::Resources& clips() {
  static tw::Resources* res = [] {
    auto* r = new tw::Resources;
    tk::art::registerSounds(*r);
    return r;
  }();
  return *res;
}

TEST(Sounds, EverySoundNumberTheGamePlaysHasAClip) {
  for (int n : sound::playedByRule) EXPECT_TRUE(clips().hasClip(sound::sfxName(n))) << n;
  int effects = 0;
  for (const auto& name : clips().clipNames()) effects += name.starts_with("sfx/");
  EXPECT_GE(effects, 15);
}

TEST(Sounds, EffectsAreAudibleShortAndAsLongAsRegistered) {
  for (int n = 0; n < sound::sfx::count; ++n) {
    const std::string name = sound::sfxName(n);
    SCOPED_TRACE(name);
    const tw::SoundData& s = clips().sound(name);
    EXPECT_EQ(s.channels, 1);
    EXPECT_NEAR(s.seconds(), clips().clipSeconds(name), 1e-4);
    EXPECT_LT(s.seconds(), 3.0f);
    const auto loudest = std::max_element(s.samples.begin(), s.samples.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(*loudest), 8000);
    // One-shots start and end at rest, so cutting them off never clicks.
    EXPECT_LT(std::abs(s.samples.front()), 200);
    EXPECT_LT(std::abs(s.samples.back()), 200);
  }
}

double meanOf(const tw::SoundData& s) {
  double sum = 0;
  for (auto v : s.samples) sum += v;
  return sum / static_cast<double>(s.samples.size()) / 32767.0;
}

// Matched by peak, a buzz played far louder than a bell, and pulse waves sat
// off centre, so several clips thumped where they started and stopped.
TEST(Sounds, EffectsShareOneLoudnessCarryNoOffsetAndKeepHeadroom) {
  for (int n = 0; n < sound::sfx::count; ++n) {
    const std::string name = sound::sfxName(n);
    SCOPED_TRACE(name);
    const tw::SoundData& s = clips().sound(name);
    const auto loudest = std::max_element(s.samples.begin(), s.samples.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); });
    EXPECT_LT(std::abs(*loudest), 32000) << "no clipping";
    const float loudness = tk::art::synth::loudnessDb(s, tk::art::effectLoudnessWindow);
    // A deep sound reaches the peak before the loudness: it may stay a little quieter.
    if (std::abs(*loudest) < 31000)
      EXPECT_NEAR(loudness, tk::art::effectLoudnessDb, 0.5);
    else
      EXPECT_NEAR(loudness, tk::art::effectLoudnessDb - 1.5, 1.5);
    EXPECT_LT(std::abs(meanOf(s)), 0.001) << "an offset of more than a thousandth of full scale";
  }
}

// A plain 1 kHz tone at half scale measures where a meter reads it, about
// 3 dB under its peak level with the presence lift; a 30 Hz rumble of the same
// level counts for far less, as it does to the ear.
TEST(Sounds, LoudnessWeighsTheBassDownAndTheWindowFindsTheLoudPart) {
  auto tone = [](float hz, float seconds, float level) {
    std::vector<float> v(static_cast<std::size_t>(seconds * tk::art::synth::sampleRate));
    for (std::size_t i = 0; i < v.size(); ++i)
      v[i] = level * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / tk::art::synth::sampleRate);
    return v;
  };
  const auto mid = tone(1000, 1.0f, 0.5f);
  EXPECT_NEAR(tk::art::synth::loudnessDb(mid, 0.4f), 20 * std::log10(0.5f / std::sqrt(2.0f)), 1.0);
  EXPECT_LT(tk::art::synth::loudnessDb(tone(30, 1.0f, 0.5f), 0.4f), tk::art::synth::loudnessDb(mid, 0.4f) - 6);
  // Half a second of silence before the tone changes nothing: the loudest window counts.
  std::vector<float> late(tk::art::synth::sampleRate / 2, 0.0f);
  late.insert(late.end(), mid.begin(), mid.end());
  EXPECT_NEAR(tk::art::synth::loudnessDb(late, 0.4f), tk::art::synth::loudnessDb(mid, 0.4f), 0.2);
}

TEST(Sounds, MusicTracksAreDistinctLoopsOfTwentyToFortySeconds) {
  {
    // Made from several threads at once, as the window backend does.
    std::vector<std::thread> makers;
    for (int t = 0; t < sound::musicTracks; ++t) makers.emplace_back([t] { clips().sound(sound::musicName(t)); });
    for (auto& m : makers) m.join();
  }
  std::vector<std::vector<std::int16_t>> seen;
  for (int t = 0; t < sound::musicTracks; ++t) {
    const std::string name = sound::musicName(t);
    SCOPED_TRACE(name);
    const tw::SoundData& s = clips().sound(name);
    EXPECT_NEAR(s.seconds(), clips().clipSeconds(name), 1e-4);
    EXPECT_GE(s.seconds(), 20.0f);
    EXPECT_LE(s.seconds(), 40.0f);
    EXPECT_TRUE(s.sampleRate == 22050 || s.sampleRate == 44100);
    // The seam: from the last sample back to the first is no bigger a step
    // than the music takes anywhere inside the loop.
    std::vector<int> steps;
    for (std::size_t i = 1; i < s.samples.size(); ++i) steps.push_back(std::abs(s.samples[i] - s.samples[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const int usualLargeStep = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s.samples.back() - s.samples.front()), usualLargeStep);
    for (const auto& other : seen) EXPECT_NE(other, s.samples);
    seen.push_back(s.samples);
    // One loudness for every room, under the effects.
    EXPECT_NEAR(tk::art::synth::loudnessDb(s, s.seconds()), tk::art::musicLoudnessDb, 0.5);
    EXPECT_LT(tk::art::musicLoudnessDb, tk::art::effectLoudnessDb);
  }
}

TEST(Sounds, SynthesisGivesTheSameSamplesEveryTime) {
  tw::Resources fresh;
  tk::art::registerSounds(fresh);
  for (const std::string& name : {sound::sfxName(sound::sfx::hit), sound::sfxName(sound::sfx::swipe), sound::musicName(3),
                                 sound::musicName(sound::titleTheme)})
    EXPECT_EQ(fresh.sound(name).samples, clips().sound(name).samples) << name;
}

}  // namespace
