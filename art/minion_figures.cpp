// The minions: nine kinds of little dungeon creature, each painted in the
// colours of the minions of that kind, with a helm or a crown on the grandest.
// One painter per kind draws the body in a frame's pose; the sheet turns and
// squashes it for breathing, a wind-up and a strike, and adds the strike's
// mark (claws, flame, venom or frost) in front of it. Portraits show the same
// body on a lit round backdrop. All face right, towards the raiders.
#include "art/art_names.h"
#include "art/figure_parts.h"
#include "art/palette.h"
#include "art/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tk::art {
namespace {

// Paints the minions' pictures: a sheet of four frames and a portrait for each look, and
// separately the summoning circle. An ID picks a row of the look table; the painter for that row's
// kind draws the body on a 128 by 128 canvas with y growing downwards and returns the top of the
// head, where the headwear then goes. For a sheet frame the finished figure is resampled into its
// pose, passed through finishFigure, and given the mark last if it strikes. The portrait takes the
// first idle pose instead and enlarges or shrinks it to fit.
enum class Kind { imp, slime, bat, skeleton, spider, wisp, shroom, wyrm, golem };
enum class Mark { claw, flame, venom, frost };
enum class Headwear { none, helm, crown };

// The table fills these fields by position, so a new or moved field shifts the meaning of every
// row. Five neighbours are all Color, and swapping them would still compile. Headwear stays last
// because it has a default, which lets bareheaded rows leave it out.
struct MinionLook {
  Kind kind;
  Color body, light, deep;  // main colour, its lit and shaded sides
  Color eye;                // iris or glow
  Color accent;             // spots, runes, belly, markings
  Color backdrop;           // the portrait's light
  Mark mark;
  Headwear headwear = Headwear::none;
};

// By catalogue ID (assets/content/minions.json).
const std::array<MinionLook, key::minionLooks>& looks() {
  // A row's position is its ID, so inserting or reordering rows changes the look of other minions;
  // new kinds of look belong at the end. Too many rows fail to compile, but too few pass silently
  // and leave default-filled looks, which would be imps, the enum's first value.
  static const std::array<MinionLook, key::minionLooks> table{{
      // Common.
      {Kind::imp, pal::blood, pal::bloodLight, pal::bloodDeep, pal::torch, pal::bone, pal::ember, Mark::claw},
      {Kind::slime, pal::poison, pal::healLight, pal::poisonDeep, pal::poisonDeep, pal::white, pal::poison, Mark::venom},
      {Kind::bat, hex(0x7a5a9a), hex(0x9a7ab8), pal::robeDeep, pal::blood, pal::bone, pal::gem, Mark::claw},
      {Kind::skeleton, pal::bone, pal::white, pal::parchment, pal::frost, pal::ink, pal::frostDeep, Mark::claw},
      {Kind::spider, pal::slate, pal::slateLight, pal::slateDeep, pal::bloodLight, pal::blood, pal::blood, Mark::venom},
      {Kind::shroom, pal::blood, pal::bloodLight, pal::bloodDeep, pal::leatherDeep, pal::bone, pal::torch, Mark::venom},
      // Rare.
      {Kind::imp, pal::ember, pal::torchLight, pal::emberDeep, pal::goldLight, pal::gold, pal::torch, Mark::flame},
      {Kind::wisp, pal::mana, pal::frost, pal::manaDeep, pal::manaDeep, pal::white, pal::mana, Mark::frost},
      {Kind::bat, pal::frostDeep, pal::frost, pal::manaDeep, pal::white, pal::frost, pal::frostDeep, Mark::frost},
      {Kind::slime, hex(0x6a3e8a), pal::gemLight, pal::robeDeep, pal::poison, pal::poison, pal::gemDeep, Mark::venom},
      // Epic.
      {Kind::skeleton, pal::bone, pal::white, pal::parchment, pal::mana, pal::ink, pal::manaDeep, Mark::frost, Headwear::helm},
      {Kind::spider, pal::night, pal::slate, pal::ink, pal::gold, pal::blood, pal::bloodDeep, Mark::venom, Headwear::crown},
      {Kind::shroom, pal::gem, pal::gemLight, pal::gemDeep, pal::heal, pal::healLight, pal::gemDeep, Mark::venom},
      // Legendary.
      {Kind::wyrm, pal::blood, pal::ember, pal::bloodDeep, pal::gold, pal::torchLight, pal::torch, Mark::flame},
      {Kind::wisp, pal::gem, pal::gemLight, pal::gemDeep, pal::poisonDeep, pal::healLight, pal::gemDeep, Mark::frost, Headwear::crown},
      // Gigas.
      {Kind::golem, pal::stone, pal::stoneLight, pal::slate, pal::torchLight, pal::gem, pal::gold, Mark::claw, Headwear::crown},
  }};
  return table;
}

// What changes from frame to frame inside the body itself.
struct BodyPose {
  // The default matters: paintMinionBust builds an empty BodyPose to get the first idle frame.
  int frame = sheet::minionIdle0;
  // True on frames 0 and 2 and false on 1 and 3, so played in order the wings beat up, down, up,
  // down.
  bool wingsUp() const { return frame == sheet::minionIdle0 || frame == sheet::minionWindUp; }
  bool mouthOpen() const { return frame == sheet::minionStrike; }
  // The same test as mouthOpen. Changing one alone would part the open mouth from the lunge, and
  // the wyrm's mouth is placed on its lunging snout.
  bool reaching() const { return frame == sheet::minionStrike; }
};

// Each painter returns the top of the head, where headwear sits.
Vec2 imp(tw::ImageData& img, const MinionLook& l, BodyPose p) {
  // A pointed tail behind, then horns, body, head and a clawed hand.
  fill(img, Capsule{{40, 112}, {18, 96}, 4, 2.5f}, l.deep);
  fill(img, Polygon{{{12, 92}, {22, 88}, {18, 100}}}, l.deep);
  fill(img, Polygon{{{34, 50}, {22, 14}, {50, 38}}}, l.deep);
  fill(img, Polygon{{{94, 50}, {106, 14}, {78, 38}}}, l.deep);
  fill(img, Ellipse{{64, 108}, 32, 20}, topLit(l.body, 88, 128, 0.2f, 0.3f));
  fill(img, Circle{{64, 66}, 34}, topLit(l.light, 32, 100, 0.15f, 0.4f));
  drawEye(img, {52, 62}, 7, 9, l.eye);
  drawEye(img, {78, 62}, 7, 9, l.eye);
  if (p.mouthOpen()) {
    fill(img, Ellipse{{66, 84}, 10, 8}, pal::ink);
    fill(img, Ellipse{{66, 88}, 6, 3}, pal::bloodLight);
  } else {
    // The closed mouth is a slice of a circle: the circle spans y 66 to 90 and the strip keeps
    // only what lies below 80, which leaves a smile 10 pixels deep.
    fill(img, Intersect{Circle{{66, 78}, 12}, Polygon{{{42, 80}, {92, 80}, {92, 96}, {42, 96}}}}, l.deep);
  }
  // The fangs come after either mouth so that they lie on top of it.
  fill(img, Polygon{{{58, 80}, {62, 80}, {60, 86}}}, pal::white);
  fill(img, Polygon{{{70, 80}, {74, 80}, {72, 86}}}, pal::white);
  const Vec2 hand = p.reaching() ? Vec2{112, 84} : Vec2{92, 104};
  fill(img, Capsule{{82, 100}, hand, 6, 5}, l.body);
  // Three claws fan out half a radian to each side of straight right. On the strike the middle one
  // ends at x 119, and the turn, stretch and shift in paintFrame carry that point to about 126, so
  // a longer reach would be cropped by the 128 pixel frame.
  for (float a : {-0.5f, 0.0f, 0.5f})
    fill(img, Capsule{hand, {hand.x + 7 * std::cos(a), hand.y + 7 * std::sin(a)}, 2.2f, 1.0f}, l.accent);
  // This is the upper edge of the head circle, 66 - 34 = 32. If the head moves or grows, the
  // returned point has to follow, or a crown or helm will float or sink.
  return {64, 32};
}

Vec2 slime(tw::ImageData& img, const MinionLook& l, BodyPose p) {
  // Joined into one shape before filling, so that a single gradient runs over dome and base
  // without a seam.
  const auto body = Union{Ellipse{{64, 96}, 46, 26}, Circle{{64, 72}, 30}};
  fill(img, body, Linear{{0, 40}, l.light, {0, 122}, l.deep}, 0.95f);
  fill(img, Ellipse{{48, 58}, 9, 6, -0.5f}, withAlpha(pal::white, 0.7f));
  fill(img, Circle{{92, 104}, 5}, withAlpha(l.accent, 0.35f));
  fill(img, Circle{{36, 100}, 3}, withAlpha(l.accent, 0.35f));
  drawEye(img, {54, 80}, 6, 8, l.eye);
  drawEye(img, {78, 80}, 6, 8, l.eye);
  if (p.mouthOpen())
    fill(img, Ellipse{{68, 98}, 9, 6}, l.deep);
  else
    fill(img, Capsule{{60, 97}, {72, 97}, 2, 2}, l.deep);
  return {64, 42};
}

Vec2 bat(tw::ImageData& img, const MinionLook& l, BodyPose p) {
  // Negative is up: the wing tip at y 40 goes to 26 when raised and to 50 when lowered.
  const float lift = p.wingsUp() ? -14.0f : 10.0f;
  for (float side : {-1.0f, 1.0f}) {
    // Both wings come from one outline mirrored about x 64 by the sign of side. The lift is full
    // at the tip, about half at the next two points and absent from the rest, so the wing bends
    // while its root stays on the body.
    Polygon wing{{{64 + side * 18, 60}, {64 + side * 58, 40 + lift}, {64 + side * 52, 70 + lift * 0.5f}, {64 + side * 44, 64 + lift * 0.4f},
                  {64 + side * 38, 84}, {64 + side * 28, 76}, {64 + side * 18, 88}}};
    fill(img, wing, Linear{{64, 40}, l.light, {64 + side * 58, 90}, l.deep});
  }
  fill(img, Polygon{{{44, 50}, {46, 22}, {60, 42}}}, l.body);
  fill(img, Polygon{{{84, 50}, {82, 22}, {68, 42}}}, l.body);
  fill(img, Circle{{64, 66}, 26}, topLit(l.body, 40, 92, 0.2f, 0.35f));
  drawEye(img, {54, 64}, 6, 8, l.eye);
  drawEye(img, {76, 64}, 6, 8, l.eye);
  if (p.mouthOpen()) fill(img, Ellipse{{66, 80}, 7, 5}, pal::ink);
  fill(img, Polygon{{{59, 79}, {63, 79}, {61, 86}}}, l.accent);
  fill(img, Polygon{{{69, 79}, {73, 79}, {71, 86}}}, l.accent);
  // Little feet tucked under.
  fill(img, Capsule{{56, 90}, {54, 98}, 2.5f, 1.5f}, l.deep);
  fill(img, Capsule{{72, 90}, {74, 98}, 2.5f, 1.5f}, l.deep);
  return {64, 40};
}

Vec2 skeleton(tw::ImageData& img, const MinionLook& l, BodyPose p) {
  // A bone club in the front hand, raised behind on the wind-up, swung on the strike.
  const Vec2 grip = p.reaching() ? Vec2{100, 92} : Vec2{90, 104};
  // On the wind-up only the club's head moves, since the grip changes on the strike alone.
  const Vec2 head = p.reaching() ? Vec2{114, 80} : p.frame == sheet::minionWindUp ? Vec2{96, 62} : Vec2{104, 80};
  fill(img, Capsule{grip, head, 3, 6}, topLit(l.light, 60, 110, 0.1f, 0.3f));
  fill(img, RoundRect{46, 98, 82, 124, 10}, topLit(l.body, 98, 124, 0.1f, 0.3f));
  for (int i = 0; i < 3; ++i)
    fill(img, line({50, 104 + static_cast<float>(i) * 6}, {78, 104 + static_cast<float>(i) * 6}, 2.5f), l.deep);
  // The arm ends at the same grip the club starts from, which keeps the hand on the club in every
  // frame.
  fill(img, Capsule{{80, 102}, grip, 3, 3}, l.body);
  fill(img, Circle{{64, 60}, 32}, topLit(l.body, 28, 92, 0.15f, 0.3f));
  // Jaw and teeth share this offset so that they drop together. Open, the jaw starts at y 84,
  // still above the skull's lower edge at 92, so no gap shows between them.
  const float jaw = p.mouthOpen() ? 6.0f : 0.0f;
  fill(img, RoundRect{48, 78 + jaw, 80, 96 + jaw, 8}, topLit(l.body, 78, 96, 0.1f, 0.3f));
  fill(img, Ellipse{{52, 60}, 9, 10}, pal::ink);
  fill(img, Ellipse{{76, 60}, 9, 10}, pal::ink);
  // The glow fades to nothing at its own rim, so it melts into the dark socket; the small solid
  // circle drawn later gives the eye its point.
  fill(img, Circle{{52, 60}, 6}, Radial{{52, 60}, 6, withAlpha(l.eye, 0.9f), withAlpha(l.eye, 0)});
  fill(img, Circle{{76, 60}, 6}, Radial{{76, 60}, 6, withAlpha(l.eye, 0.9f), withAlpha(l.eye, 0)});
  fill(img, Circle{{52, 60}, 2.5f}, l.eye);
  fill(img, Circle{{76, 60}, 2.5f}, l.eye);
  fill(img, Polygon{{{64, 70}, {60, 77}, {68, 77}}}, pal::ink);
  for (int i = 0; i < 4; ++i)
    fill(img, line({54 + static_cast<float>(i) * 7, 84 + jaw}, {54 + static_cast<float>(i) * 7, 92 + jaw}, 2), l.deep);
  return {64, 28};
}

Vec2 spider(tw::ImageData& img, const MinionLook& l, BodyPose p) {
  // Only the second idle frame shifts the feet. Even legs move 3 pixels inwards and odd legs 3
  // outwards, so neighbouring legs seem to step in turn.
  const float step = p.frame == sheet::minionIdle1 ? 3.0f : 0.0f;
  for (int i = 0; i < 4; ++i)
    for (float side : {-1.0f, 1.0f}) {
      const float y = 70 + static_cast<float>(i) * 10;
      // Only the foremost right leg lifts on the strike. Knee and foot both take the offset, so
      // the leg rises whole and keeps its bend.
      const float raise = (i == 0 && side > 0 && p.reaching()) ? -24.0f : 0.0f;
      const Vec2 knee{64 + side * (38 + static_cast<float>(i) * 2), y - 18 + raise};
      // The cap holds the feet on the ground line at y 120, the same height paintFrame pivots on:
      // the last leg has y 100, and its foot would otherwise be at 122. The raise is added after
      // the cap so that it is never cut short.
      const Vec2 foot{64 + side * (54 + (i % 2 ? step : -step)), std::min(120.0f, y + 22) + raise};
      fill(img, Capsule{{64, 86}, knee, 3.5f, 3}, l.deep);
      fill(img, Capsule{knee, foot, 3, 1.5f}, l.deep);
    }
  fill(img, Ellipse{{56, 98}, 30, 22}, topLit(l.body, 76, 120, 0.2f, 0.4f));
  fill(img, Polygon{{{56, 88}, {64, 98}, {56, 110}, {48, 98}}}, l.accent);
  fill(img, Circle{{80, 76}, 20}, topLit(l.light, 56, 96, 0.2f, 0.4f));
  for (Vec2 e : {Vec2{74, 72}, Vec2{90, 72}, Vec2{78, 63}, Vec2{88, 63}})
    fill(img, Circle{e, e.y < 68 ? 3.0f : 5.0f}, Radial{{e.x - 1, e.y - 1}, 6, shade(l.eye, 0.3f), shade(l.eye, -0.5f)});
  if (p.mouthOpen()) {
    fill(img, Capsule{{82, 88}, {92, 98}, 2.5f, 1}, l.accent);
    fill(img, Capsule{{90, 86}, {98, 94}, 2.5f, 1}, l.accent);
  }
  return {82, 56};
}

Vec2 wisp(tw::ImageData& img, const MinionLook& l, BodyPose p) {
  // The flame's tips sway from frame to frame.
  const float sway = p.frame == sheet::minionIdle1 ? 6.0f : p.frame == sheet::minionWindUp ? -8.0f : p.reaching() ? 10.0f : 0.0f;
  // The tall tip takes the full sway and the short one half of it, while the notch and the base
  // stay put, so the flame leans without sliding off its round body.
  const auto flame = Union{Circle{{64, 80}, 30}, Polygon{{{34, 76}, {50 + sway * 0.5f, 20}, {62, 44}, {78 + sway, 8}, {94, 76}}}};
  fill(img, flame, Linear{{0, 8}, l.light, {0, 112}, l.deep}, 0.95f);
  // Built from the same flame, so the bright core follows every sway.
  fill(img, Offset{flame, -10.0f}, Linear{{0, 20}, pal::white, {0, 104}, l.body}, 0.8f);
  drawEye(img, {54, 80}, 6, 8, l.eye);
  drawEye(img, {76, 80}, 6, 8, l.eye);
  fill(img, Ellipse{{66, 96}, p.mouthOpen() ? 7.0f : 5.0f, p.mouthOpen() ? 5.0f : 3.0f}, l.eye);
  for (Vec2 s : {Vec2{30, 104}, Vec2{98, 98}, Vec2{90, 112}}) fill(img, Circle{s, 3}, withAlpha(l.accent, 0.7f));
  return {64, 48};
}

Vec2 shroom(tw::ImageData& img, const MinionLook& l, BodyPose p) {
  fill(img, Capsule{{50, 118}, {54, 108}, 5, 4}, l.deep);
  fill(img, Capsule{{78, 118}, {74, 108}, 5, 4}, l.deep);
  fill(img, RoundRect{42, 62, 86, 114, 16}, topLit(pal::bone, 62, 114, 0.1f, 0.3f));
  // The ellipse reaches from y 20 to 88, and cutting away all below 62 leaves a dome. The brim
  // drawn next covers y 56 to 66 and so hides the straight cut.
  const auto cap = Subtract{Ellipse{{64, 54}, 50, 34}, Polygon{{{0, 62}, {128, 62}, {128, 128}, {0, 128}}}};
  fill(img, cap, topLit(l.body, 20, 62, 0.25f, 0.35f));
  fill(img, RoundRect{16, 56, 112, 66, 5}, l.deep);
  for (Vec2 s : {Vec2{42, 38}, Vec2{66, 30}, Vec2{88, 42}, Vec2{56, 50}, Vec2{80, 54}})
    fill(img, Circle{s, s.y < 40 ? 6.0f : 4.5f}, l.accent);
  drawEye(img, {56, 82}, 5, 7, l.eye);
  drawEye(img, {76, 82}, 5, 7, l.eye);
  if (p.mouthOpen())
    fill(img, Circle{{68, 98}, 5}, pal::ink);
  else
    fill(img, Intersect{Circle{{66, 94}, 7}, Polygon{{{50, 96}, {84, 96}, {84, 110}, {50, 110}}}}, pal::ink);
  fill(img, Ellipse{{46, 92}, 5, 3}, withAlpha(pal::bloodLight, 0.5f));
  fill(img, Ellipse{{86, 92}, 5, 3}, withAlpha(pal::bloodLight, 0.5f));
  return {64, 20};
}

Vec2 wyrm(tw::ImageData& img, const MinionLook& l, BodyPose p) {
  // A young dragon: tail and wings behind, a round body, a long head forward.
  fill(img, Capsule{{44, 104}, {14, 110}, 8, 3}, l.body);
  fill(img, Polygon{{{6, 106}, {16, 100}, {16, 116}}}, l.deep);
  const float lift = p.wingsUp() ? -12.0f : 6.0f;
  // Root points near the body leave out the lift, so the wing flaps from the shoulder instead of
  // sliding up and down.
  fill(img, Polygon{{{50, 70}, {20, 30 + lift}, {30, 60 + lift}, {14, 58 + lift}, {44, 88}}}, Linear{{50, 30}, l.light, {20, 80}, l.deep});
  fill(img, Ellipse{{58, 94}, 30, 24}, topLit(l.body, 70, 118, 0.2f, 0.35f));
  fill(img, Ellipse{{66, 100}, 16, 15}, topLit(l.accent, 86, 116, 0.1f, 0.2f));
  for (float x : {48.0f, 70.0f}) fill(img, Capsule{{x, 110}, {x + 4, 120}, 6, 5}, l.deep);
  fill(img, Capsule{{66, 80}, {82, 62}, 12, 10}, l.body);
  const Vec2 snout = p.reaching() ? Vec2{104, 62} : Vec2{102, 58};
  fill(img, Capsule{{84, 54}, snout, 16, 10}, topLit(l.light, 38, 70, 0.15f, 0.3f));
  fill(img, Polygon{{{76, 44}, {66, 22}, {84, 38}}}, l.accent);
  fill(img, Polygon{{{88, 42}, {86, 20}, {96, 40}}}, l.accent);
  drawEye(img, {88, 50}, 5, 7, l.eye);
  if (p.mouthOpen()) fill(img, Polygon{{{96, 62}, {snout.x + 8, 60}, {snout.x + 2, 72}}}, pal::ink);
  fill(img, Circle{{snout.x + 2, snout.y - 6}, 2}, l.deep);
  return {84, 30};
}

Vec2 golem(tw::ImageData& img, const MinionLook& l, BodyPose p) {
  // A squat colossus of stone held together by glowing runes.
  const Vec2 fist = p.reaching() ? Vec2{108, 82} : p.frame == sheet::minionWindUp ? Vec2{100, 70} : Vec2{100, 106};
  fill(img, RoundRect{30, 104, 54, 124, 6}, topLit(l.deep, 104, 124, 0.2f, 0.3f));
  fill(img, RoundRect{74, 104, 98, 124, 6}, topLit(l.deep, 104, 124, 0.2f, 0.3f));
  // The far arm is painted before the torso and the near arm after it; that order alone puts one
  // behind the body and the other in front.
  fill(img, Capsule{{34, 70}, {22, 104}, 11, 12}, topLit(l.deep, 60, 116, 0.2f, 0.3f));
  fill(img, RoundRect{28, 52, 100, 112, 18}, topLit(l.body, 52, 112, 0.25f, 0.35f));
  for (Vec2 c : {Vec2{44, 70}, Vec2{82, 96}, Vec2{58, 104}})
    fill(img, Circle{c, 5}, shade(l.body, -0.15f));
  fill(img, Polygon{{{64, 66}, {72, 80}, {64, 94}, {56, 80}}}, Radial{{64, 80}, 14, shade(l.accent, 0.4f), l.accent});
  fill(img, line({52, 88}, {60, 100}, 2.5f), withAlpha(l.accent, 0.8f));
  fill(img, line({76, 62}, {84, 74}, 2.5f), withAlpha(l.accent, 0.8f));
  fill(img, RoundRect{46, 24, 82, 56, 10}, topLit(l.light, 24, 56, 0.2f, 0.3f));
  fill(img, RoundRect{52, 36, 78, 44, 3}, pal::ink);
  fill(img, Ellipse{{58, 40}, 3.5f, 2.5f}, l.eye);
  fill(img, Ellipse{{72, 40}, 3.5f, 2.5f}, l.eye);
  fill(img, Capsule{{88, 66}, fist, 10, 12}, topLit(l.body, 60, 116, 0.2f, 0.3f));
  // The light's range is taken from the fist's own height, so the shading travels with it from
  // pose to pose.
  fill(img, Circle{fist, 13}, topLit(l.light, fist.y - 13, fist.y + 13, 0.2f, 0.3f));
  return {64, 24};
}

// The switch has no default, so compilers that check enum switches can point out a kind without a
// painter. The return below it is reached only by a value outside the enum.
Vec2 paintBody(tw::ImageData& img, const MinionLook& l, BodyPose p) {
  switch (l.kind) {
    case Kind::imp: return imp(img, l, p);
    case Kind::slime: return slime(img, l, p);
    case Kind::bat: return bat(img, l, p);
    case Kind::skeleton: return skeleton(img, l, p);
    case Kind::spider: return spider(img, l, p);
    case Kind::wisp: return wisp(img, l, p);
    case Kind::shroom: return shroom(img, l, p);
    case Kind::wyrm: return wyrm(img, l, p);
    case Kind::golem: return golem(img, l, p);
  }
  return {64, 32};
}

// Everything is placed from the head's top. A crown rises 16 pixels above it and overlaps the head
// by 4, so the golem's top at 24 puts the crown's peak at y 8; a top above 16 would crop it.
void paintHeadwear(tw::ImageData& img, Headwear wear, Vec2 top) {
  if (wear == Headwear::crown) {
    Polygon crown{{{top.x - 16, top.y + 4}, {top.x - 18, top.y - 12}, {top.x - 8, top.y - 4}, {top.x, top.y - 16},
                   {top.x + 8, top.y - 4}, {top.x + 18, top.y - 12}, {top.x + 16, top.y + 4}}};
    fill(img, crown, Linear{{top.x, top.y - 16}, pal::goldLight, {top.x, top.y + 4}, pal::goldDeep});
    fill(img, Circle{{top.x, top.y - 4}, 3}, pal::gem);
  } else if (wear == Headwear::helm) {
    // A circle cut flat at its lower side makes the dome. For the skeleton, whose top is 28, the
    // dome spans y 20 to 48 and the brim 44 to 50, ending just where the eye sockets begin.
    const auto helm = Intersect{Circle{{top.x, top.y + 22}, 30}, Polygon{{{0, 0}, {128, 0}, {128, top.y + 20}, {0, top.y + 20}}}};
    fill(img, helm, topLit(pal::steel, top.y - 8, top.y + 20, 0.3f, 0.3f));
    fill(img, RoundRect{top.x - 31, top.y + 16, top.x + 31, top.y + 22, 3}, pal::steelDeep);
    fill(img, Polygon{{{top.x - 26, top.y + 4}, {top.x - 42, top.y - 14}, {top.x - 20, top.y - 4}}}, pal::bone);
    fill(img, Polygon{{{top.x + 26, top.y + 4}, {top.x + 42, top.y - 14}, {top.x + 20, top.y - 4}}}, pal::bone);
  }
}

// The body, headwear included, in a frame's own pose before it is turned.
tw::ImageData paintFigure(const MinionLook& l, BodyPose p) {
  tw::ImageData img(sheet::minion.frameWidth, sheet::minion.frameHeight);
  const Vec2 top = paintBody(img, l, p);
  paintHeadwear(img, l.headwear, top);
  return img;
}

// The image turned by `angle` radians about `pivot`, scaled there, then moved
// by `shift`: one smooth resample with premultiplied bilinear filtering.
tw::ImageData posed(const tw::ImageData& src, Vec2 pivot, float angle, Vec2 scale, Vec2 shift) {
  // The result keeps the source's size, so whatever a pose pushes past the edge is lost.
  tw::ImageData out(src.width, src.height);
  const float c = std::cos(angle), s = std::sin(angle);
  // Texels outside the image count as transparent, so samples at the border fade out and never
  // read beyond the pixels.
  auto texel = [&](int x, int y, float out4[4]) {
    if (x < 0 || y < 0 || x >= src.width || y >= src.height) {
      out4[0] = out4[1] = out4[2] = out4[3] = 0;
      return;
    }
    const std::uint8_t* q = src.pixel(x, y);
    const float a = static_cast<float>(q[3]) / 255.0f;
    // Weighting colour by alpha keeps the hidden colour of transparent pixels from bleeding into
    // the edges.
    for (int k = 0; k < 3; ++k) out4[k] = static_cast<float>(q[k]) * a;
    out4[3] = a;
  };
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      // Back from the output pixel to the source: undo the shift, the turn, the scale.
      const float dx = static_cast<float>(x) + 0.5f - shift.x - pivot.x, dy = static_cast<float>(y) + 0.5f - shift.y - pivot.y;
      // The turn is undone before the scale, which means the figure is stretched along its own
      // axes and then turned. Neither scale may be zero.
      const float rx = (c * dx + s * dy) / scale.x, ry = (-s * dx + c * dy) / scale.y;
      // The half pixel added above for the pixel's centre comes off again here, so with no turn,
      // scale or shift, pixel 10 samples exactly at 10 and is copied unblurred.
      const float sx = pivot.x + rx - 0.5f, sy = pivot.y + ry - 0.5f;
      // Floor is needed because a plain cast rounds towards zero: -0.3 must give texel -1 with a
      // fraction of 0.7, not texel 0 with a negative fraction.
      const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
      const float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
      float a[4], b[4], cc[4], d[4], sum[4];
      texel(x0, y0, a);
      texel(x0 + 1, y0, b);
      texel(x0, y0 + 1, cc);
      texel(x0 + 1, y0 + 1, d);
      for (int k = 0; k < 4; ++k)
        sum[k] = (a[k] * (1 - fx) + b[k] * fx) * (1 - fy) + (cc[k] * (1 - fx) + d[k] * fx) * fy;
      std::uint8_t* o = out.pixel(x, y);
      // Dividing by the blended alpha undoes the weighting. Halfway between an opaque 255 and a
      // clear pixel the sum is 127.5 at alpha 0.5, which gives 255 again, only half as opaque.
      // Fully clear pixels are set to 0 to avoid dividing by zero.
      for (int k = 0; k < 3; ++k) o[k] = sum[3] > 0 ? static_cast<std::uint8_t>(std::clamp(sum[k] / sum[3], 0.0f, 255.0f) + 0.5f) : 0;
      o[3] = toByte(sum[3]);
    }
  return out;
}

// The strike's mark just ahead of the minion.
void paintMark(tw::ImageData& img, Mark mark) {
  // Positions here are in the frame, not on the body, because the mark is added after the pose; it
  // does not turn or stretch with the strike.
  switch (mark) {
    case Mark::claw:
      for (int i = 0; i < 3; ++i) {
        const float y = 64 + static_cast<float>(i) * 12;
        fill(img, Capsule{{100, y - 10}, {120, y + 4}, 1.0f, 3.0f}, withAlpha(pal::white, 0.9f));
      }
      break;
    case Mark::flame: {
      const auto puff = Union{Circle{{108, 70}, 11}, Union{Circle{{117, 62}, 7}, Circle{{116, 80}, 6}}};
      fill(img, puff, Radial{{104, 70}, 18, pal::goldLight, withAlpha(pal::ember, 0.85f)});
      fill(img, Circle{{106, 70}, 5}, pal::white);
      break;
    }
    case Mark::venom:
      for (Vec2 d : {Vec2{104, 78}, Vec2{113, 70}, Vec2{117, 86}, Vec2{109, 94}})
        fill(img, Union{Circle{d, 4.5f}, Polygon{{{d.x - 3, d.y - 2}, {d.x - 8, d.y - 6}, {d.x - 1, d.y - 4}}}}, Radial{{d.x - 1, d.y - 1}, 5, pal::healLight, pal::poisonDeep});
      break;
    case Mark::frost:
      for (Vec2 d : {Vec2{106, 72}, Vec2{117, 62}, Vec2{115, 86}}) {
        fill(img, Polygon{{{d.x, d.y - 9}, {d.x + 4, d.y}, {d.x, d.y + 9}, {d.x - 4, d.y}}}, Linear{{d.x, d.y - 9}, pal::white, {d.x, d.y + 9}, pal::frostDeep});
      }
      fill(img, star({111, 74}, 4, 6, 1.5f), withAlpha(pal::white, 0.9f));
      break;
  }
}

// Decides two things in paintFrame: whether the body bobs or squashes on the second idle frame,
// and which width is handed to finishFigure.
bool floats(Kind k) { return k == Kind::bat || k == Kind::wisp; }

tw::ImageData paintFrame(const MinionLook& l, int frame) {
  const tw::ImageData body = paintFigure(l, BodyPose{frame});
  // This point stays fixed under turn and scale, so the figure squashes onto the ground: at a
  // height of 0.96 a head top at y 32 sinks to about 35.5 while the feet stay at 120.
  const Vec2 feet{64, 120};
  tw::ImageData img;
  switch (frame) {
    case sheet::minionIdle1:
      // Breathing out: a little lower and wider, or for a flier a little higher.
      img = floats(l.kind) ? posed(body, feet, 0, {1, 1}, {0, -4}) : posed(body, feet, 0, {1.03f, 0.96f}, {0, 0});
      break;
    // A negative angle leans the figure back to the left, a positive one forward to the right.
    // With the shift, a head top at (64, 32) goes to about x 47 here and to about 74.5 on the
    // strike.
    case sheet::minionWindUp: img = posed(body, feet, -0.12f, {0.97f, 1.04f}, {-6, 0}); break;
    case sheet::minionStrike: img = posed(body, feet, 0.1f, {1.04f, 0.97f}, {2, 0}); break;
    default: img = body; break;
  }
  finishFigure(img, 2.5f, {62, 120}, floats(l.kind) ? 22.0f : 34.0f, 5);
  // Painted after finishFigure, so the mark gets none of that finish and lies in front of the
  // body.
  if (frame == sheet::minionStrike) paintMark(img, l.mark);
  return img;
}

const MinionLook& lookOf(int id) {
  const auto& all = looks();
  // In C++ the remainder of a negative number is negative, so the count is added and the remainder
  // taken again. With 16 looks, -1 gives 15 and 17 gives 1, so any ID lands on a row.
  return all[static_cast<std::size_t>(((id % key::minionLooks) + key::minionLooks) % key::minionLooks)];
}

}  // namespace

tw::ImageData makeMinionSheet(int id) {
  const MinionLook& l = lookOf(id);
  // The callback replaces the image it is handed instead of drawing on it. Its size still agrees
  // with the layout because paintFigure takes it from sheet::minion too.
  return makeSheet(sheet::minion, [&l](tw::ImageData& img, int frame) { img = paintFrame(l, frame); });
}

MinionBust paintMinionBust(int id) {
  const MinionLook& l = lookOf(id);
  // The portrait uses the bare figure: no pose, no finishFigure and no mark, with the backdrop
  // colour returned beside it.
  const tw::ImageData body = paintFigure(l, BodyPose{});
  // Fitted to the frame's window: crowns and horns inside, the body as large
  // as they allow.
  int x0 = body.width, y0 = body.height, x1 = 0, y1 = 0;
  // Finds the box around the visible figure. The box starts inside out, so the first pixel found
  // sets all four sides, and very faint pixels are ignored so that soft edges don't widen it.
  for (int y = 0; y < body.height; ++y)
    for (int x = 0; x < body.width; ++x)
      if (body.pixel(x, y)[3] > 24) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  // The box is still inside out when nothing visible was found; going on would give negative sizes
  // and a negative zoom.
  if (x1 < x0) return {body, l.backdrop};
  const float w = static_cast<float>(x1 - x0 + 1), h = static_cast<float>(y1 - y0 + 1);
  // The tightest limit wins: a box 80 wide and 90 high could grow 1.3 times in width but only 1.11
  // in height, so it gets 1.11. Small figures stop at 1.15.
  const float zoom = std::min({1.15f, 100.0f / h, 104.0f / w});
  const Vec2 pivot{(static_cast<float>(x0) + w / 2), static_cast<float>(y0)};
  // The middle of the box's upper edge lands on (64, 16). Given the limits above, the figure then
  // stays within y 16 to 116 and x 12 to 116.
  return {posed(body, pivot, 0, {zoom, zoom}, Vec2{64, 16} - pivot), l.backdrop};
}

tw::ImageData makeSummoningCircle() {
  constexpr float s = static_cast<float>(summoningCircleSize), r = s / 2;
  const Vec2 c{r, r};
  tw::ImageData img(summoningCircleSize, summoningCircleSize);
  fill(img, Circle{c, r - 4}, Radial{c, r - 4, withAlpha(pal::gemDeep, 0.45f), withAlpha(pal::gemDeep, 0.0f)});
  stroke(img, Circle{c, r - 14}, 5, pal::gem);
  stroke(img, Circle{c, r - 26}, 2, pal::gemLight);
  stroke(img, Circle{c, r - 62}, 3, pal::gem);
  // Runes between the two outer rings: small marks of three kinds, all round.
  constexpr int runes = 16;
  for (int i = 0; i < runes; ++i) {
    const float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / runes;
    // A radius of r - 44 is midway between the rings at r - 26 and r - 62.
    const Vec2 at{c.x + std::cos(a) * (r - 44), c.y + std::sin(a) * (r - 44)};
    switch (i % 3) {
      case 0: fill(img, regular(at, 3, 7, a), pal::gemLight); break;
      // The dash is 12 pixels long and lies at right angles to the radius. For i = 4 the angle is
      // a quarter turn, so the rune sits straight below the centre and its dash runs level.
      case 1: fill(img, line({at.x - 6 * std::sin(a), at.y + 6 * std::cos(a)}, {at.x + 6 * std::sin(a), at.y - 6 * std::cos(a)}, 3), pal::gemLight); break;
      default: stroke(img, Circle{at, 5}, 2, pal::gemLight); break;
    }
  }
  // A five-pointed star drawn as one line through its points.
  const float inner = r - 64;
  for (int i = 0; i < 5; ++i) {
    // Each line covers 144 degrees, two fifths of the circle, and so skips a point. From the top
    // at -90 degrees the ends are 54, 198, 342 and 126, then the top again, which closes the star
    // after five lines.
    const float a0 = -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * 4.0f * std::numbers::pi_v<float> / 5;
    const float a1 = a0 + 4.0f * std::numbers::pi_v<float> / 5;
    fill(img, line({c.x + std::cos(a0) * inner, c.y + std::sin(a0) * inner}, {c.x + std::cos(a1) * inner, c.y + std::sin(a1) * inner}, 3.5f), pal::gem);
  }
  glow(img, 6, pal::gem, 0.8f);
  // Comes after the glow so that this light lies over the star and takes no part in the glow.
  fill(img, Circle{c, 18}, Radial{c, 18, withAlpha(pal::white, 0.9f), withAlpha(pal::gemLight, 0)});
  return img;
}

}  // namespace tk::art
