/*
 * Checks the tile style table by measured colour: number tiles by lightness, labels by contrast,
 * blockers by their distance from the number tiles. The label contrast and blocker tests go
 * through shown(), which reads the face's pixels and so needs a Resources that registerArt has
 * filled; the lightness steps and label widths need only the table and the scale function.
 */
#include "art/art_names.h"
#include "art/color.h"
#include "art/register_art.h"
#include "art/tile_styles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tk::art::fromRgba8;
using tk::art::lightness;
using tk::art::tileStyles;

// The table's first twelve entries are the number tiles, each double the one before; the blocker
// styles are reached by their own index constants.
constexpr int numberStyles = 12;

TEST(TileStyles, NumberTilesGetLighterWithEveryDoublingByAClearStep) {
  const auto& styles = tileStyles();
  for (int i = 1; i < numberStyles; ++i) {
    SCOPED_TRACE(styles[i].number);
    EXPECT_EQ(styles[i].number, styles[i - 1].number * 2);
    // A step colour-blind players can see without the hue: several L* units.
    EXPECT_GT(lightness(fromRgba8(styles[i].tileColor)) - lightness(fromRgba8(styles[i - 1].tileColor)), 4.0f);
  }
}

// The colour the player sees on a tile: its face's average, tinted.
tk::art::Color shown(tw::Resources& res, const tk::art::TileStyle& style) {
  const tw::ImageData& face = res.image(style.face);
  double sum[3] = {0, 0, 0}, weight = 0;
  for (std::size_t p = 0; p < face.rgba.size(); p += 4) {
    const double a = face.rgba[p + 3] / 255.0;
    // Weighting by alpha keeps colour stored in clear pixels out of the average: an opaque 1.0
    // beside a fully clear 0.0 averages 1.0, not 0.5. The face needs some visible pixel, or the
    // division below is by zero.
    for (int c = 0; c < 3; ++c) sum[c] += face.rgba[p + c] / 255.0 * a;
    weight += a;
  }
  const auto tint = fromRgba8(style.tileColor);
  // The tint multiplies channel by channel: an average of 0.8 under a tint of 0.5 shows as 0.4.
  return {static_cast<float>(sum[0] / weight) * tint.r, static_cast<float>(sum[1] / weight) * tint.g,
          static_cast<float>(sum[2] / weight) * tint.b, 1};
}

TEST(TileStyles, EveryLabelStandsOutFromItsTile) {
  tw::Resources res;
  tk::art::registerArt(res);
  for (const auto& s : tileStyles()) {
    SCOPED_TRACE(s.number);
    // Large bold numbers: the large-text contrast rule, against the face as shown.
    EXPECT_GE(tk::art::contrastRatio(shown(res, s), fromRgba8(s.textColor)), 3.5f);
  }
}

TEST(TileStyles, BlockersLookNothingLikeAnyNumberTile) {
  tw::Resources res;
  tk::art::registerArt(res);
  const auto& styles = tileStyles();
  const float plain = lightness(shown(res, styles[tk::art::plainBlockerStyle]));
  const float countdown = lightness(shown(res, styles[tk::art::countdownBlockerStyle]));
  for (int i = 0; i < numberStyles; ++i) {
    const float number = lightness(shown(res, styles[i]));
    EXPECT_GT(std::abs(number - plain), 8.0f) << styles[i].number;
    EXPECT_GT(std::abs(number - countdown), 8.0f) << styles[i].number;
  }
  EXPECT_NE(styles[tk::art::plainBlockerStyle].face, styles[tk::art::countdownBlockerStyle].face);
  EXPECT_TRUE(res.hasTexture(styles[tk::art::plainBlockerStyle].face));
  EXPECT_TRUE(res.hasTexture(styles[tk::art::countdownBlockerStyle].face));
}

TEST(TileStyles, LabelsUpToFiveDigitsFitInsideTheFace) {
  for (int digits = 1; digits <= 5; ++digits) {
    const float scale = tk::art::tileLabelScale(digits);
    // The 1e-4 absorbs float rounding when a label fills the width exactly.
    EXPECT_LE(scale * tk::art::tileDigitAdvance * static_cast<float>(digits), tk::art::tileLabelMaxWidth + 1e-4f) << digits;
    if (digits > 1) {
      EXPECT_LE(scale, tk::art::tileLabelScale(digits - 1));
    }
  }
  for (const auto& s : tileStyles())
    if (s.number > 0) {
      // The digit count is the length of the decimal text: 128 would give 3.
      EXPECT_FLOAT_EQ(s.fontScale, tk::art::tileLabelScale(static_cast<int>(std::to_string(s.number).size())));
    }
}

}  // namespace
