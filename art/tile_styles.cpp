#include "art/tile_styles.h"

#include "art/art_names.h"

#include <algorithm>
#include <string>

namespace tk::art {
namespace {

constexpr Rgba8 rgb(std::uint32_t v) { return toRgba8(hex(v)); }

// Light labels on the darker half of the ramp, dark ink on the lighter half,
// switched where both give about the same contrast.
constexpr Rgba8 lightText = rgb(0xfff6e6);
constexpr Rgba8 darkText = rgb(0x2a1530);

int digitsOf(int n) { return static_cast<int>(std::to_string(n).size()); }

TileStylePalette build() {
  // Hue walks from dusky violet through blue, teal and green to torch amber and
  // gold, ending in candle-white; lightness climbs about 5 L* per step.
  struct Step {
    std::uint32_t colour;
    bool darkLabel;
  };
  constexpr std::array<Step, 12> ramp{{{0x5c4d78, false},
                                       {0x814e8c, false},
                                       {0x536abb, false},
                                       {0x0a879e, false},
                                       {0x209c69, true},
                                       {0x77a43f, true},
                                       {0xb0a839, true},
                                       {0xf2a235, true},
                                       {0xfeaf83, true},
                                       {0xfec84b, true},
                                       {0xf1e07f, true},
                                       {0xfbedc8, true}}};
  TileStylePalette styles{};
  for (int i = 0; i < 12; ++i) {
    const int number = 2 << i;
    styles[i] = TileStyle{number, rgb(ramp[i].colour), ramp[i].darkLabel ? darkText : lightText, key::tile,
                          tileLabelScale(digitsOf(number))};
  }
  styles[plainBlockerStyle] = TileStyle{-1, rgb(0xffffff), lightText, key::blocker, tileLabelScale(2)};
  // The board writes the moves left into this label, so size it for two digits.
  styles[countdownBlockerStyle] = TileStyle{-2, rgb(0xffffff), lightText, key::countdownBlocker, tileLabelScale(2)};
  return styles;
}

}  // namespace

const TileStylePalette& tileStyles() {
  static const TileStylePalette styles = build();
  return styles;
}

float tileLabelScale(int digits) {
  digits = std::clamp(digits, 1, 5);
  // Short labels are capped so one- and two-digit tiles do not shout.
  return std::min(0.5f, tileLabelMaxWidth / (static_cast<float>(digits) * tileDigitAdvance));
}

}  // namespace tk::art
