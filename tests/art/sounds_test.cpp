#include "art/register_sounds.h"
#include "art/sound_names.h"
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
