// The game's own icon, for the desktop's menus, docks and window lists: the
// keeper's hooded head with its glowing eyes beside a lit tallow candle, on a
// dark tile with a gold rim. It is designed on a 64-unit square and
// painted directly at each size asked for, so every size is sharp; lines that
// would go thinner than a pixel at the small sizes are held at one pixel.
#include "art/figure_parts.h"
#include "art/palette.h"
#include "art/pictures.h"

#include <algorithm>
#include <cmath>

namespace tk::art {
namespace {

// The tile the icon stands on, in design units.
constexpr float kInset = 3, kCorner = 13;

template <class Shape>
void clipTo(tw::ImageData& img, const Shape& shape) {
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const float inside = std::clamp(0.5f - shape.distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f, 1.0f);
      std::uint8_t* p = img.pixel(x, y);
      p[3] = toByte(static_cast<float>(p[3]) / 255.0f * inside);
    }
}

}  // namespace

tw::ImageData makeAppIcon(int size) {
  tw::ImageData img(size, size);
  const Place at{{0, 0}, static_cast<float>(size) / 64.0f};
  const auto atLeast = [&](float units, float pixels) { return std::max(at(units), pixels); };
  const RoundRect tile{at(kInset), at(kInset), at(64 - kInset), at(64 - kInset), at(kCorner)};

  // The tile: a dark stone face, warmed by the candle on the right.
  fill(img, tile, Radial{at(30, 26), at(42), shade(pal::dusk, 0.3f), pal::ink});
  fill(img, Circle{at(50, 22), at(17)}, Radial{at(50, 22), at(17), withAlpha(pal::torch, 0.5f), withAlpha(pal::torch, 0)});

  // The keeper and its candle, on their own layer so the tile's edge can cut them off.
  tw::ImageData figure(size, size);
  fill(figure, Offset{Polygon{{at(15, 50), at(39, 50), at(50, 66), at(4, 66)}}, at(3)}, topLit(pal::robe, at(46), at(66), 0.1f, 0.45f));
  // A pointed cowl: a round hood drawn up into a tip.
  const auto hood = Union{Circle{at(27, 37), at(17)}, Polygon{{at(11.5f, 32), at(24, 8), at(42.5f, 32)}}};
  fill(figure, hood, topLit(pal::robe, at(8), at(54), 0.3f, 0.35f));
  fill(figure, Ellipse{at(28, 39), at(12), at(10.5f)}, Radial{at(28, 39), at(12), hex(0x0b0612), pal::robeDeep});
  for (const Vec2 eye : {at(23, 39.5f), at(33.5f, 39.5f)}) {
    fill(figure, Circle{eye, at(6)}, Radial{eye, at(6), withAlpha(pal::eyeGlow, 0.5f), withAlpha(pal::eyeGlow, 0)});
    fill(figure, Ellipse{eye, atLeast(2.6f, 0.8f), atLeast(3.8f, 1.1f)}, pal::eyeGlow);
  }
  // Candlelight catching the hood's right side; below 32 pixels it would only be a stray line.
  if (size >= 32) fill(figure, Intersect{Ring{Circle{at(27, 37), at(16)}, atLeast(2, 1)}, Circle{at(50, 24), at(17)}}, withAlpha(pal::torchLight, 0.6f));

  // The tallow candle the game is named after: a pale stub with a drip, and its flame.
  fill(figure, RoundRect{at(46), at(33), at(55), at(58), at(1.5f)}, Linear{at(46, 0), pal::bone, at(55, 0), pal::parchment});
  fill(figure, Capsule{at(47.5f, 33), at(47.5f, 40), atLeast(1.3f, 0.5f), atLeast(1.3f, 0.5f)}, pal::white, 0.7f);
  fill(figure, line(at(50.5f, 33), at(50.5f, 30), atLeast(1, 0.75f)), pal::ink);
  const auto flame = [&](float scale, Color c) {
    const Vec2 base = at(50.5f, 26);
    fill(figure, Union{Circle{base, at(4 * scale)}, Polygon{{at(50.5f - 3.9f * scale, 25), at(51, 26 - 13 * scale), at(50.5f + 3.9f * scale, 25)}}}, c);
  };
  flame(1.0f, pal::ember);
  flame(0.65f, pal::torch);
  flame(0.35f, pal::goldLight);
  outlineSilhouette(figure, atLeast(1.5f, 1), pal::ink);
  clipTo(figure, tile);
  blit(img, figure, 0, 0);

  // A gold rim, as on the game's frames, then one dark edge so the icon reads
  // on light panels as well as dark ones.
  stroke(img, Offset{tile, -atLeast(1.6f, 0.5f)}, atLeast(2.2f, 1), Linear{at(0, 0), pal::goldLight, at(64, 64), pal::goldDeep});
  stroke(img, tile, atLeast(1, 0.75f), pal::ink);
  return img;
}

}  // namespace tk::art
