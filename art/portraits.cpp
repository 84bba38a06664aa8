// Dialog speaker portraits and minion portraits: a head-and-shoulders view (for
// a minion, its whole body) on a lit round backdrop, 128 by 128, so they sit
// inside ui/portrait_frame.
#include "art/figure_parts.h"
#include "art/palette.h"
#include "art/pictures.h"

#include <cmath>
#include <numbers>

namespace tk::art {
namespace {

constexpr float kS = static_cast<float>(portraitSize);

void backdrop(tw::ImageData& img, Color light) {
  fill(img, RoundRect{10, 10, kS - 10, kS - 10, 16}, Radial{{64, 54}, 80, shade(light, -0.35f), pal::night});
}

// Paints the figure on its own layer, inks it, and lays it over the backdrop.
template <class Paint>
tw::ImageData portrait(Color light, Paint paint) {
  // The figure gets its own layer so that the outline follows its silhouette; on the backdrop
  // there would be no separate shape to trace.
  tw::ImageData figure(portraitSize, portraitSize);
  paint(figure);
  outlineSilhouette(figure, 2.5f, pal::ink);
  tw::ImageData img(portraitSize, portraitSize);
  backdrop(img, light);
  // Keep the figure inside the frame's window.
  for (int y = 0; y < portraitSize; ++y)
    for (int x = 0; x < portraitSize; ++x) {
      // Sampled at the pixel centre, the signed distance becomes coverage: 3 pixels inside gives
      // 1, on the edge 0.5, half a pixel outside 0. The rectangle must match the one in backdrop,
      // or the figure would spill past it or stop short.
      const float inside = std::clamp(0.5f - RoundRect{10, 10, kS - 10, kS - 10, 16}.distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f, 1.0f);
      // Scaling the alpha after the outline is drawn clips the ink too.
      figure.pixel(x, y)[3] = toByte(static_cast<float>(figure.pixel(x, y)[3]) / 255.0f * inside);
    }
  blit(img, figure, 0, 0);
  return img;
}

// Painted back to front: shoulders, hood, then the dark opening the eyes glow in.
void keeperBust(tw::ImageData& img) {
  fill(img, Offset{Polygon{{{34, 92}, {94, 92}, {112, 130}, {16, 130}}}, 6.0f}, topLit(pal::robe, 86, 130, 0.1f, 0.4f));
  fill(img, Circle{{64, 62}, 40}, topLit(pal::robe, 22, 102, 0.25f, 0.35f));
  fill(img, Ellipse{{66, 68}, 27, 24}, Radial{{66, 68}, 27, hex(0x0b0612), pal::robeDeep});
  for (Vec2 e : {Vec2{56, 68}, Vec2{76, 68}}) {
    fill(img, Circle{e, 13}, Radial{e, 13, withAlpha(pal::eyeGlow, 0.45f), withAlpha(pal::eyeGlow, 0)});
    fill(img, Ellipse{e, 5, 7.5f}, pal::eyeGlow);
    fill(img, Circle{{e.x - 1.5f, e.y - 3}, 1.8f}, pal::white);
  }
  // The second circle cuts the rim ring down to its upper right arc: (92, 34) lies about 9 from
  // its centre and is kept, (36, 90) lies about 88 away and is not.
  fill(img, Intersect{Ring{Circle{{64, 62}, 39}, 3}, Circle{{100, 30}, 44}}, withAlpha(pal::torchLight, 0.5f));
}

void bossBust(tw::ImageData& img) {
  fill(img, Circle{{24, 112}, 26}, topLit(pal::steel, 86, 138, 0.35f, 0.35f));
  fill(img, Circle{{104, 112}, 26}, topLit(pal::steel, 86, 138, 0.35f, 0.35f));
  fill(img, Offset{Polygon{{{40, 100}, {88, 100}, {88, 130}, {40, 130}}}, 8.0f}, topLit(pal::steel, 92, 130, 0.3f, 0.3f));
  fill(img, Offset{Polygon{{{40, 34}, {88, 34}, {88, 90}, {40, 90}}}, 16.0f}, topLit(pal::steel, 18, 106, 0.45f, 0.35f));
  // The slit spans y 56 to 70, so eyes centred at 63 with a half-height of 3.5 stay within it.
  fill(img, RoundRect{30, 56, 98, 70, 4}, pal::ink);
  fill(img, line({64, 62}, {64, 100}, 8), pal::ink);
  for (Vec2 e : {Vec2{46, 63}, Vec2{82, 63}}) {
    fill(img, Circle{e, 12}, Radial{e, 12, withAlpha(pal::frost, 0.55f), withAlpha(pal::frost, 0)});
    fill(img, Ellipse{e, 6, 3.5f}, shade(pal::frost, 0.5f));
  }
  fill(img, Capsule{{64, 18}, {100, 4}, 9, 5}, pal::bone);
  fill(img, line({64, 22}, {64, 50}, 6), pal::gold);
}

void narratorBust(tw::ImageData& img) {
  // An old owl, keeper of the dungeon's chronicle, with spectacles.
  fill(img, Ellipse{{64, 96}, 46, 40}, topLit(hex(0x8a6a4a), 56, 136, 0.2f, 0.35f));
  fill(img, Ellipse{{64, 104}, 28, 26}, topLit(pal::parchment, 78, 130, 0.15f, 0.2f));
  fill(img, Circle{{64, 60}, 38}, topLit(hex(0x9a7a56), 22, 98, 0.25f, 0.3f));
  fill(img, Polygon{{{30, 34}, {40, 12}, {50, 30}}}, hex(0x7a5a3a));
  fill(img, Polygon{{{78, 30}, {88, 12}, {98, 34}}}, hex(0x7a5a3a));
  for (Vec2 e : {Vec2{48, 60}, Vec2{80, 60}}) {
    fill(img, Circle{e, 15}, pal::bone);
    drawEye(img, e, 7, 8, pal::torch);
    stroke(img, Circle{e, 15}, 3, pal::goldDeep);
  }
  // The bridge fills the gap between the lenses: 48 + 15 = 63 and 80 - 15 = 65.
  fill(img, line({63, 60}, {65, 60}, 3), pal::goldDeep);
  fill(img, Polygon{{{58, 72}, {70, 72}, {64, 86}}}, pal::torch);
}

}  // namespace

// Numbers other than 0 and 1 fall to the narrator, so an unknown speaker still gets a picture.
tw::ImageData makeSpeakerPortrait(int speaker) {
  switch (speaker) {
    case 0: return portrait(pal::torch, keeperBust);
    case 1: return portrait(pal::frostDeep, bossBust);
    default: return portrait(pal::parchment, narratorBust);
  }
}

tw::ImageData makeMinionPortrait(int id) {
  const MinionBust bust = paintMinionBust(id);
  // Capturing by reference works because portrait calls the painter before it returns, while bust
  // is still alive.
  return portrait(bust.light, [&bust](tw::ImageData& img) { blit(img, bust.figure, 0, 0); });
}

}  // namespace tk::art
