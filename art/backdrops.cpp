// The dungeon walls behind the adventurer. Each repeats exactly every
// backdropWidth pixels left to right, so the game can scroll the texture offset
// forever: noise is periodic and every feature is drawn again one width to the
// left and right of where it is placed.
#include "art/draw.h"
#include "art/layouts.h"
#include "art/palette.h"
#include "art/pictures.h"
#include "art/random.h"

#include <cmath>

namespace tk::art {
namespace {

constexpr float kW = static_cast<float>(backdropWidth), kH = static_cast<float>(backdropHeight);
constexpr float kFloor = 200;  // where the wall meets the floor

template <class Draw>
void wrapped(Draw draw) {
  for (float dx : {-kW, 0.0f, kW}) draw(dx);
}

void torch(tw::ImageData& img, float x, float y) {
  wrapped([&](float dx) {
    const Vec2 c{x + dx, y};
    fill(img, Circle{c, 70}, Radial{c, 70, withAlpha(pal::torch, 0.35f), withAlpha(pal::torch, 0)});
    fill(img, Polygon{{{c.x - 7, c.y + 6}, {c.x + 7, c.y + 6}, {c.x + 4, c.y + 26}, {c.x - 4, c.y + 26}}}, pal::ink);
    fill(img, RoundRect{c.x - 9, c.y + 2, c.x + 9, c.y + 8, 2}, pal::leatherDeep);
    fill(img, Union{Circle{{c.x, c.y - 2}, 7}, Polygon{{{c.x - 7, c.y - 2}, {c.x + 1, c.y - 22}, {c.x + 7, c.y - 2}}}}, pal::ember);
    fill(img, Union{Circle{{c.x, c.y - 1}, 4}, Polygon{{{c.x - 4, c.y - 1}, {c.x + 1, c.y - 13}, {c.x + 4, c.y - 1}}}}, pal::torchLight);
  });
}

// Rows of staggered bricks, each its own shade, with mortar and noise.
void brickWall(tw::ImageData& img, Color base, std::uint32_t seed) {
  constexpr int bw = 64, bh = 28;
  for (int y = 0; y < static_cast<int>(kFloor); ++y)
    for (int x = 0; x < backdropWidth; ++x) {
      const int row = y / bh;
      // The grid is offset so the wrap-around seam runs through bricks, not mortar.
      const int shifted = x + 16 + (row % 2) * (bw / 2);
      const int col = (shifted / bw) % (backdropWidth / bw);
      const int bx = shifted % bw, by = y % bh;
      const float n = fractalNoise(static_cast<float>(x), static_cast<float>(y), 32, 3, seed, backdropWidth);
      const float brick = static_cast<float>(hash32(static_cast<std::uint32_t>(col), static_cast<std::uint32_t>(row), seed) % 1000) / 1000.0f;
      Color c = shade(base, (brick - 0.5f) * 0.25f + (n - 0.5f) * 0.3f);
      const bool mortar = bx < 3 || by < 3;
      if (mortar) c = shade(base, -0.6f);
      else if (by < 6) c = shade(c, 0.08f);  // lit top edge of each brick
      else if (by > bh - 5) c = shade(c, -0.2f);
      // Darker towards the top: the torches light the lower wall.
      c = shade(c, -0.45f * (1.0f - static_cast<float>(y) / kFloor));
      blend(img, x, y, c, 1.0f);
    }
}

void flagstoneFloor(tw::ImageData& img, Color base, std::uint32_t seed) {
  for (int y = static_cast<int>(kFloor); y < backdropHeight; ++y)
    for (int x = 0; x < backdropWidth; ++x) {
      const float depth = (static_cast<float>(y) - kFloor) / (kH - kFloor);
      const float n = fractalNoise(static_cast<float>(x), static_cast<float>(y) * 2, 24, 3, seed, backdropWidth);
      Color c = shade(base, (n - 0.5f) * 0.35f - 0.3f + depth * 0.25f);
      if ((x + 16) % 64 < 2 || (y - static_cast<int>(kFloor)) % 20 < 2) c = shade(base, -0.65f);
      blend(img, x, y, c, 1.0f);
    }
  fill(img, RoundRect{-4, kFloor - 3, kW + 4, kFloor + 4, 2}, shade(base, -0.7f));
}

tw::ImageData crypt() {
  tw::ImageData img(backdropWidth, backdropHeight);
  brickWall(img, pal::slate, 11);
  flagstoneFloor(img, pal::slateLight, 12);
  // Two pillars and two torches per width; all spacing divides the width.
  for (float px : {128.0f, 384.0f})
    wrapped([&](float dx) {
      const float x = px + dx;
      fill(img, RoundRect{x - 26, -4, x + 26, kFloor + 2, 4}, Linear{{x - 26, 0}, pal::slateLight, {x + 26, 0}, pal::dusk});
      fill(img, RoundRect{x - 32, kFloor - 16, x + 32, kFloor + 4, 3}, Linear{{0, kFloor - 16}, pal::stone, {0, kFloor + 4}, pal::slate});
      fill(img, RoundRect{x - 32, 24, x + 32, 40, 3}, Linear{{0, 24}, pal::slateLight, {0, 40}, pal::slateDeep});
      fill(img, line({x - 12, 40}, {x - 12, kFloor - 16}, 3), withAlpha(pal::night, 0.5f));
    });
  for (float tx : {0.0f, 256.0f}) torch(img, tx, 104);
  // Cobwebs in the upper corners of the arches.
  for (float cx : {154.0f, 410.0f})
    wrapped([&](float dx) {
      for (int i = 1; i <= 3; ++i) stroke(img, Circle{{cx + dx, 40}, static_cast<float>(i) * 9}, 1.2f, withAlpha(pal::mist, 0.25f));
    });
  return img;
}

tw::ImageData cavern() {
  tw::ImageData img(backdropWidth, backdropHeight);
  for (int y = 0; y < backdropHeight; ++y)
    for (int x = 0; x < backdropWidth; ++x) {
      const float n = fractalNoise(static_cast<float>(x), static_cast<float>(y), 64, 5, 21, backdropWidth);
      const float ridge = 1.0f - std::abs(n - 0.5f) * 2.0f;
      Color c = mix(pal::night, pal::slateDeep, n);
      c = shade(c, ridge > 0.92f ? 0.18f : 0.0f);
      c = shade(c, -0.35f * (1.0f - static_cast<float>(y) / kH));
      blend(img, x, y, c, 1.0f);
    }
  Random rng(22);
  // Stalactites from the ceiling, evenly spread so the pattern repeats.
  for (int i = 0; i < 16; ++i) {
    const float x = static_cast<float>(i) * 32 + rng.range(-8, 8), len = rng.range(24, 70), w = rng.range(8, 16);
    wrapped([&](float dx) {
      fill(img, Polygon{{{x + dx - w, -2}, {x + dx + w, -2}, {x + dx + 1, len}}}, Linear{{0, 0}, pal::slate, {0, len}, pal::slateDeep});
    });
  }
  // The floor of the cave and its glowing crystals.
  wrapped([&](float dx) {
    Polygon ground{{{dx - 2, kH + 2}}};
    for (int i = 0; i <= 16; ++i)
      ground.points.push_back({dx + static_cast<float>(i) * 32, kFloor - 6 + 8 * std::sin(static_cast<float>(i) * 1.7f)});
    ground.points.push_back({dx + kW + 2, kH + 2});
    fill(img, ground, Linear{{0, kFloor - 10}, pal::slate, {0, kH}, pal::night});
  });
  for (float cx : {60.0f, 230.0f, 400.0f}) {
    const Color c = cx < 200 ? pal::gem : (cx < 300 ? pal::frost : pal::poison);
    wrapped([&](float dx) {
      const Vec2 base{cx + dx, kFloor + 6};
      fill(img, Circle{{base.x, base.y - 14}, 56}, Radial{{base.x, base.y - 14}, 56, withAlpha(c, 0.3f), withAlpha(c, 0)});
      for (int k = -1; k <= 1; ++k) {
        const float a = static_cast<float>(k) * 0.45f;
        const Vec2 tip = rotate({base.x, base.y - 38 + std::abs(static_cast<float>(k)) * 12}, base, a);
        fill(img, Capsule{base, tip, 7, 1.5f}, Linear{tip, shade(c, 0.6f), base, shade(c, -0.3f)});
      }
    });
  }
  return img;
}

tw::ImageData hall() {
  tw::ImageData img(backdropWidth, backdropHeight);
  brickWall(img, hex(0x4a3a5a), 31);
  flagstoneFloor(img, hex(0x5a4a4a), 32);
  for (float ax : {128.0f, 384.0f})
    wrapped([&](float dx) {
      const float x = ax + dx;
      // A deep arch opening with a blood-red banner beside it.
      fill(img, Union{Circle{{x, 96}, 56}, RoundRect{x - 56, 96, x + 56, kFloor, 0}}, pal::ink);
      fill(img, Union{Circle{{x, 100}, 48}, RoundRect{x - 48, 100, x + 48, kFloor, 0}}, Linear{{0, 50}, hex(0x0d0814), {0, kFloor}, pal::night});
      stroke(img, Circle{{x, 96}, 60}, 8, Linear{{0, 36}, pal::stone, {0, 140}, pal::slate});
      const float bx = x + 128;
      fill(img, Polygon{{{bx - 22, 20}, {bx + 22, 20}, {bx + 22, 130}, {bx, 116}, {bx - 22, 130}}}, Linear{{bx - 22, 0}, pal::blood, {bx + 22, 0}, pal::bloodDeep});
      fill(img, line({bx - 28, 20}, {bx + 28, 20}, 5), pal::goldDeep);
      fill(img, star({bx, 62}, 5, 12, 5), pal::gold);
      // Chains hanging in the arch.
      for (int k = 0; k < 6; ++k) stroke(img, Ellipse{{x - 20, 60 + static_cast<float>(k) * 9}, 3, 5}, 2, pal::steelDeep);
    });
  for (float tx : {64.0f, 192.0f, 320.0f, 448.0f}) torch(img, tx, 120);
  return img;
}

// The war room behind the hub: a vaulted stone hall, two banners, torches
// and the map table at its foot. Dim all over and darkest where the cards
// sit, so parchment and buttons stand out against it.
tw::ImageData warRoom() {
  constexpr int w = warRoomWidth, h = warRoomHeight;
  constexpr float fw = static_cast<float>(w), fh = static_cast<float>(h);
  constexpr float floorY = fh * 0.78f;
  tw::ImageData img(w, h);
  // Big ashlar blocks, each its own shade, with dark joints.
  constexpr int bw = 48, bh = 26;
  for (int y = 0; y < static_cast<int>(floorY); ++y)
    for (int x = 0; x < w; ++x) {
      const int row = y / bh, shifted = x + (row % 2) * (bw / 2);
      const int col = shifted / bw, bx = shifted % bw, by = y % bh;
      const float n = fractalNoise(static_cast<float>(x), static_cast<float>(y), 24, 3, 41);
      const float block = static_cast<float>(hash32(static_cast<std::uint32_t>(col), static_cast<std::uint32_t>(row), 43) % 1000) / 1000.0f;
      Color c = shade(pal::slateDeep, (block - 0.5f) * 0.22f + (n - 0.5f) * 0.25f);
      if (bx < 2 || by < 2) c = shade(pal::slateDeep, -0.55f);
      else if (by < 5) c = shade(c, 0.06f);
      blend(img, x, y, c, 1.0f);
    }
  // The floor, its flagstones running off towards the viewer.
  for (int y = static_cast<int>(floorY); y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float depth = (static_cast<float>(y) - floorY) / (fh - floorY);
      const float n = fractalNoise(static_cast<float>(x), static_cast<float>(y) * 2, 20, 3, 47);
      Color c = shade(pal::slate, (n - 0.5f) * 0.3f - 0.45f + depth * 0.15f);
      const float lane = (static_cast<float>(x) - fw / 2) / (0.6f + depth);
      if (std::fmod(std::abs(lane) + 1000.0f, 56.0f) < 2.0f || (y - static_cast<int>(floorY)) % 22 < 2) c = shade(pal::slate, -0.7f);
      blend(img, x, y, c, 1.0f);
    }
  fill(img, RoundRect{-4, floorY - 3, fw + 4, floorY + 3, 2}, shade(pal::slateDeep, -0.6f));
  // A vault of two arches over the hall.
  for (float ax : {fw * 0.25f, fw * 0.75f}) {
    stroke(img, Circle{{ax, fh * 0.2f}, fw * 0.26f}, 10, Linear{{0, 0}, pal::slate, {0, fh * 0.3f}, pal::slateDeep});
    fill(img, RoundRect{ax - fw * 0.26f - 9, fh * 0.2f, ax - fw * 0.26f + 9, floorY, 2}, Linear{{0, 0}, pal::slate, {0, floorY}, pal::dusk});
  }
  // Banners of the keeper's house, crimson with a gold star.
  for (float bx : {fw * 0.14f, fw * 0.86f}) {
    const float top = fh * 0.04f, bottom = fh * 0.42f, half = fw * 0.075f;
    fill(img, Polygon{{{bx - half, top}, {bx + half, top}, {bx + half, bottom}, {bx, bottom - half}, {bx - half, bottom}}},
         Linear{{bx - half, 0}, pal::blood, {bx + half, 0}, pal::bloodDeep});
    fill(img, line({bx - half - 6, top}, {bx + half + 6, top}, 5), pal::goldDeep);
    fill(img, star({bx, top + (bottom - top) * 0.35f}, 5, half * 0.6f, half * 0.26f), pal::gold);
  }
  // Torches between the banners, with the glow they throw on the stone.
  for (float tx : {fw * 0.34f, fw * 0.66f}) {
    const Vec2 c{tx, fh * 0.3f};
    fill(img, Circle{c, fw * 0.3f}, Radial{c, fw * 0.3f, withAlpha(pal::torch, 0.22f), withAlpha(pal::torch, 0)});
    fill(img, Polygon{{{c.x - 6, c.y + 6}, {c.x + 6, c.y + 6}, {c.x + 3, c.y + 24}, {c.x - 3, c.y + 24}}}, pal::ink);
    fill(img, Union{Circle{{c.x, c.y - 2}, 6}, Polygon{{{c.x - 6, c.y - 2}, {c.x + 1, c.y - 19}, {c.x + 6, c.y - 2}}}}, pal::ember);
    fill(img, Union{Circle{{c.x, c.y - 1}, 3.5f}, Polygon{{{c.x - 3.5f, c.y - 1}, {c.x + 1, c.y - 11}, {c.x + 3.5f, c.y - 1}}}}, pal::torchLight);
  }
  // The map table at the foot of the room, under the call to arms.
  const float tableTop = fh * 0.86f;
  fill(img, RoundRect{fw * 0.12f, tableTop, fw * 0.88f, tableTop + 20, 4}, topLit(pal::wood, tableTop, tableTop + 20));
  fill(img, RoundRect{fw * 0.2f, tableTop - 6, fw * 0.8f, tableTop + 4, 3}, shade(pal::parchment, -0.25f));
  for (float lx : {fw * 0.18f, fw * 0.82f}) fill(img, RoundRect{lx - 5, tableTop + 18, lx + 5, fh + 4, 2}, pal::leatherDeep);
  // Darker towards the edges and the top, where the light of the torches fails.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / fw - 0.5f, dy = (static_cast<float>(y) + 0.5f) / fh - 0.55f;
      const float dark = std::clamp(std::sqrt(dx * dx * 2.2f + dy * dy) * 1.1f - 0.15f, 0.0f, 0.75f);
      blend(img, x, y, withAlpha(pal::ink, 1.0f), dark);
    }
  return img;
}

}  // namespace

tw::ImageData makeWarRoom() { return warRoom(); }

tw::ImageData makeBackdrop(int which) {
  switch (which % 3) {
    case 0: return crypt();
    case 1: return cavern();
    default: return hall();
  }
}

}  // namespace tk::art
