// Particle sheets for the emitters: frames in one row, played in order.
#include "art/figure_parts.h"
#include "art/palette.h"
#include "art/pictures.h"
#include "art/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tk::art {
namespace {

// The angles here are in radians, so kPi is half a turn.
constexpr float kPi = std::numbers::pi_v<float>;

// Spreads the frame index over 0 to 1 with both ends reached: in a five-frame sheet, frame 2 gives
// 2 / 4 = 0.5 and frame 4 gives 1. A one-frame sheet would divide by zero, so it stays at 0.
float frameT(int frame, const SheetLayout& layout) {
  return layout.frames > 1 ? static_cast<float>(frame) / static_cast<float>(layout.frames - 1) : 0.0f;
}

// A coin seen turning: its face narrows to an edge and widens again.
void coinFrame(tw::ImageData& img, int frame) {
  // Divides by the frame count rather than going through frameT. The width repeats after half a
  // turn, so the frame after the last would equal frame 0 and the sheet loops without showing one
  // width twice in a row.
  const float a = static_cast<float>(frame) * kPi / static_cast<float>(sheet::coin.frames);
  // The floor keeps the coin visible edge-on: at a quarter turn the cosine is 0 and the half-width
  // would vanish, so it stays at 2.5.
  const float w = std::max(2.5f, 13.0f * std::abs(std::cos(a)));
  fill(img, Ellipse{{16, 16}, w + 1.5f, 14.5f}, pal::ink);
  fill(img, Ellipse{{16, 16}, w, 13}, pal::goldDeep);
  // The bright face shifts left and up by a little, leaving the deep gold visible as a rim. Its
  // shift and width shrink with w so that it stays inside a narrow coin.
  fill(img, Ellipse{{16 - std::min(1.5f, w * 0.1f), 15}, std::max(1.5f, w - 2), 11.5f}, Linear{{8, 4}, pal::goldLight, {24, 28}, pal::gold});
  // The star is squeezed out once the face is too narrow to hold it; above that its size follows
  // w.
  if (w > 6) fill(img, star({16, 15}, 5, w * 0.45f, w * 0.2f), pal::goldDeep);
}

void gemFrame(tw::ImageData& img, int frame) {
  const Polygon cut{{{9, 6}, {23, 6}, {29, 13}, {16, 29}, {3, 13}}};
  fill(img, Offset{cut, 1.5f}, pal::ink);
  // The deep colour is the base for the facets below. Areas they leave uncovered, such as the
  // right side, keep it as their shade.
  fill(img, cut, pal::gemDeep);
  fill(img, Polygon{{{9, 6}, {23, 6}, {20, 13}, {12, 13}}}, pal::gemLight);
  fill(img, Polygon{{{3, 13}, {12, 13}, {16, 29}}}, pal::gem);
  fill(img, Polygon{{{12, 13}, {20, 13}, {16, 29}}}, shade(pal::gem, 0.25f));
  // The glint slides across the gem from frame to frame.
  const float t = frameT(frame, sheet::gem);
  // Moves from (6, 8) at the first frame to (26, 16) at the last.
  const Vec2 g{6 + 20 * t, 8 + 8 * t};
  // The sine makes the glint swell and shrink: its outer radius is 1 at both ends of the sheet and
  // 7 halfway, so it does not pop in or out.
  fill(img, star(g, 4, 6 * std::sin(t * kPi) + 1, 1.2f), withAlpha(pal::white, 0.9f));
}

void starFrame(tw::ImageData& img, int frame) {
  const float t = frameT(frame, sheet::star);
  // Grows from 8 to 22 along a quarter sine, fast at first. The clamp is reached at t = 0.625;
  // without it the sine would pass its peak and the star would shrink again.
  const float size = 8 + 14 * std::sin(std::min(1.0f, t * 1.6f) * kPi * 0.5f);
  // Opaque until t = 0.6, then a straight fade: t = 0.8 gives 0.5 and t = 1 gives 0. The colours
  // below are scaled by it, so the last frame ends empty.
  const float alpha = t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f;
  const Vec2 c{24, 24};
  fill(img, Circle{c, size * 1.1f}, Radial{c, size * 1.1f, withAlpha(pal::goldLight, 0.5f * alpha), withAlpha(pal::gold, 0)});
  fill(img, star(c, 5, size, size * 0.45f, t * 0.8f), withAlpha(pal::goldLight, alpha));
  fill(img, star(c, 5, size * 0.55f, size * 0.25f, t * 0.8f), withAlpha(pal::white, alpha));
  for (int i = 0; i < 4; ++i) {
    // Four sparks on the diagonals, starting at the star's outer radius and drifting up to 4
    // pixels beyond it.
    const Vec2 p = rotate({24, 24 - size - 4 * t}, c, static_cast<float>(i) * kPi / 2 + kPi / 4);
    fill(img, Circle{p, 1.8f}, withAlpha(pal::white, alpha * 0.8f));
  }
}

// Three claw marks drawn across, then fading.
void slashFrame(tw::ImageData& img, int frame) {
  const float t = frameT(frame, sheet::slash);
  // The stroke begins at 35% of its length and is complete at t = 0.5, just where the fade on the
  // next line starts.
  const float reach = std::min(1.0f, 0.35f + t * 1.3f);
  // The fade stops at 0.2 on the last frame, so the marks are still faintly there when the sheet
  // ends.
  const float alpha = t <= 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 1.6f;
  for (int k = 0; k < 3; ++k) {
    const float o = static_cast<float>(k - 1) * 20;
    // The offsets -20, 0 and 20 set the marks side by side, with starts at (4, 18), (24, 14) and
    // (44, 10).
    const Vec2 a{24 + o, 14 - o * 0.2f}, b{104 + o, 114 - o * 0.2f};
    const Vec2 end = lerp(a, b, reach);
    // Thin at the start, widest in the middle, tapering out: a claw's stroke.
    const Vec2 mid = lerp(a, end, 0.55f);
    // Two capsules share their widest end at mid, which makes one stroke tapering both ways. The
    // lighter pair below is narrower, so this dark one remains as a border.
    fill(img, Capsule{a, mid, 1.0f, 10.0f}, withAlpha(pal::bloodDeep, alpha * 0.85f));
    fill(img, Capsule{mid, end, 10.0f, 1.0f}, withAlpha(pal::bloodDeep, alpha * 0.85f));
    fill(img, Capsule{a, mid, 0.5f, 6.5f}, withAlpha(pal::bloodLight, alpha));
    fill(img, Capsule{mid, end, 6.5f, 0.5f}, withAlpha(pal::bloodLight, alpha));
    fill(img, Capsule{lerp(a, end, 0.25f), lerp(a, end, 0.8f), 0.5f, 2.5f}, withAlpha(pal::white, alpha));
  }
}

// A fireball flying right: bright core, flame tail licking back to the left.
void fireballFrame(tw::ImageData& img, int frame) {
  // Seeding from the frame index gives each frame its own flame while a rebuilt sheet comes out
  // the same. An extra or reordered draw changes what follows it, the sparks included.
  Random rng(400 + static_cast<std::uint64_t>(frame));
  for (int i = 0; i < 7; ++i) {
    // Tails start 18 to 30 pixels left of x = 40 at scattered heights and converge on the ball's
    // centre line.
    const float y = 32 + rng.range(-10, 10), len = rng.range(18, 30);
    fill(img, Capsule{{40 - len, y}, {40, 32}, 2.0f + rng.range(0, 2), 12}, withAlpha(pal::ember, 0.65f));
  }
  fill(img, Circle{{42, 32}, 20}, Radial{{42, 32}, 20, withAlpha(pal::torch, 0.6f), withAlpha(pal::ember, 0)});
  // The radius alternates between 13 and 14 so the ball pulses. The gradient centre sits where the
  // white core is drawn next.
  fill(img, Circle{{42, 32}, 13 + static_cast<float>(frame % 2)}, Radial{{45, 30}, 14, pal::goldLight, pal::ember});
  fill(img, Circle{{45, 30}, 6}, withAlpha(pal::white, 0.9f));
  for (int i = 0; i < 3; ++i) fill(img, Circle{{rng.range(6, 30), rng.range(18, 46)}, rng.range(1.2f, 2.5f)}, pal::torchLight);
}

void healFrame(tw::ImageData& img, int frame) {
  const float t = frameT(frame, sheet::heal);
  // Rises from 0.5 to 1 at mid-sheet, then falls to 0.1 on the last frame.
  const float alpha = t < 0.5f ? 0.5f + t : 1.0f - (t - 0.5f) * 1.8f;
  auto cross = [&](Vec2 c, float s, float a) {
    // Each plus is filled as one Union, so the translucent colour is not laid twice where the arms
    // cross. The white one is shorter and thinner, leaving a green border.
    fill(img, Union{RoundRect{c.x - s * 0.3f, c.y - s, c.x + s * 0.3f, c.y + s, s * 0.15f},
                    RoundRect{c.x - s, c.y - s * 0.3f, c.x + s, c.y + s * 0.3f, s * 0.15f}},
         withAlpha(pal::heal, a));
    fill(img, Union{RoundRect{c.x - s * 0.15f, c.y - s * 0.8f, c.x + s * 0.15f, c.y + s * 0.8f, s * 0.1f},
                    RoundRect{c.x - s * 0.8f, c.y - s * 0.15f, c.x + s * 0.8f, c.y + s * 0.15f, s * 0.1f}},
         withAlpha(pal::white, a));
  };
  const float rise = t * 16;
  fill(img, Circle{{24, 28 - rise}, 18}, Radial{{24, 28 - rise}, 18, withAlpha(pal::healLight, 0.4f * alpha), withAlpha(pal::heal, 0)});
  cross({24, 28 - rise}, 10, alpha);
  // The side crosses climb 9.6 and 12.8 pixels while the large one climbs 16, so the three drift
  // apart.
  cross({10, 38 - rise * 0.6f}, 4.5f, alpha * 0.8f);
  cross({38, 40 - rise * 0.8f}, 5, alpha * 0.8f);
}

void frostFrame(tw::ImageData& img, int frame) {
  const float t = frameT(frame, sheet::frost);
  // Holds until t = 0.7, then fades to nothing: t = 0.85 gives 0.5.
  const float alpha = t < 0.7f ? 1.0f : 1.0f - (t - 0.7f) / 0.3f;
  const Vec2 c{24, 24};
  const float s = 10 + 8 * std::sin(t * kPi);
  fill(img, Circle{c, s + 6}, Radial{c, s + 6, withAlpha(pal::frost, 0.45f * alpha), withAlpha(pal::frost, 0)});
  for (int i = 0; i < 6; ++i) {
    // Arms stand 60 degrees apart and turn together by up to 0.6 radians; the centre star turns by
    // up to 1, so it slides against them.
    const Vec2 tip = rotate({24, 24 - s}, c, static_cast<float>(i) * kPi / 3 + t * 0.6f);
    fill(img, Capsule{c, tip, 2.8f, 0.8f}, withAlpha(pal::frost, alpha));
    fill(img, Capsule{c, lerp(c, tip, 0.7f), 1.2f, 0.4f}, withAlpha(pal::white, alpha));
  }
  fill(img, star(c, 4, s * 0.6f, 1.5f, t), withAlpha(pal::white, alpha));
}

}  // namespace

// The layout and painter in a case must belong together, because painters using frameT read their
// own layout for timing while makeSheet counts frames from the one passed here.
tw::ImageData makeEffectSheet(Effect effect) {
  switch (effect) {
    case Effect::coin: return makeSheet(sheet::coin, coinFrame);
    case Effect::gem: return makeSheet(sheet::gem, gemFrame);
    case Effect::star: return makeSheet(sheet::star, starFrame);
    case Effect::slash: return makeSheet(sheet::slash, slashFrame);
    case Effect::fireball: return makeSheet(sheet::fireball, fireballFrame);
    case Effect::heal: return makeSheet(sheet::heal, healFrame);
    case Effect::frost: return makeSheet(sheet::frost, frostFrame);
  }
  // Reached only by a value outside the cases above; the result is a default, unpainted image.
  return {};
}

tw::ImageData makeNearDeathEdge(NearDeathEdge edge) {
  const bool side = edge == NearDeathEdge::side;
  // The depth runs across a side strip and down the other kind. The bright edge is at column 0 or
  // row 0, so the opposite screen edge needs the picture flipped.
  tw::ImageData img(side ? nearDeathDepth : nearDeathLength, side ? nearDeathLength : nearDeathDepth);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      // 1 at the screen's edge, 0 where the glow ends; squared, so it fades
      // quickly and leaves what lies just inside it clear.
      const float depth = static_cast<float>(side ? x : y) + 0.5f;
      const float a = 1.0f - depth / static_cast<float>(nearDeathDepth);
      auto* p = img.pixel(x, y);
      // Halfway in, a = 0.5 gives red 185 and alpha 56. The peaks are 220 and 225, so the casts
      // cannot overflow a byte.
      p[0] = static_cast<std::uint8_t>(150 + 70 * a);
      p[1] = 10;
      p[2] = 18;
      p[3] = static_cast<std::uint8_t>(225.0f * a * a);
    }
  return img;
}

}  // namespace tk::art
