// The bosses: three champions of the raiding guilds, each a head taller and
// far heavier than the rank and file. Frames: two idle, attack, hurt.
#include "art/figure_parts.h"
#include "art/palette.h"
#include "art/pictures.h"

#include <cmath>

namespace tk::art {
namespace {

// How one frame differs from the standing figure, in pixels and radians. poseFor fills it by
// position, so the order of the fields matters.
struct Pose {
  // Added to y before the lean is applied. Since y grows downwards, a positive bob sinks the body.
  float bob = 0;
  float lean = 0;      // radians about the feet, negative leans forward (left)
  float weapon = 0;    // weapon swing, radians
  bool hurt = false;
};

// The first idle frame, like any frame number without a case, falls to the default and gets the
// all-zero standing pose.
Pose poseFor(int frame) {
  switch (frame) {
    case sheet::bossIdle1: return {3, 0, 0.05f, false};
    case sheet::bossAttack: return {1, -0.12f, -0.95f, false};
    case sheet::bossHurt: return {0, 0.15f, 0.3f, true};
    default: return {};
  }
}

// Unit vector for an angle measured from straight up, with y growing downwards: 0 gives (0, -1),
// and a negative angle tips to the left, the way the bosses face.
Vec2 dir(float angle) { return {std::sin(angle), -std::cos(angle)}; }

// A glowing eye slit or a pair of angry brows, shared by the three.
void glowingEyes(tw::ImageData& img, Vec2 a, Vec2 b, Color c, bool hurt) {
  for (Vec2 e : {a, b}) {
    // The halo goes down first and fades to nothing at its own radius, so it leaves no hard rim
    // around the eye drawn over it.
    fill(img, Circle{e, 10}, Radial{e, 10, withAlpha(c, 0.5f), withAlpha(c, 0)});
    if (hurt)
      fill(img, line({e.x - 4, e.y - 2}, {e.x + 4, e.y + 2}, 3), c);
    else
      fill(img, Ellipse{e, 4.5f, 3.2f}, shade(c, 0.5f));
  }
}

// Parts are painted from back to front, cape first and hammer hand last, so reordering the fills
// changes what covers what.
void paladin(tw::ImageData& img, const Pose& pose) {
  const Vec2 pivot{96, 176};
  // Places a point of the standing figure in this pose: bob first, then the turn about the feet.
  // In the attack frame a lean of -0.12 carries the head, some 117 pixels above the pivot, about
  // 14 pixels to the left.
  auto P = [&](float x, float y) { return rotate({x, y + pose.bob}, pivot, pose.lean); };
  const Color armour = pose.hurt ? mix(pal::steel, pal::bloodLight, 0.3f) : pal::steel;
  // Cape.
  fill(img, Offset{Polygon{{P(84, 84), P(124, 84), P(142, 166), P(96, 170)}}, 4.0f}, topLit(pal::blood, 80, 172, 0.15f, 0.45f));
  // Legs in greaves.
  for (float x : {80.0f, 108.0f}) {
    // The hip goes through P but the ankle does not, so the feet stay planted while the body bobs
    // and leans, and the leg stretches to fit.
    fill(img, Capsule{P(x, 140), {x, 162}, 11, 10}, topLit(pal::steelDeep, 140, 170, 0.3f, 0.2f));
    fill(img, Ellipse{{x - 4, 168}, 15, 8}, topLit(armour, 160, 176, 0.2f, 0.4f));
  }
  // Breastplate with tabard.
  const Offset chest{Polygon{{P(70, 90), P(122, 90), P(116, 138), P(76, 138)}}, 12.0f};
  // The gradient covers the shape after its offset: 90 - 12 = 78 down to 138 + 12 = 150. Change
  // the offset and these limits should follow.
  fill(img, chest, topLit(armour, 78, 150, 0.35f, 0.35f));
  fill(img, Polygon{{P(84, 100), P(108, 100), P(104, 152), P(96, 160), P(88, 152)}}, topLit(pal::bone, 100, 160, 0.1f, 0.2f));
  fill(img, line(P(96, 108), P(96, 146), 6), pal::blood);
  fill(img, line(P(86, 120), P(106, 120), 6), pal::blood);
  // A wide band cut to the breastplate's outline, which makes a belt that fits without tracing the
  // curve again.
  fill(img, Intersect{chest, Polygon{{P(40, 134), P(150, 134), P(150, 142), P(40, 142)}}}, pal::goldDeep);
  // Pauldrons.
  for (Vec2 s : {P(66, 92), P(126, 92)}) {
    fill(img, Circle{s, 17}, topLit(armour, s.y - 17, s.y + 17, 0.4f, 0.35f));
    fill(img, Ring{Circle{s, 14}, 3}, pal::gold);
  }
  // Great helm with a glowing visor.
  const Vec2 head = P(96, 58);
  fill(img, Offset{Polygon{{P(80, 40), P(112, 40), P(112, 74), P(80, 74)}}, 12.0f}, topLit(armour, 28, 86, 0.45f, 0.35f));
  // Hung from the head's position but not turned with it, so the slit stays level when the body
  // leans. It reaches further left than right because he faces left.
  fill(img, RoundRect{head.x - 20, head.y - 4, head.x + 14, head.y + 6, 3}, pal::ink);
  fill(img, line({head.x - 4, head.y}, {head.x - 4, head.y + 22}, 5), pal::ink);
  fill(img, Capsule{P(96, 28), P(96, 18), 4, 3}, pal::gold);
  fill(img, Capsule{P(96, 18), P(126, 8), 7, 4}, pal::bone);  // plume
  glowingEyes(img, {head.x - 14, head.y + 1}, {head.x + 6, head.y + 1}, pal::frost, pose.hurt);
  // Warhammer in the front hand.
  const Vec2 hand = P(58, 124);
  // The angle is taken in the frame, without the body's lean. Rest is -0.25, and the attack's
  // -0.95 brings it to -1.2, with the hammer almost level and pointing left.
  const float a = -0.25f + pose.weapon;
  // The side vector is d turned a quarter, so the hammer head is laid out along and across the
  // shaft and stays square to it at any swing.
  const Vec2 d = dir(a), side{-d.y, d.x};
  fill(img, Capsule{hand - d * 28, hand + d * 56, 4, 4}, pal::wood);
  const Vec2 h = hand + d * 56;
  fill(img, Offset{Polygon{{h - side * 22 - d * 12, h + side * 22 - d * 12, h + side * 22 + d * 12, h - side * 22 + d * 12}}, 3.0f},
       Linear{h - d * 14, shade(pal::steel, 0.4f), h + d * 14, pal::steelDeep});
  fill(img, Circle{h, 6}, pal::gold);
  // Drawn after the shaft so that the gauntlet closes over it.
  fill(img, Circle{hand, 10}, topLit(armour, hand.y - 10, hand.y + 10, 0.3f, 0.3f));
}

void archmage(tw::ImageData& img, const Pose& pose) {
  const Vec2 pivot{96, 176};
  auto P = [&](float x, float y) { return rotate({x, y + pose.bob}, pivot, pose.lean); };
  const Color robe = pose.hurt ? mix(pal::manaDeep, pal::bloodLight, 0.3f) : pal::manaDeep;
  // Staff in the far hand, orb on top.
  const Vec2 hand = P(132, 110);
  // The staff takes less than half of the swing: the attack turns it to 0.1 - 0.38 = -0.28, a tilt
  // rather than a blow.
  const float a = 0.1f + pose.weapon * 0.4f;
  const Vec2 top = hand + dir(a) * 70, foot = hand - dir(a) * 60;
  fill(img, Capsule{foot, top, 4, 5}, topLit(pal::wood, top.y, foot.y, 0.2f, 0.3f));
  fill(img, Circle{top, 16}, Radial{top, 16, withAlpha(pal::manaLight, 0.7f), withAlpha(pal::mana, 0)});
  fill(img, Circle{top, 9}, Radial{{top.x - 3, top.y - 3}, 12, pal::white, pal::mana});
  // Robe: long and flared.
  fill(img, Offset{Polygon{{P(78, 82), P(114, 82), P(134, 168), P(58, 168)}}, 6.0f}, topLit(robe, 76, 176, 0.2f, 0.45f));
  fill(img, line(P(96, 96), P(96, 170), 8), pal::gold);
  // Gold hem: the robe's outline again, cut to what lies below y 160. The polygon and offset must
  // match the robe fill above, or the hem parts from its edge.
  fill(img, Intersect{Offset{Polygon{{P(78, 82), P(114, 82), P(134, 168), P(58, 168)}}, 6.0f},
                      Polygon{{P(0, 160), P(192, 160), P(192, 192), P(0, 192)}}}, pal::gold);
  // Face in shadow and a long white beard.
  const Vec2 head = P(96, 66);
  fill(img, Circle{head, 24}, topLit(pal::skin, head.y - 24, head.y + 24, 0.1f, 0.35f));
  fill(img, Polygon{{P(72, 68), P(120, 68), P(108, 112), P(96, 132), P(84, 112)}}, topLit(pal::bone, 68, 132, 0.2f, 0.25f));
  fill(img, Capsule{P(82, 72), P(110, 72), 6, 6}, pal::bone);  // moustache
  glowingEyes(img, P(86, 60), P(104, 60), pal::manaLight, pose.hurt);
  fill(img, line(P(78, 50), P(92, 54), 4), pal::bone);  // brows
  fill(img, line(P(100, 54), P(114, 50), 4), pal::bone);
  // Tall hat with a bent tip and stars.
  fill(img, Polygon{{P(58, 46), P(134, 46), P(104, 14), P(120, -4), P(92, 8)}}, topLit(robe, -4, 48, 0.25f, 0.2f));
  fill(img, Ellipse{P(96, 46), 44, 9}, topLit(shade(robe, -0.15f), 37, 55, 0.25f, 0.2f));
  fill(img, star(P(90, 30), 5, 6, 2.5f), pal::goldLight);
  fill(img, star(P(110, 20), 5, 4, 1.8f), pal::goldLight);
  // Sleeves and hands.
  fill(img, Capsule{P(112, 92), hand, 10, 8}, topLit(robe, 84, 120, 0.2f, 0.3f));
  fill(img, Circle{hand, 7}, pal::skin);
  // The free hand rises with the swing: in the attack, -0.95 * 8 lifts it by 7.6 pixels before bob
  // and lean.
  const Vec2 front = P(64, 118 + pose.weapon * 8);
  fill(img, Capsule{P(80, 92), front, 10, 8}, topLit(robe, 84, 126, 0.2f, 0.3f));
  fill(img, Circle{front, 7}, pal::skin);
}

void berserker(tw::ImageData& img, const Pose& pose) {
  const Vec2 pivot{96, 176};
  auto P = [&](float x, float y) { return rotate({x, y + pose.bob}, pivot, pose.lean); };
  const Color skin = pose.hurt ? mix(pal::skinDeep, pal::bloodLight, 0.35f) : pal::skinDeep;
  // Legs in fur boots.
  for (float x : {76.0f, 114.0f}) {
    fill(img, Capsule{P(x, 136), {x, 160}, 12, 11}, topLit(pal::leather, 136, 166, 0.2f, 0.3f));
    fill(img, Ellipse{{x - 3, 166}, 17, 10}, topLit(hex(0xa08a6a), 156, 176, 0.2f, 0.35f));
  }
  // Broad bare torso with a belt.
  const Offset torso{Polygon{{P(66, 86), P(126, 86), P(118, 132), P(74, 132)}}, 14.0f};
  fill(img, torso, topLit(skin, 72, 146, 0.25f, 0.3f));
  fill(img, Intersect{torso, Polygon{{P(30, 126), P(160, 126), P(160, 140), P(30, 140)}}}, pal::leatherDeep);
  // Corners are taken from posed points one coordinate at a time, because a RoundRect cannot tilt.
  // The buckle follows the belt but stays upright.
  fill(img, RoundRect{P(88, 126).x, P(88, 126).y, P(104, 126).x, P(88, 140).y, 2}, pal::gold);
  fill(img, line(P(96, 100), P(96, 120), 2.5f), withAlpha(pal::emberDeep, 0.5f));  // muscle line
  // Fur mantle.
  for (int i = 0; i < 7; ++i) fill(img, Circle{P(66 + static_cast<float>(i) * 10, 86 + (i % 2) * 3.0f), 11}, topLit(hex(0x8a7458), 74, 100, 0.2f, 0.3f));
  // Head: horned helm, fierce brows, red braided beard.
  const Vec2 head = P(96, 60);
  fill(img, Circle{head, 24}, topLit(skin, head.y - 24, head.y + 24, 0.15f, 0.25f));
  fill(img, Polygon{{P(74, 64), P(118, 64), P(110, 96), P(96, 108), P(82, 96)}}, topLit(hex(0xd0521e), 64, 108, 0.2f, 0.3f));
  fill(img, Capsule{P(90, 100), P(88, 118), 5, 4}, hex(0xb8441a));
  fill(img, Capsule{P(102, 100), P(104, 118), 5, 4}, hex(0xb8441a));
  // A circle 2 pixels larger than the head, kept down to y 52, so the helm's dome overlaps the
  // skull and leaves the face open.
  fill(img, Intersect{Circle{head, 26}, Polygon{{P(60, 20), P(132, 20), P(132, 52), P(60, 52)}}}, topLit(pal::steelDeep, 34, 52, 0.4f, 0.2f));
  fill(img, Capsule{P(72, 42), P(52, 12), 7, 2}, pal::bone);
  fill(img, Capsule{P(120, 42), P(140, 12), 7, 2}, pal::bone);
  glowingEyes(img, P(86, 60), P(104, 60), pal::torch, pose.hurt);
  fill(img, line(P(78, 50), P(92, 56), 5), pal::ink);
  fill(img, line(P(100, 56), P(114, 50), 5), pal::ink);
  // Double axe.
  const Vec2 hand = P(56, 120);
  const float a = -0.2f + pose.weapon;
  const Vec2 d = dir(a), side{-d.y, d.x};
  fill(img, Capsule{hand - d * 30, hand + d * 62, 4.5f, 4.5f}, pal::wood);
  // The blades sit 52 along a shaft that runs to 62, so its end shows beyond their middle.
  const Vec2 h = hand + d * 52;
  // One blade on either side, mirrored by the sign of s. Each flares from 16 pixels tall near the
  // shaft to 40 at the cutting edge, 26 pixels out.
  for (float s : {-1.0f, 1.0f}) {
    const Vec2 out = h + side * (26 * s);
    fill(img, Polygon{{h + side * (4 * s) - d * 8, out - d * 20, out + d * 20, h + side * (4 * s) + d * 8}},
         Linear{h, pal::steelDeep, out, shade(pal::steel, 0.4f)});
  }
  fill(img, Circle{hand, 10}, topLit(skin, hand.y - 10, hand.y + 10, 0.2f, 0.3f));
  fill(img, Circle{P(134, 118), 10}, topLit(skin, 108, 128, 0.2f, 0.3f));
}

}  // namespace

// The order matches the bosses array of keys: paladin, archmage, berserker. Numbers from 3 up wrap
// round, so 3 is the paladin again.
tw::ImageData makeBossSheet(int boss) {
  return makeSheet(sheet::boss, [boss](tw::ImageData& img, int frame) {
    const Pose pose = poseFor(frame);
    switch (boss % 3) {
      case 0: paladin(img, pose); break;
      case 1: archmage(img, pose); break;
      default: berserker(img, pose); break;
    }
    // Comes after the whole figure is painted, and takes the same foot point (96, 176) that the
    // three painters use as their pivot; keep them in step.
    finishFigure(img, 3.0f, {96, 176}, 52, 9);
  });
}

}  // namespace tk::art
