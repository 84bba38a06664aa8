// The tile faces and the board they sit in.
#include "art/draw.h"
#include "art/layouts.h"
#include "art/palette.h"
#include "art/pictures.h"
#include "art/random.h"

namespace tk::art {
namespace {

constexpr float kS = static_cast<float>(tileSize);

// A raised square: a darker lip below, a lit top face and a soft shine, so the
// tile reads as a thing you can push even after tinting.
void raisedFace(tw::ImageData& img, Color base, Color lip, Color edge) {
  const RoundRect outer{3, 3, kS - 3, kS - 3, 24};
  fill(img, outer, edge);
  fill(img, RoundRect{6, 6, kS - 6, kS - 6, 21}, lip);
  fill(img, RoundRect{6, 6, kS - 6, kS - 13, 21}, topLit(base, 6, kS - 13, 0.0f, 0.08f));
  fill(img, RoundRect{16, 11, kS - 16, 30, 10}, Linear{{0, 11}, withAlpha(pal::white, 0.45f), {0, 30}, withAlpha(pal::white, 0.0f)});
}

}  // namespace

tw::ImageData makeTileFace() {
  tw::ImageData img(tileSize, tileSize);
  raisedFace(img, hex(0xffffff), hex(0xbdbdbd), hex(0x8c8c8c));
  return img;
}

tw::ImageData makeBlocker() {
  tw::ImageData img(tileSize, tileSize);
  raisedFace(img, pal::slateDeep, pal::night, pal::ink);
  // Rough stone: mottled with noise, cracked, bound by two iron straps.
  for (int y = 8; y < tileSize - 14; ++y)
    for (int x = 8; x < tileSize - 8; ++x) {
      const float n = fractalNoise(static_cast<float>(x), static_cast<float>(y), 16, 3, 77);
      blend(img, x, y, n > 0.5f ? pal::slate : pal::night, std::abs(n - 0.5f) * 0.7f);
    }
  fill(img, line({30, 20}, {46, 44}, 3), pal::ink);
  fill(img, line({46, 44}, {40, 58}, 2.5f), pal::ink);
  fill(img, line({92, 70}, {104, 96}, 3), pal::ink);
  for (float y : {34.0f, 82.0f}) {
    fill(img, RoundRect{5, y - 8, kS - 5, y + 8, 3}, pal::ink);
    fill(img, RoundRect{7, y - 6, kS - 7, y + 6, 2}, topLit(pal::steelDeep, y - 6, y + 6, 0.3f, 0.3f));
    for (float x : {20.0f, 64.0f, 108.0f}) {
      fill(img, Circle{{x, y}, 4.5f}, pal::ink);
      fill(img, Circle{{x, y}, 3.2f}, pal::steel);
      fill(img, Circle{{x - 1, y - 1}, 1.2f}, pal::white);
    }
  }
  return img;
}

tw::ImageData makeCountdownBlocker() {
  tw::ImageData img(tileSize, tileSize);
  raisedFace(img, pal::bloodDeep, hex(0x3a0a16), pal::ink);
  // Runes pulse around a dark seal; the board writes the moves left in the seal.
  const Vec2 c{64, 60};
  for (int i = 0; i < 8; ++i) {
    const Vec2 tip = rotate({64, 14}, c, static_cast<float>(i) * 0.785398f);
    fill(img, Circle{tip, 4.0f}, withAlpha(pal::bloodLight, 0.9f));
  }
  fill(img, Circle{c, 38}, pal::ink);
  fill(img, Ring{Circle{c, 34}, 5}, Linear{{0, 26}, pal::torchLight, {0, 94}, pal::ember});
  fill(img, Circle{c, 30}, Radial{c, 30, hex(0x2a0e1e), pal::ink});
  // Corner studs give it the look of something armed.
  for (Vec2 p : {Vec2{18, 18}, Vec2{110, 18}, Vec2{18, 104}, Vec2{110, 104}}) {
    fill(img, star(p, 4, 9, 3.5f, 0.785f), pal::ink);
    fill(img, star(p, 4, 7, 2.5f, 0.785f), pal::torch);
  }
  return img;
}

tw::ImageData makeBoardFrame() {
  const float s = static_cast<float>(boardFrameSize);
  tw::ImageData img(boardFrameSize, boardFrameSize);
  fill(img, RoundRect{0, 0, s, s, 28}, pal::ink);
  fill(img, RoundRect{3, 3, s - 3, s - 3, 26}, topLit(pal::slate, 3, s - 3, 0.15f, 0.35f));
  fill(img, RoundRect{10, 10, s - 10, s - 10, 20}, topLit(pal::night, 10, s - 10, 0.05f, 0.1f));
  // Faint flagstone texture so the board is not a flat hole.
  for (int y = 10; y < boardFrameSize - 10; ++y)
    for (int x = 10; x < boardFrameSize - 10; ++x) {
      const float n = fractalNoise(static_cast<float>(x), static_cast<float>(y), 64, 3, 5);
      blend(img, x, y, pal::dusk, n * 0.5f);
    }
  const float cell = static_cast<float>(boardCell()), gap = static_cast<float>(boardGap), m = static_cast<float>(boardMargin);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      const float x = m + static_cast<float>(c) * (cell + gap), y = m + static_cast<float>(r) * (cell + gap);
      // Each well is a sunken square: shadow at the top, a faint rim of light below.
      fill(img, RoundRect{x, y + 2, x + cell, y + cell + 2, 20}, withAlpha(pal::slateLight, 0.35f));
      fill(img, RoundRect{x, y, x + cell, y + cell, 20}, Linear{{0, y}, hex(0x120b1c), {0, y + cell}, pal::night});
    }
  // Rivets on the rim.
  for (Vec2 p : {Vec2{7, 7}, Vec2{s - 7, 7}, Vec2{7, s - 7}, Vec2{s - 7, s - 7}}) {
    fill(img, Circle{p, 4}, pal::ink);
    fill(img, Circle{p, 3}, pal::torch);
  }
  return img;
}

}  // namespace tk::art
