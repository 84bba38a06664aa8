/*
 * Checks how clips and voices behave with and without an open sound device. Each test builds
 * constant-valued samples with tone(), turns them into a clip and, for playback, hands that to a
 * voice. The device must be opened before the clip is made, since the same tone yields an empty
 * clip without one.
 */
#include "platform/sfml/sound_voice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/sfml/sound_device.h"

namespace {

using tw::SoundData;
using tw::sfml::SoundClip;
using tw::sfml::SoundDevice;
using tw::sfml::SoundVoice;

SoundData tone(int channels, int sampleRate, std::size_t frames) {
  SoundData data;
  data.channels = channels;
  data.sampleRate = sampleRate;
  // One value per channel per frame: 11025 stereo frames make 22050 samples.
  data.samples.assign(frames * static_cast<std::size_t>(channels), 1000);
  return data;
}

TEST(SoundClip, SamplesTheDeviceCannotPlayMakeAnEmptyClip) {
  SoundDevice device;
  ASSERT_TRUE(device.open());
  struct Case {
    const char* what;
    SoundData data;
  };
  const Case cases[] = {
      {"no samples", tone(1, 44100, 0)},
      {"three channels", tone(3, 44100, 300)},
      {"no sample rate", tone(1, 0, 300)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(SoundClip(c.data).empty());
  }
  // Length counts frames, not samples: 11025 / 22050 is 0.5 s, where counting both channels would
  // give 1 s.
  const SoundClip stereo(tone(2, 22050, 11025));
  EXPECT_FALSE(stereo.empty());
  EXPECT_FLOAT_EQ(stereo.seconds(), 0.5f);
}

TEST(SoundVoice, PlaysItsClipToTheEndAndThenStandsStopped) {
  SoundDevice device;
  ASSERT_TRUE(device.open());
  const SoundClip clip(tone(1, 44100, 2205));  // 50 ms
  SoundVoice voice;
  EXPECT_TRUE(voice.stopped());
  voice.setClip(clip);
  voice.setVolume(50.0f);
  voice.play();
  EXPECT_FALSE(voice.stopped());
  // The deadline keeps a voice that never stops from hanging the test; the check after the loop
  // then fails.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!voice.stopped() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(voice.stopped());

  voice.setLoop(true);
  voice.play();
  // 120 ms is over twice the 50 ms clip, so a voice that ignored looping would have ended.
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  EXPECT_FALSE(voice.stopped()) << "a looping voice plays on past its clip's end";
  voice.stop();
  EXPECT_TRUE(voice.stopped());
}

TEST(SoundVoice, WithoutADeviceNothingPlaysAndNothingFails) {
  const SoundClip clip(tone(1, 44100, 2205));
  EXPECT_TRUE(clip.empty());
  SoundVoice voice;
  voice.setClip(clip);
  voice.play();
  EXPECT_TRUE(voice.stopped());
  EXPECT_EQ(voice.offsetSeconds(), 0.0f);
}

}  // namespace
