#include "platform/sfml/clip_stream.h"

#include <gtest/gtest.h>

namespace {

// The stream's hooks, called as the sound library's thread would call them.
struct StreamProbe : tw::sfml::ClipStream {
  using ClipStream::ClipStream;
  using ClipStream::onGetData;
  using ClipStream::onSeek;
  using ClipStream::onLoop;
};

// A stereo clip a little over a second long: its length is no whole number of
// chunks, and every sample differs from its neighbours.
std::shared_ptr<const tw::SoundData> stereoClip() {
  auto clip = std::make_shared<tw::SoundData>();
  clip->sampleRate = 1000;
  clip->channels = 2;
  for (int i = 0; i < 2 * 1101; ++i) clip->samples.push_back(static_cast<std::int16_t>(i));
  return clip;
}

std::vector<std::int16_t> drain(StreamProbe& stream) {
  std::vector<std::int16_t> heard;
  sf::SoundStream::Chunk chunk{};
  bool more = true;
  while (more) {
    more = stream.onGetData(chunk);
    heard.insert(heard.end(), chunk.samples, chunk.samples + chunk.sampleCount);
    EXPECT_EQ(chunk.sampleCount % 2, 0u) << "a chunk splits a frame between its channels";
  }
  return heard;
}

TEST(ClipStream, HandsOutEverySampleOnceInOrderAndRestartsWhenLooped) {
  const auto clip = stereoClip();
  StreamProbe stream(clip);
  EXPECT_EQ(drain(stream), clip->samples);
  stream.onLoop();
  EXPECT_EQ(drain(stream), clip->samples) << "a loop starts again from the first sample";
}

TEST(ClipStream, SeeksToTheFrameOfTheTimeAndPastTheEndToNothing) {
  const auto clip = stereoClip();
  StreamProbe stream(clip);
  stream.onSeek(sf::milliseconds(500));
  const auto rest = drain(stream);
  ASSERT_EQ(rest.size(), clip->samples.size() - 2 * 500);
  EXPECT_EQ(rest.front(), clip->samples[2 * 500]) << "the left channel of the 500th frame comes first";

  stream.onSeek(sf::seconds(5));
  sf::SoundStream::Chunk chunk{};
  EXPECT_FALSE(stream.onGetData(chunk));
  EXPECT_EQ(chunk.sampleCount, 0u);
}

}  // namespace
