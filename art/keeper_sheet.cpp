// The keeper of the dungeon: a small hooded figure in a violet robe with glowing eyes
// and a staff topped by a torch-amber crystal. Faces right, towards the raiders.
#include "art/figure_parts.h"
#include "art/palette.h"
#include "art/pictures.h"

#include <numbers>

namespace tk::art {
namespace {

struct KeeperPose {
  float bob = 0;          // body drop in pixels (breathing)
  float lean = 0;         // whole-figure tilt, radians (positive leans forward)
  float staffAngle = 0;   // staff tilt from upright, radians (positive points forward)
  float staffLift = 0;    // staff raised by this many pixels
  float glow = 0.4f;      // crystal brightness 0..1
  bool hurt = false;
};

void crystalGlow(tw::ImageData& img, Vec2 c, float power) {
  const float r = 12 + 12 * power;
  fill(img, Circle{c, r}, Radial{c, r, withAlpha(pal::torchLight, 0.55f * power + 0.15f), withAlpha(pal::torch, 0)});
}

// Returns where the crystal is, for its glow.
Vec2 paintKeeper(tw::ImageData& img, const KeeperPose& pose) {
  const Vec2 pivot{64, 116};
  auto P = [&](float x, float y) { return rotate({x, y + pose.bob}, pivot, pose.lean); };
  const Color robe = pose.hurt ? mix(pal::robe, pal::bloodLight, 0.35f) : pal::robe;

  // Staff, held in the front hand; drawn first so the sleeve covers the grip.
  const Vec2 hand = P(88, 78 - pose.staffLift * 0.5f);
  const Vec2 top = rotate({hand.x, hand.y - 44 - pose.staffLift}, hand, pose.staffAngle);
  const Vec2 foot = rotate({hand.x, hand.y + 34}, hand, pose.staffAngle);
  fill(img, Capsule{foot, top, 3.2f, 4.0f}, topLit(pal::wood, top.y, foot.y, 0.2f, 0.3f));
  // Claw cradle and crystal.
  fill(img, Capsule{top, rotate({top.x - 7, top.y - 9}, top, pose.staffAngle), 2.4f, 1.5f}, pal::leatherDeep);
  fill(img, Capsule{top, rotate({top.x + 7, top.y - 9}, top, pose.staffAngle), 2.4f, 1.5f}, pal::leatherDeep);
  const Vec2 gem = rotate({top.x, top.y - 11}, top, pose.staffAngle);
  Polygon crystal{{rotate({gem.x, gem.y - 10}, gem, pose.staffAngle), rotate({gem.x + 6, gem.y}, gem, pose.staffAngle),
                   rotate({gem.x, gem.y + 8}, gem, pose.staffAngle), rotate({gem.x - 6, gem.y}, gem, pose.staffAngle)}};
  fill(img, crystal, Linear{{gem.x - 6, gem.y - 10}, pal::torchLight, {gem.x + 6, gem.y + 8}, pal::ember});
  fill(img, Circle{{gem.x - 1.5f, gem.y - 3}, 1.8f}, pal::white);

  // Robe: a bell widening to the floor, with a gold hem.
  Polygon bell{{P(44, 64), P(84, 64), P(96, 112), P(32, 112)}};
  Offset<Polygon> robeShape{bell, 5};
  fill(img, robeShape, topLit(robe, 60 + pose.bob, 117, 0.15f, 0.45f));
  fill(img, Intersect{robeShape, Polygon{{P(0, 104), P(128, 104), P(128, 128), P(0, 128)}}}, pal::goldDeep);
  fill(img, Intersect{robeShape, Polygon{{P(0, 106), P(128, 106), P(128, 109), P(0, 109)}}}, pal::gold);
  // A fold down the front.
  fill(img, line(P(66, 72), P(70, 108), 2.5f), withAlpha(pal::robeDeep, 0.8f));
  // Back sleeve and hand.
  fill(img, Capsule{P(48, 70), P(40, 88), 7, 6}, shade(robe, -0.3f));
  fill(img, Circle{P(40, 91), 5}, pal::keeperSkinDeep);

  // Hood: a round cowl with its tip flopping backwards.
  fill(img, Polygon{{P(42, 40), P(22, 36), P(16, 46), P(44, 58)}}, shade(robe, -0.15f));
  fill(img, Circle{P(16, 44), 5}, pal::gold);  // tassel
  fill(img, Circle{P(60, 44), 28}, topLit(robe, 16 + pose.bob, 72 + pose.bob, 0.25f, 0.35f));
  // The face opening: a deep shadow with two lamps in it.
  const Vec2 face = P(70, 48);
  fill(img, Ellipse{face, 18, 16, pose.lean}, Radial{face, 18, hex(0x0b0612), pal::robeDeep});
  const Vec2 e1 = P(64, 49), e2 = P(77, 49);
  for (Vec2 e : {e1, e2}) {
    fill(img, Circle{e, 9}, Radial{e, 9, withAlpha(pal::eyeGlow, 0.45f), withAlpha(pal::eyeGlow, 0)});
    if (pose.hurt) {
      fill(img, line({e.x - 4, e.y - 3}, {e.x + 3, e.y}, 2.4f), pal::eyeGlow);
      fill(img, line({e.x + 3, e.y}, {e.x - 4, e.y + 3}, 2.4f), pal::eyeGlow);
    } else {
      fill(img, Ellipse{e, 3.6f, 5.2f}, pal::eyeGlow);
      fill(img, Circle{{e.x - 1, e.y - 2}, 1.2f}, pal::white);
    }
  }
  // Hood rim catching the crystal light.
  fill(img, Intersect{Ring{Circle{P(60, 44), 27}, 2.5f}, Circle{P(96, 30), 34}}, withAlpha(pal::torchLight, 0.5f));

  // Front sleeve reaching to the staff, and the hand gripping it.
  const Vec2 shoulder = P(72, 70);
  fill(img, Capsule{shoulder, hand, 8, 6.5f}, topLit(robe, shoulder.y - 8, hand.y + 8, 0.2f, 0.25f));
  fill(img, Circle{hand, 6}, topLit(pal::keeperSkin, hand.y - 6, hand.y + 6, 0.2f, 0.25f));
  return gem;
}

}  // namespace

tw::ImageData makeKeeperSheet() {
  return makeSheet(sheet::keeper, [](tw::ImageData& img, int frame) {
    KeeperPose pose;
    switch (frame) {
      case sheet::keeperIdle0: break;
      case sheet::keeperIdle1: pose.bob = 2.5f; pose.glow = 0.55f; break;
      case sheet::keeperCast0: pose.staffLift = 4; pose.staffAngle = -0.15f; pose.glow = 0.8f; pose.lean = -0.04f; break;
      case sheet::keeperCast1: pose.staffLift = 2; pose.staffAngle = 0.5f; pose.glow = 1.0f; pose.lean = 0.06f; break;
      case sheet::keeperAttack: pose.staffAngle = 1.0f; pose.glow = 0.7f; pose.lean = 0.12f; pose.bob = 1; break;
      case sheet::keeperHurt: pose.lean = -0.14f; pose.hurt = true; pose.glow = 0.2f; pose.staffAngle = -0.3f; break;
      default: break;
    }
    const Vec2 gem = paintKeeper(img, pose);
    finishFigure(img, 2.5f, {64, 118}, 34, 6);
    // The crystal's light goes on after the ink so it glows over the edge.
    crystalGlow(img, gem, pose.glow);
  });
}

}  // namespace tk::art
