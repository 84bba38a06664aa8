// The raiding adventurer: a chibi hero with sword, shield and cape, facing
// left towards the keeper. Every look is the same drawing in other colours, so
// all sheets share one silhouette and one frame layout and the SwapTwo shader
// can swap them on one animated figure.
#include "art/figure_parts.h"
#include "art/palette.h"
#include "art/pictures.h"

#include <array>
#include <cmath>

namespace tk::art {
namespace {

struct Look {
  Color tunic, trim, cape, hair, metal, skin, plume;
};

// Knight, ranger, rogue, cleric, barbarian, witch hunter, crusader, bandit.
const std::array<Look, 8> looks{{
    {hex(0x3d6ec9), pal::gold, pal::blood, hex(0x6b3e26), pal::steel, pal::skin, pal::bloodLight},
    {hex(0x3e8a3a), hex(0xa8743e), hex(0x2f5e2a), hex(0xe6b85a), hex(0xb09a6a), pal::skin, hex(0x9ad86a)},
    {hex(0x4f4766), hex(0xb03a6a), hex(0x27213a), hex(0x2a2630), hex(0x8a8fa8), hex(0xd9a27a), hex(0x7a6a9a)},
    {hex(0xece6d6), pal::gold, hex(0x6aa0d8), hex(0xd0682c), pal::gold, pal::skin, pal::goldLight},
    {hex(0xb03a2e), hex(0xb8a07a), hex(0x5a2a1a), hex(0xe07a2a), hex(0x6e6e80), hex(0xc88a62), hex(0xf2d0a0)},
    {hex(0x2a8a8a), hex(0xc8d0e0), hex(0x1a4a5a), hex(0xeceaf2), pal::steel, hex(0xf6d6c0), hex(0x7ae0e0)},
    {hex(0xd8a830), hex(0xf6f0e0), hex(0xb02a4a), hex(0x1e1a22), pal::goldLight, hex(0x8a5a3a), hex(0xffffff)},
    {hex(0x8a5a34), hex(0xd8b878), hex(0x4a3a2a), hex(0x3a2a1a), hex(0xa0a0a8), hex(0xe8b890), hex(0xd84a3a)},
}};

// The figure with no look of its own: what the animator draws before a swap.
const Look greyLook{hex(0x9a9aa6), hex(0xd0d0d6), hex(0x6a6a76), hex(0x55555e), hex(0xc8c8d0), hex(0xe4e4ea), hex(0xb0b0ba)};
// Loud, clashing colours so a working swap is impossible to miss.
const Look loudLook{hex(0xff2ad4), hex(0x2aff5a), hex(0x00e0ff), hex(0xffee00), hex(0xff7a00), hex(0x7affd4), hex(0xff0044)};

struct Pose {
  float bob = 0;
  float lean = 0;        // radians about the feet; negative leans forward (left)
  Vec2 hand{42, 84};     // sword hand
  float swordAngle = 0;  // 0 points up, positive turns clockwise
  bool hurt = false;
  float swoosh = 0;      // strength of the swing trail, 0 for none
};

Vec2 direction(float angle) { return {std::sin(angle), -std::cos(angle)}; }

void drawSword(tw::ImageData& img, Vec2 hand, float angle, const Look& look) {
  const Vec2 d = direction(angle), side{-d.y, d.x};
  fill(img, Circle{hand - d * 7, 3.2f}, look.trim);  // pommel
  const Vec2 base = hand + d * 6, tip = hand + d * 46;
  fill(img, Capsule{base, tip, 4.2f, 1.2f}, Linear{base - side * 4, shade(look.metal, 0.5f), base + side * 4, shade(look.metal, -0.25f)});
  fill(img, line(base + d * 2, tip - d * 6, 1.2f), withAlpha(pal::white, 0.7f));
  fill(img, line(base - side * 9, base + side * 9, 4.5f), look.trim);  // crossguard
}

void paintAdventurer(tw::ImageData& img, const Pose& pose, const Look& look) {
  const Vec2 pivot{64, 114};
  auto P = [&](float x, float y) { return rotate({x, y + pose.bob}, pivot, pose.lean); };
  const float by = pose.bob;

  // Cape behind everything, swinging a little with the body.
  fill(img, Offset{Polygon{{P(58, 64), P(80, 64), P(92, 104), P(66, 108)}}, 3.0f}, topLit(look.cape, 60 + by, 110, 0.1f, 0.4f));

  // Legs and boots (feet stay planted, so they ignore the bob).
  for (float x : {56.0f, 71.0f}) {
    fill(img, Capsule{P(x, 94), {x, 106}, 5.5f, 5}, shade(look.tunic, -0.35f));
    fill(img, Ellipse{{x - 3, 110}, 8, 5.5f}, topLit(pal::leather, 104, 115, 0.2f, 0.3f));
  }

  // Shield on the far arm.
  const Vec2 sc = P(86, 80);
  Polygon heater{{{sc.x - 13, sc.y - 15}, {sc.x + 13, sc.y - 15}, {sc.x + 12, sc.y + 2}, {sc.x, sc.y + 17}, {sc.x - 12, sc.y + 2}}};
  fill(img, Offset{heater, 2.0f}, topLit(look.metal, sc.y - 17, sc.y + 19, 0.35f, 0.35f));
  fill(img, Offset{heater, -2.5f}, topLit(look.cape, sc.y - 12, sc.y + 14, 0.2f, 0.3f));
  fill(img, line({sc.x, sc.y - 10}, {sc.x, sc.y + 10}, 3.5f), look.trim);
  fill(img, line({sc.x - 8, sc.y - 4}, {sc.x + 8, sc.y - 4}, 3.5f), look.trim);

  // Body: tunic, belt and buckle.
  const Offset body{Polygon{{P(58, 72), P(68, 72), P(68, 87), P(58, 87)}}, 12.0f};
  fill(img, body, topLit(look.tunic, 60 + by, 99 + by, 0.25f, 0.35f));
  fill(img, Intersect{body, Polygon{{P(40, 87), P(90, 87), P(90, 93), P(40, 93)}}}, pal::leatherDeep);
  fill(img, Offset{Polygon{{P(60, 88), P(64, 88), P(64, 92), P(60, 92)}}, 2.0f}, look.trim);
  fill(img, Polygon{{P(52, 62), P(74, 62), P(63, 74)}}, look.trim);  // collar

  // Head: face, hair, helmet band and plume.
  const Vec2 head = P(60, 40);
  fill(img, Circle{head, 23}, topLit(look.skin, head.y - 23, head.y + 23, 0.15f, 0.2f));
  fill(img, Intersect{Circle{head, 24.5f}, Polygon{{P(20, 0), P(100, 0), P(100, 33), P(20, 33)}}}, topLit(look.hair, head.y - 24, head.y, 0.3f, 0.2f));
  fill(img, Circle{P(77, 36), 9}, look.hair);  // hair at the back of the head
  fill(img, Intersect{Ring{Circle{head, 22}, 6}, Polygon{{P(20, 14), P(100, 14), P(100, 26), P(20, 26)}}}, topLit(look.metal, head.y - 26, head.y - 14, 0.4f, 0.2f));
  fill(img, Capsule{P(62, 14), P(80, 4), 5, 3}, look.plume);
  fill(img, Capsule{P(66, 12), P(86, 8), 4, 2}, shade(look.plume, -0.2f));

  const Vec2 e1 = P(48, 45), e2 = P(62, 45);
  drawEye(img, e1, 3.8f, 5.2f, pal::ink, pose.hurt);
  drawEye(img, e2, 3.8f, 5.2f, pal::ink, pose.hurt);
  fill(img, Ellipse{P(44, 53), 4, 2.5f}, withAlpha(pal::bloodLight, 0.45f));
  fill(img, Ellipse{P(67, 53), 4, 2.5f}, withAlpha(pal::bloodLight, 0.45f));
  if (pose.hurt)
    fill(img, Ellipse{P(54, 56), 3.5f, 3}, pal::bloodDeep);
  else
    fill(img, Capsule{P(52, 55), P(57, 55), 1.2f, 1.2f}, pal::bloodDeep);

  // Sword arm.
  const Vec2 shoulder = P(56, 68);
  drawSword(img, pose.hand, pose.swordAngle, look);
  fill(img, Capsule{shoulder, pose.hand, 6, 5}, topLit(look.tunic, shoulder.y - 6, pose.hand.y + 6, 0.2f, 0.3f));
  fill(img, Circle{pose.hand, 5.5f}, topLit(look.skin, pose.hand.y - 5, pose.hand.y + 5, 0.15f, 0.25f));
}

// The white arc a fast swing leaves behind.
void drawSwoosh(tw::ImageData& img, float strength) {
  if (strength <= 0) return;
  const Vec2 c{52, 72};
  const Subtract crescent{Circle{c, 46}, Circle{{c.x + 9, c.y - 2}, 42}};
  fill(img, Intersect{crescent, Polygon{{{0, 0}, {36, 0}, {36, 128}, {0, 128}}}}, withAlpha(pal::white, 0.6f * strength));
}

tw::ImageData paintSheet(const Look& look) {
  return makeSheet(sheet::adventurer, [&look](tw::ImageData& img, int frame) {
    Pose pose;
    switch (frame) {
      case sheet::advIdle0: pose.hand = {40, 84}; pose.swordAngle = -0.35f; break;
      case sheet::advIdle1: pose.bob = 2; pose.hand = {40, 86}; pose.swordAngle = -0.3f; break;
      case sheet::advHurt: pose.lean = 0.16f; pose.hurt = true; pose.hand = {48, 90}; pose.swordAngle = -1.1f; break;
      case sheet::advAttack0: pose.lean = 0.08f; pose.hand = {72, 72}; pose.swordAngle = 0.75f; break;
      case sheet::advAttack1: pose.lean = -0.16f; pose.hand = {30, 70}; pose.swordAngle = -1.5f; pose.swoosh = 1; break;
      case sheet::advAttack2: pose.lean = -0.1f; pose.hand = {36, 90}; pose.swordAngle = -2.3f; pose.swoosh = 0.45f; break;
      default: break;
    }
    paintAdventurer(img, pose, look);
    finishFigure(img, 2.5f, {64, 115}, 32, 6);
    drawSwoosh(img, pose.swoosh);
  });
}

tw::ImageData swapFrame(const Look& look) {
  tw::ImageData frame(sheet::adventurer.frameWidth, sheet::adventurer.frameHeight);
  paintAdventurer(frame, Pose{}, look);
  finishFigure(frame, 2.5f, {64, 115}, 32, 6);
  return halve(frame);
}

}  // namespace

tw::ImageData makeAdventurerSheet(int variant) {
  return paintSheet(looks[static_cast<std::size_t>(variant) % looks.size()]);
}
tw::ImageData makeAdventurerBase() { return paintSheet(greyLook); }
tw::ImageData makeSwapFigure() { return swapFrame(greyLook); }
tw::ImageData makeSwapColours() { return swapFrame(loudLook); }

}  // namespace tk::art
