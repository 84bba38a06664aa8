/*
 * Paints the registered pictures and judges their pixels: size, visible content, adventurer looks
 * that share one outline, backdrops that wrap round. Four tests read one Resources object, filled
 * on first use and then shared; the test of registering fills its own, because it must see the
 * state before an image is asked for.
 */
#include "art/art_names.h"
#include "art/color.h"
#include "art/register_art.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class PaintedTextures : public ::testing::Test {
 protected:
  // The static is filled once, on the first call, and never deleted, so it outlives the tests that
  // share it.
  static tw::Resources& resources() {
    static tw::Resources* res = [] {
      auto* r = new tw::Resources;
      tk::art::registerArt(*r);
      return r;
    }();
    return *res;
  }
};

TEST_F(PaintedTextures, EveryKeyMakesAnImageOfItsDeclaredSizeWithSomethingOnIt) {
  auto& res = resources();
  ASSERT_FALSE(res.textureKeys().empty());
  for (const std::string& key : res.textureKeys()) {
    SCOPED_TRACE(key);
    const auto [w, h] = res.textureSize(key);
    const tw::ImageData& img = res.image(key);
    // ASSERT, not EXPECT: the loops below walk w by h pixels, so a smaller image must end the test
    // before pixel() reads past its data.
    ASSERT_EQ(img.width, w);
    ASSERT_EQ(img.height, h);
    ASSERT_EQ(img.rgba.size(), static_cast<std::size_t>(w) * h * 4);
    std::size_t visible = 0;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::uint8_t* p = img.pixel(x, y);
        // Nearly clear pixels count as nothing; alpha stays out of the colour, so one RGB at two
        // opacities is one colour.
        if (p[3] < 16) continue;
        ++visible;
        colours.insert(static_cast<std::uint32_t>(p[0]) << 16 | p[1] << 8 | p[2]);
      }
    // A picture, not a blank or a flat square: a tenth of it shows, in several colours.
    EXPECT_GT(visible, static_cast<std::size_t>(w) * h / 10);
    EXPECT_GT(colours.size(), 8u);
  }
}

TEST_F(PaintedTextures, KeysNamedInTheHeaderAreAllRegistered) {
  auto& res = resources();
  std::vector<std::string> expected{std::string(tk::art::key::tile), std::string(tk::art::key::keeper),
                                    std::string(tk::art::key::swapFigure), std::string(tk::art::key::swapColours)};
  for (auto k : tk::art::key::bosses) expected.emplace_back(k);
  for (auto k : tk::art::key::backdrops) expected.emplace_back(k);
  for (auto k : tk::art::key::statusIcons) expected.emplace_back(k);
  for (auto k : tk::art::key::spellIcons) expected.emplace_back(k);
  for (int i = 0; i < tk::art::key::rewardPictures; ++i) expected.push_back(tk::art::key::reward(i));
  for (const std::string& k : expected) EXPECT_TRUE(res.hasTexture(k)) << k;
}

TEST_F(PaintedTextures, RegisteringPaintsNothingUntilAnImageIsAsked) {
  tw::Resources res;
  int painted = 0;
  res.addTexture("probe", "probe", [&painted] { ++painted; return tw::ImageData(1, 1); }, 1, 1);
  tk::art::registerArt(res);
  EXPECT_EQ(painted, 0);
  EXPECT_GT(res.textureKeys().size(), 60u);
}

TEST_F(PaintedTextures, AdventurerLooksShareOneSilhouetteInDifferentColours) {
  auto& res = resources();
  const auto sheets = res.loadAll(tk::art::key::adventurerFolder);
  ASSERT_GE(sheets.size(), 8u);
  // Pointers are kept while more images are asked for, so the references image() returns must stay
  // valid meanwhile.
  std::vector<const tw::ImageData*> images;
  for (const auto& s : sheets) images.push_back(&res.image(s.texture));
  images.push_back(&res.image(tk::art::key::adventurerBase));
  const tw::ImageData& first = *images.front();
  for (std::size_t i = 1; i < images.size(); ++i) {
    const tw::ImageData& other = *images[i];
    ASSERT_EQ(other.width, first.width);
    ASSERT_EQ(other.height, first.height);
    std::size_t alphaDiffers = 0, colourDiffers = 0;
    for (std::size_t p = 0; p < first.rgba.size(); p += 4) {
      alphaDiffers += std::abs(first.rgba[p + 3] - other.rgba[p + 3]) > 2;
      // Only pixels more than half opaque in the first look are judged. The sum is taken before
      // the comparison, so each adds at most one: channel differences of 30, 20 and 15 make 65,
      // past 60, and count once.
      if (first.rgba[p + 3] > 128)
        colourDiffers += std::abs(first.rgba[p] - other.rgba[p]) + std::abs(first.rgba[p + 1] - other.rgba[p + 1]) +
                             std::abs(first.rgba[p + 2] - other.rgba[p + 2]) > 60;
    }
    EXPECT_EQ(alphaDiffers, 0u) << "look " << i;
    // A quarter of rgba.size() is the pixel count, so over 2 per cent must differ: more than 200
    // in a 100 by 100 picture.
    EXPECT_GT(colourDiffers, first.rgba.size() / 4 / 50) << "look " << i;
  }
}

TEST_F(PaintedTextures, BackdropsRepeatSeamlesslyLeftToRight) {
  auto& res = resources();
  for (auto key : tk::art::key::backdrops) {
    SCOPED_TRACE(key);
    const tw::ImageData& img = res.image(key);
    // The jump from the last column back to the first must look like any
    // neighbouring pair of columns inside the picture.
    auto columnStep = [&](int a, int b) {
      double sum = 0;
      for (int y = 0; y < img.height; ++y)
        for (int c = 0; c < 3; ++c) sum += std::abs(img.pixel(a, y)[c] - img.pixel(b, y)[c]);
      return sum / img.height;
    };
    double typical = 0;
    for (int x = 0; x + 1 < img.width; ++x) typical += columnStep(x, x + 1);
    typical /= img.width - 1;
    // The seam must stay under twice the mean step plus 1: a mean of 3 allows anything below 7.
    // The 1 leaves room in an almost flat picture, where the mean is near 0.
    EXPECT_LT(columnStep(img.width - 1, 0), typical * 2 + 1);
  }
}

}  // namespace
