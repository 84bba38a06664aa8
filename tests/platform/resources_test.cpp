#include "platform/resources.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The window keeps its own textures and sound buffers; what it takes from the
// resources must be made for it and not kept a second time, while the cached
// answers stay what they were.
TEST(Resources, MadeToHandOverIsPaintedAfreshEachTimeAndLeavesTheCacheAlone) {
  tw::Resources resources;
  int painted = 0, synthesised = 0;
  resources.addTexture("icons", "dot", [&] {
    ++painted;
    tw::ImageData image(2, 1);
    image.rgba[0] = 200;
    return image;
  }, 2, 1);
  resources.addClip("sfx/beep", [&] {
    ++synthesised;
    tw::SoundData sound;
    sound.samples = {1, -1, 1};
    return sound;
  }, 3.0f / 44100.0f);

  const tw::ImageData handed = resources.makeImage("icons/dot");
  EXPECT_EQ(resources.makeImage("icons/dot").rgba, handed.rgba);
  EXPECT_EQ(painted, 2);
  EXPECT_EQ(resources.image("icons/dot").rgba, handed.rgba);
  EXPECT_EQ(resources.image("icons/dot").rgba, handed.rgba);
  EXPECT_EQ(painted, 3);

  const tw::SoundData clip = resources.makeSound("sfx/beep");
  EXPECT_EQ(resources.makeSound("sfx/beep").samples, clip.samples);
  EXPECT_EQ(resources.sound("sfx/beep").samples, clip.samples);
  EXPECT_EQ(resources.sound("sfx/beep").samples, clip.samples);
  EXPECT_EQ(synthesised, 3);
}

TEST(Resources, MakingWhatWasNeverRegisteredIsRefused) {
  tw::Resources resources;
  EXPECT_THROW(resources.makeImage("icons/none"), std::out_of_range);
  EXPECT_THROW(resources.makeSound("sfx/none"), std::out_of_range);
}

}  // namespace
