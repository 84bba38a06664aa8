#pragma once
// The fourteen tile styles of the board: one per number value from 2 to 4096
// (indices 0 to 11), then the plain blocker (12) and the countdown blocker (13).
// Number tiles use the white face key::tile tinted by `tileColor`; their
// lightness rises strictly from 2 to 4096, so the value can be told apart by
// brightness alone, not only by hue. The blockers keep their own painted faces
// (tint white) and are darker than every number tile.
#include "art/color.h"

#include <array>
#include <string_view>

namespace tk::art {

struct TileStyle {
  int number = 0;          // the label text of the style, in decimal
  Rgba8 tileColor;         // tint of the face
  Rgba8 textColor;         // label colour
  std::string_view face;   // texture key of the face
  float fontScale = 0.5f;  // label font size as a share of the tile's side
};

inline constexpr int tileStyleCount = 14;
inline constexpr int plainBlockerStyle = 12;
inline constexpr int countdownBlockerStyle = 13;
using TileStylePalette = std::array<TileStyle, tileStyleCount>;

const TileStylePalette& tileStyles();

// Font size, as a share of the tile's side, that fits a label of `digits`
// characters (1 to 5; a leading minus counts) inside the face with a margin,
// sized for bold sans digits about 0.7 em wide.
float tileLabelScale(int digits);
// The widest label, in tile sides, that tileLabelScale leaves room for.
inline constexpr float tileLabelMaxWidth = 0.82f;
inline constexpr float tileDigitAdvance = 0.70f;  // em

}  // namespace tk::art
