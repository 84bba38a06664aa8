#include "art/pictures.h"

#include <gtest/gtest.h>

namespace {

// The icon is painted straight at each size the desktop asks for, so a slip
// in the scaling shows as a tile that does not fill its square, or eyes that
// vanish at the small sizes.
TEST(AppIcon, FillsItsSquareWithRoundCornersAndGlowingEyesAtEverySize) {
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    SCOPED_TRACE(size);
    const tw::ImageData icon = tk::art::makeAppIcon(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    const auto alpha = [&](float fx, float fy) {
      return icon.pixel(static_cast<int>(fx * static_cast<float>(size - 1)), static_cast<int>(fy * static_cast<float>(size - 1)))[3];
    };
    for (const auto& [fx, fy] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}}) EXPECT_EQ(alpha(fx, fy), 0) << fx << "," << fy;
    for (const auto& [fx, fy] : {std::pair{0.5f, 0.1f}, {0.1f, 0.5f}, {0.5f, 0.5f}, {0.9f, 0.5f}, {0.5f, 0.9f}}) EXPECT_EQ(alpha(fx, fy), 255) << fx << "," << fy;

    // The keeper's eyes: bright yellow pixels in the middle band, on both sides of its face.
    int left = 0, right = 0;
    for (int y = size * 11 / 20; y < size * 14 / 20; ++y)
      for (int x = size / 4; x < size * 5 / 8; ++x) {
        const std::uint8_t* p = icon.pixel(x, y);
        if (p[0] > 200 && p[1] > 200 && p[2] < 160) ++(x < size * 7 / 16 ? left : right);
      }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
  }
}

}  // namespace
