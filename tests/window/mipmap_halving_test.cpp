#include "platform/sfml/mipmaps.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using Texel = std::array<std::uint8_t, 4>;

Texel texel(const tw::ImageData& image, int x, int y) {
  const std::uint8_t* p = image.pixel(x, y);
  return {p[0], p[1], p[2], p[3]};
}

tw::ImageData picture(int width, int height, std::initializer_list<Texel> texels) {
  tw::ImageData image(width, height);
  int i = 0;
  for (const Texel& t : texels) {
    std::copy(t.begin(), t.end(), image.pixel(i % width, i / width));
    ++i;
  }
  return image;
}

// Each channel of one two by two block holds a case the rounding must get
// right, as the driver's filter halfway between texels rounds.
TEST(MipmapHalving, AveragesEachRowPairFirstAndRoundsHalvesUp) {
  const tw::ImageData level = picture(2, 2, {{0, 0, 255, 10}, {1, 1, 255, 20}, {0, 0, 255, 30}, {3, 0, 255, 40}});
  const tw::ImageData next = tw::sfml::halved(level);
  ASSERT_EQ(next.width, 1);
  ASSERT_EQ(next.height, 1);
  const Texel t = texel(next, 0, 0);
  EXPECT_EQ(t[0], 2) << "the two texels of a row are averaged before the rows (columns first gives 1, a plain mean 1)";
  EXPECT_EQ(t[1], 1) << "a half rounds up (a plain mean of the four gives 0)";
  EXPECT_EQ(t[2], 255) << "full texels stay full";
  EXPECT_EQ(t[3], 25) << "alpha is averaged like the colours";
}

// A side of one stays one, and along it nothing is mixed in from past the
// picture; the other side still halves.
TEST(MipmapHalving, KeepsASideOfOneAndHalvesTheOther) {
  struct Case {
    int width, height;
    std::initializer_list<Texel> texels;
    int nextWidth, nextHeight;
    std::initializer_list<Texel> next;
  };
  const Case cases[] = {
      {4, 1, {{0, 0, 0, 0}, {1, 2, 3, 4}, {10, 10, 10, 10}, {20, 21, 22, 23}}, 2, 1, {{1, 1, 2, 2}, {15, 16, 16, 17}}},
      {1, 4, {{0, 0, 0, 0}, {1, 2, 3, 4}, {10, 10, 10, 10}, {20, 21, 22, 23}}, 1, 2, {{1, 1, 2, 2}, {15, 16, 16, 17}}},
      {1, 1, {{7, 8, 9, 10}}, 1, 1, {{7, 8, 9, 10}}},
      {4, 2, {{0, 0, 0, 0}, {2, 2, 2, 2}, {4, 4, 4, 4}, {8, 8, 8, 8}, {2, 2, 2, 2}, {4, 4, 4, 4}, {8, 8, 8, 8}, {16, 16, 16, 16}},
       2, 1, {{2, 2, 2, 2}, {9, 9, 9, 9}}},
  };
  for (const Case& c : cases) {
    const tw::ImageData next = tw::sfml::halved(picture(c.width, c.height, c.texels));
    ASSERT_EQ(next.width, c.nextWidth) << c.width << "x" << c.height;
    ASSERT_EQ(next.height, c.nextHeight) << c.width << "x" << c.height;
    int i = 0;
    for (const Texel& want : c.next) {
      EXPECT_EQ(texel(next, i % c.nextWidth, i / c.nextWidth), want) << c.width << "x" << c.height << " texel " << i;
      ++i;
    }
  }
}

}  // namespace
