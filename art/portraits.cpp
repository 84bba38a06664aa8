// Dialog speaker portraits and minion portraits: a head-and-shoulders view on
// a lit round backdrop, 128 by 128, so they sit inside ui/portrait_frame.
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
  tw::ImageData figure(portraitSize, portraitSize);
  paint(figure);
  outlineSilhouette(figure, 2.5f, pal::ink);
  tw::ImageData img(portraitSize, portraitSize);
  backdrop(img, light);
  // Keep the figure inside the frame's window.
  for (int y = 0; y < portraitSize; ++y)
    for (int x = 0; x < portraitSize; ++x) {
      const float inside = std::clamp(0.5f - RoundRect{10, 10, kS - 10, kS - 10, 16}.distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f, 1.0f);
      figure.pixel(x, y)[3] = toByte(static_cast<float>(figure.pixel(x, y)[3]) / 255.0f * inside);
    }
  blit(img, figure, 0, 0);
  return img;
}

void keeperBust(tw::ImageData& img) {
  fill(img, Offset{Polygon{{{34, 92}, {94, 92}, {112, 130}, {16, 130}}}, 6.0f}, topLit(pal::robe, 86, 130, 0.1f, 0.4f));
  fill(img, Circle{{64, 62}, 40}, topLit(pal::robe, 22, 102, 0.25f, 0.35f));
  fill(img, Ellipse{{66, 68}, 27, 24}, Radial{{66, 68}, 27, hex(0x0b0612), pal::robeDeep});
  for (Vec2 e : {Vec2{56, 68}, Vec2{76, 68}}) {
    fill(img, Circle{e, 13}, Radial{e, 13, withAlpha(pal::eyeGlow, 0.45f), withAlpha(pal::eyeGlow, 0)});
    fill(img, Ellipse{e, 5, 7.5f}, pal::eyeGlow);
    fill(img, Circle{{e.x - 1.5f, e.y - 3}, 1.8f}, pal::white);
  }
  fill(img, Intersect{Ring{Circle{{64, 62}, 39}, 3}, Circle{{100, 30}, 44}}, withAlpha(pal::torchLight, 0.5f));
}

void bossBust(tw::ImageData& img) {
  fill(img, Circle{{24, 112}, 26}, topLit(pal::steel, 86, 138, 0.35f, 0.35f));
  fill(img, Circle{{104, 112}, 26}, topLit(pal::steel, 86, 138, 0.35f, 0.35f));
  fill(img, Offset{Polygon{{{40, 100}, {88, 100}, {88, 130}, {40, 130}}}, 8.0f}, topLit(pal::steel, 92, 130, 0.3f, 0.3f));
  fill(img, Offset{Polygon{{{40, 34}, {88, 34}, {88, 90}, {40, 90}}}, 16.0f}, topLit(pal::steel, 18, 106, 0.45f, 0.35f));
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
  fill(img, line({63, 60}, {65, 60}, 3), pal::goldDeep);
  fill(img, Polygon{{{58, 72}, {70, 72}, {64, 86}}}, pal::torch);
}

void imp(tw::ImageData& img) {
  fill(img, Polygon{{{30, 50}, {20, 14}, {46, 38}}}, pal::bloodDeep);
  fill(img, Polygon{{{98, 50}, {108, 14}, {82, 38}}}, pal::bloodDeep);
  fill(img, Ellipse{{64, 112}, 34, 24}, topLit(pal::blood, 88, 136, 0.2f, 0.3f));
  fill(img, Circle{{64, 66}, 36}, topLit(pal::bloodLight, 30, 102, 0.15f, 0.4f));
  drawEye(img, {50, 64}, 7, 9, pal::torch);
  drawEye(img, {78, 64}, 7, 9, pal::torch);
  fill(img, Intersect{Circle{{64, 80}, 12}, Polygon{{{40, 82}, {90, 82}, {90, 100}, {40, 100}}}}, pal::bloodDeep);
  fill(img, Polygon{{{56, 82}, {60, 82}, {58, 88}}}, pal::white);
  fill(img, Polygon{{{68, 82}, {72, 82}, {70, 88}}}, pal::white);
}

void slime(tw::ImageData& img) {
  const auto body = Union{Ellipse{{64, 94}, 46, 30}, Circle{{64, 70}, 32}};
  fill(img, body, Linear{{0, 38}, pal::healLight, {0, 124}, pal::poisonDeep}, 0.95f);
  fill(img, Ellipse{{48, 56}, 9, 6, -0.5f}, withAlpha(pal::white, 0.7f));
  drawEye(img, {52, 80}, 6, 8, pal::poisonDeep);
  drawEye(img, {76, 80}, 6, 8, pal::poisonDeep);
  fill(img, Capsule{{58, 96}, {70, 96}, 2, 2}, pal::poisonDeep);
  fill(img, Circle{{92, 104}, 5}, withAlpha(pal::white, 0.35f));
}

void bat(tw::ImageData& img) {
  for (float side : {-1.0f, 1.0f}) {
    Polygon wing{{{64 + side * 20, 60}, {64 + side * 58, 40}, {64 + side * 52, 70}, {64 + side * 44, 64},
                  {64 + side * 38, 86}, {64 + side * 28, 76}, {64 + side * 18, 90}}};
    fill(img, wing, Linear{{64, 40}, hex(0x6a4a8a), {64 + side * 58, 90}, pal::robeDeep});
  }
  fill(img, Polygon{{{44, 50}, {46, 22}, {60, 42}}}, hex(0x5a3e7a));
  fill(img, Polygon{{{84, 50}, {82, 22}, {68, 42}}}, hex(0x5a3e7a));
  fill(img, Circle{{64, 66}, 28}, topLit(hex(0x7a5a9a), 38, 94, 0.2f, 0.35f));
  drawEye(img, {53, 64}, 6, 8, pal::blood);
  drawEye(img, {75, 64}, 6, 8, pal::blood);
  fill(img, Polygon{{{58, 80}, {62, 80}, {60, 86}}}, pal::white);
  fill(img, Polygon{{{66, 80}, {70, 80}, {68, 86}}}, pal::white);
}

void skeleton(tw::ImageData& img) {
  fill(img, RoundRect{44, 100, 84, 130, 10}, topLit(pal::bone, 100, 130, 0.1f, 0.3f));
  for (int i = 0; i < 3; ++i) fill(img, line({48, 106 + static_cast<float>(i) * 7}, {80, 106 + static_cast<float>(i) * 7}, 2.5f), pal::parchment);
  fill(img, Circle{{64, 62}, 34}, topLit(pal::bone, 28, 96, 0.15f, 0.3f));
  fill(img, RoundRect{46, 80, 82, 100, 8}, topLit(pal::bone, 80, 100, 0.1f, 0.3f));
  fill(img, Ellipse{{51, 62}, 10, 11}, pal::ink);
  fill(img, Ellipse{{77, 62}, 10, 11}, pal::ink);
  fill(img, Circle{{51, 62}, 3.5f}, pal::frost);
  fill(img, Circle{{77, 62}, 3.5f}, pal::frost);
  fill(img, Polygon{{{64, 72}, {60, 80}, {68, 80}}}, pal::ink);
  for (int i = 0; i < 4; ++i) fill(img, line({52 + static_cast<float>(i) * 8, 88}, {52 + static_cast<float>(i) * 8, 98}, 2), pal::parchment);
}

void spider(tw::ImageData& img) {
  for (int i = 0; i < 4; ++i)
    for (float side : {-1.0f, 1.0f}) {
      const float y = 62 + static_cast<float>(i) * 12;
      const Vec2 knee{64 + side * (40 + static_cast<float>(i) * 2), y - 20}, foot{64 + side * 56, y + 18};
      fill(img, Capsule{{64, 76}, knee, 4, 3}, pal::dusk);
      fill(img, Capsule{knee, foot, 3, 1.5f}, pal::dusk);
    }
  fill(img, Ellipse{{64, 100}, 30, 24}, topLit(pal::slateDeep, 76, 124, 0.2f, 0.4f));
  fill(img, Polygon{{{64, 92}, {72, 104}, {64, 114}, {56, 104}}}, pal::blood);
  fill(img, Circle{{64, 66}, 24}, topLit(pal::slate, 42, 90, 0.2f, 0.4f));
  for (Vec2 e : {Vec2{54, 62}, Vec2{74, 62}, Vec2{58, 52}, Vec2{70, 52}})
    fill(img, Circle{e, e.y < 60 ? 3.5f : 6.0f}, Radial{{e.x - 1, e.y - 1}, 6, pal::bloodLight, pal::bloodDeep});
}

void wisp(tw::ImageData& img) {
  const auto flame = Union{Circle{{64, 78}, 32}, Polygon{{{32, 74}, {52, 16}, {64, 40}, {80, 8}, {96, 74}}}};
  fill(img, flame, Linear{{0, 8}, pal::frost, {0, 110}, pal::manaDeep}, 0.95f);
  fill(img, Offset{flame, -10.0f}, Linear{{0, 20}, pal::white, {0, 100}, pal::manaLight}, 0.8f);
  drawEye(img, {53, 78}, 6, 8, pal::manaDeep);
  drawEye(img, {75, 78}, 6, 8, pal::manaDeep);
  fill(img, Ellipse{{64, 94}, 5, 3.5f}, pal::manaDeep);
}

}  // namespace

tw::ImageData makeSpeakerPortrait(int speaker) {
  switch (speaker) {
    case 0: return portrait(pal::torch, keeperBust);
    case 1: return portrait(pal::frostDeep, bossBust);
    default: return portrait(pal::parchment, narratorBust);
  }
}

tw::ImageData makeMinionPortrait(int id) {
  switch (id % 6) {
    case 0: return portrait(pal::ember, imp);
    case 1: return portrait(pal::poison, slime);
    case 2: return portrait(pal::gem, bat);
    case 3: return portrait(pal::frostDeep, skeleton);
    case 4: return portrait(pal::blood, spider);
    default: return portrait(pal::mana, wisp);
  }
}

}  // namespace tk::art
