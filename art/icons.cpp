// Icons, each designed on a 64-pixel square and inked after painting. The same
// painters, placed and scaled, make the daily-reward prize pictures.
#include "art/art_names.h"
#include "art/figure_parts.h"
#include "art/palette.h"
#include "art/pictures.h"

#include <initializer_list>
#include <numbers>

namespace tk::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Positions go through at(x, y) and lengths through at(v). A bare number in a painter would keep
// its pixel size when the icon is scaled, so new shapes must use both forms too.
void coin(tw::ImageData& img, const Place& at) {
  const Vec2 c = at(32, 32);
  fill(img, Circle{c, at(26)}, pal::goldDeep);
  // The face is smaller than the disc below and sits 2 units higher. Their tops meet at y = 6,
  // while at the bottom the face ends at 54 and the disc at 58, which reads as the coin's
  // thickness.
  fill(img, Circle{at(32, 30), at(24)}, Linear{at(14, 10), pal::goldLight, at(50, 54), pal::gold});
  stroke(img, Circle{at(32, 30), at(17)}, at(3), withAlpha(pal::goldDeep, 0.8f));
  fill(img, star(at(32, 30), 5, at(11), at(5)), Linear{at(24, 20), pal::goldLight, at(40, 40), pal::goldDeep});
  fill(img, Ellipse{at(22, 18), at(6), at(3.5f), -0.6f}, withAlpha(pal::white, 0.75f));
}

void gem(tw::ImageData& img, const Place& at) {
  // The facets below reuse these corners plus (24, 24) and (40, 24). Moving a corner means moving
  // it in each facet that shares it; the deep base shows through any gap left between them.
  const Polygon outline{{at(18, 10), at(46, 10), at(58, 24), at(32, 58), at(6, 24)}};
  fill(img, outline, pal::gemDeep);
  fill(img, Polygon{{at(18, 10), at(46, 10), at(40, 24), at(24, 24)}}, pal::gemLight);
  fill(img, Polygon{{at(6, 24), at(24, 24), at(32, 58)}}, pal::gem);
  fill(img, Polygon{{at(24, 24), at(40, 24), at(32, 58)}}, shade(pal::gem, 0.25f));
  fill(img, Polygon{{at(40, 24), at(58, 24), at(32, 58)}}, shade(pal::gem, -0.25f));
  fill(img, Polygon{{at(6, 24), at(18, 10), at(24, 24)}}, shade(pal::gem, 0.4f));
  fill(img, Polygon{{at(46, 10), at(58, 24), at(40, 24)}}, pal::gem);
  fill(img, star(at(20, 16), 4, at(6), at(1.5f)), pal::white);
}

void heart(tw::ImageData& img, const Place& at) {
  // The triangle's upper corners lie almost on the circles' edges: at y = 29 the left circle
  // reaches x = 21 - 12.65 = 8.35, next to 8.5. Changing a radius without the corners puts a notch
  // in the side. As one Union the heart takes a single gradient.
  const auto shape = Union{Union{Circle{at(21, 23), at(14)}, Circle{at(43, 23), at(14)}},
                           Polygon{{at(8.5f, 29), at(55.5f, 29), at(32, 56)}}};
  fill(img, shape, Linear{at(0, 10), pal::bloodLight, at(0, 56), pal::bloodDeep});
  fill(img, Ellipse{at(19, 19), at(6), at(4), -0.5f}, withAlpha(pal::white, 0.7f));
}

void manaFlask(tw::ImageData& img, const Place& at) {
  // RoundRect takes four separate numbers rather than points, so each edge is picked from a mapped
  // point. The same pattern recurs in the other icons with rounded boxes.
  fill(img, RoundRect{at(25, 4).x, at(25, 4).y, at(39, 4).x, at(39, 20).y, at(3)}, pal::parchment);
  fill(img, RoundRect{at(23, 4).x, at(23, 4).y, at(41, 4).x, at(41, 9).y, at(2)}, pal::leather);
  fill(img, Circle{at(32, 38), at(20)}, withAlpha(pal::manaLight, 0.5f));
  // Cutting the circle with a box that starts at y = 30 gives the liquid a flat surface. Its
  // radius is 2 less than the glass, so a pale rim of glass stays visible around it.
  fill(img, Intersect{Circle{at(32, 38), at(18)}, Polygon{{at(0, 30), at(64, 30), at(64, 64), at(0, 64)}}},
       Linear{at(0, 30), pal::manaLight, at(0, 58), pal::manaDeep});
  fill(img, Ellipse{at(25, 30), at(4), at(7), 0.5f}, withAlpha(pal::white, 0.7f));
  fill(img, Circle{at(38, 44), at(2.5f)}, withAlpha(pal::white, 0.6f));
}

void sword(tw::ImageData& img, const Place& at) {
  // Blade, tip, grip and pommel are centred on the diagonal x + y = 64, as in (50, 14), (20, 44)
  // and (8, 56). The guard crosses it at right angles through (22, 42). Keep to that line when
  // moving a part.
  fill(img, Capsule{at(50, 14), at(22, 42), at(5), at(4)}, Linear{at(40, 20), pal::white, at(34, 34), pal::steel});
  fill(img, line(at(50, 14), at(26, 38), at(1.6f)), withAlpha(pal::steelDeep, 0.6f));
  fill(img, Polygon{{at(54, 6), at(58, 10), at(50, 18), at(46, 14)}}, pal::steel);
  fill(img, line(at(14, 34), at(30, 50), at(6)), pal::goldDeep);
  fill(img, line(at(14, 34), at(30, 50), at(3)), pal::gold);
  // Painted after the guard, and followed by the pommel, so each piece covers the end of the one
  // before.
  fill(img, Capsule{at(20, 44), at(10, 54), at(3.5f), at(3.5f)}, pal::leather);
  fill(img, Circle{at(8, 56), at(5)}, pal::gold);
}

void shield(tw::ImageData& img, const Place& at) {
  const Polygon heater{{at(10, 8), at(54, 8), at(54, 30), at(32, 58), at(10, 30)}};
  // The same outline is grown by 1 for the steel and shrunk by 4 for the blue field, leaving a rim
  // 5 units wide. The offsets are scaled as well, so the rim keeps its proportion.
  fill(img, Offset{heater, at(1)}, Linear{at(0, 6), pal::stoneLight, at(0, 58), pal::steelDeep});
  fill(img, Offset{heater, -at(4)}, Linear{at(0, 10), pal::mana, at(0, 54), pal::manaDeep});
  fill(img, line(at(32, 14), at(32, 48), at(5)), pal::gold);
  fill(img, line(at(18, 26), at(46, 26), at(5)), pal::gold);
  fill(img, Ellipse{at(20, 15), at(6), at(3), -0.3f}, withAlpha(pal::white, 0.5f));
}

void flame(tw::ImageData& img, const Place& at, Color outer, Color mid, Color inner) {
  // Smaller s narrows the tongue and lowers its tip, and dy pushes it down. The three calls put
  // the tips at y = 4, 18 and about 31, while the bottoms stay near 58, so the inner flames sit at
  // the base of the outer one.
  auto tongue = [&](float s, float dy) {
    return Union{Circle{at(32, 40 + dy), at(18 * s)},
                 Polygon{{at(32 - 17 * s, 36 + dy), at(40, 4 + dy + 30 * (1 - s)), at(32 + 17 * s, 36 + dy)}}};
  };
  fill(img, tongue(1.0f, 0), outer);
  fill(img, tongue(0.7f, 5), mid);
  fill(img, tongue(0.42f, 10), inner);
}

void poisonDrop(tw::ImageData& img, const Place& at) {
  // At y = 30 the circle is about 17.2 units wide to either side, so the triangle's corners at 15
  // and 49 fall just inside it and the drop has no step where the shapes join.
  const auto drop = Union{Circle{at(32, 38), at(19)}, Polygon{{at(15, 30), at(32, 4), at(49, 30)}}};
  fill(img, drop, Linear{at(0, 6), pal::healLight, at(0, 58), pal::poisonDeep});
  // A little skull on the drop says "poison" without words.
  fill(img, Circle{at(32, 38), at(9)}, withAlpha(pal::poisonDeep, 0.9f));
  fill(img, RoundRect{at(27, 42).x, at(27, 42).y, at(37, 42).x, at(37, 50).y, at(2)}, withAlpha(pal::poisonDeep, 0.9f));
  fill(img, Circle{at(28.5f, 37), at(2.6f)}, pal::healLight);
  fill(img, Circle{at(35.5f, 37), at(2.6f)}, pal::healLight);
  fill(img, Ellipse{at(24, 22), at(3.5f), at(6), 0.4f}, withAlpha(pal::white, 0.7f));
}

void snowflake(tw::ImageData& img, const Place& at, Color c) {
  const Vec2 centre = at(32, 32);
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * kPi / 3;
    // One arm is the point straight above the centre, 26 units away, turned in steps of 60
    // degrees.
    const Vec2 tip = rotate(at(32, 6), centre, a);
    fill(img, line(centre, tip, at(5)), c);
    for (float t : {0.45f, 0.7f}) {
      const Vec2 p = lerp(centre, tip, t);
      // A twig is a piece of the arm, 0.22 of its length or about 5.7 units, swung around its root
      // p by 0.9 radians to either side. The outer root is at 0.7, so the piece ends at 0.92,
      // still short of the tip before it is swung.
      fill(img, line(p, rotate(lerp(centre, tip, t + 0.22f), p, 0.9f), at(3.5f)), c);
      fill(img, line(p, rotate(lerp(centre, tip, t + 0.22f), p, -0.9f), at(3.5f)), c);
    }
  }
  // Drawn last to cover the place where the arms run together.
  fill(img, regular(centre, 6, at(7)), shade(c, 0.6f));
}

void padlock(tw::ImageData& img, const Place& at) {
  // Only the part of the ring above y = 30 is kept, as the shackle's arch.
  fill(img, Intersect{Ring{Circle{at(32, 26), at(14)}, at(6)}, Polygon{{at(0, 0), at(64, 0), at(64, 30), at(0, 30)}}}, Linear{at(18, 0), pal::stoneLight, at(46, 30), pal::steelDeep});
  // The legs stand at 32 - 14 and 32 + 14, under the sides of the arch. They end at y = 32, below
  // the body's top at 28, and the body is painted over them, so no gap can show.
  fill(img, line(at(18, 26), at(18, 32), at(6)), pal::steelDeep);
  fill(img, line(at(46, 26), at(46, 32), at(6)), pal::steel);
  fill(img, RoundRect{at(10, 28).x, at(10, 28).y, at(54, 28).x, at(54, 58).y, at(6)}, Linear{at(0, 28), pal::goldLight, at(0, 58), pal::goldDeep});
  fill(img, Circle{at(32, 40), at(5)}, pal::ink);
  fill(img, Polygon{{at(30, 42), at(34, 42), at(36, 52), at(28, 52)}}, pal::ink);
}

void starShape(tw::ImageData& img, const Place& at, bool lit) {
  const Polygon s = star(at(32, 34), 5, at(28), at(12));
  // Lit and empty stars share one shape and differ in paint, so one can replace the other without
  // shifting. Both choices are Linear because the two arms of the conditional need a common type.
  fill(img, Offset{s, at(2)}, lit ? Linear{at(0, 6), pal::goldLight, at(0, 60), pal::goldDeep} : Linear{at(0, 6), pal::slateLight, at(0, 60), pal::night});
  if (lit) fill(img, Ellipse{at(24, 22), at(5), at(3), -0.5f}, withAlpha(pal::white, 0.8f));
}

// Backs the spell icons. It covers nearly the whole square, so it has to be painted before the
// symbol.
void roundBadge(tw::ImageData& img, const Place& at, Color c) {
  fill(img, Circle{at(32, 32), at(29)}, Radial{at(26, 24), at(36), shade(c, 0.2f), shade(c, -0.5f)});
  stroke(img, Circle{at(32, 32), at(26)}, at(2), withAlpha(pal::white, 0.25f));
}

void fireballSpell(tw::ImageData& img, const Place& at) {
  roundBadge(img, at, pal::emberDeep);
  for (int i = 0; i < 3; ++i) {
    const float o = static_cast<float>(i) * 6;
    // Three translucent streaks start at (12, 52), (18, 50.2) and (24, 48.4) and end at one point.
    // They overlap more towards the ball, so the trail grows denser there.
    fill(img, Capsule{at(12 + o, 52 - o * 0.3f), at(30, 34), at(3 + o * 0.3f), at(9)}, withAlpha(pal::torch, 0.6f));
  }
  fill(img, Circle{at(36, 28), at(14)}, Radial{at(33, 25), at(16), pal::torchLight, pal::ember});
  fill(img, Circle{at(33, 25), at(6)}, withAlpha(pal::white, 0.8f));
}

void freezeSpell(tw::ImageData& img, const Place& at) {
  roundBadge(img, at, pal::manaDeep);
  // A Place inside a Place: the origin is mapped by the outer one and the scales multiply. At 0.75
  // the flake's square runs from 8 to 56, and its centre lands on 8 + 32 * 0.75 = 32, the middle
  // of the badge.
  snowflake(img, Place{at(8, 8), at.scale * 0.75f}, pal::frost);
}

void healSpell(tw::ImageData& img, const Place& at) {
  roundBadge(img, at, pal::poisonDeep);
  fill(img, Circle{at(32, 32), at(20)}, Radial{at(32, 32), at(20), withAlpha(pal::healLight, 0.6f), withAlpha(pal::heal, 0)});
  // Joined as one shape so that a single gradient runs through both bars.
  const auto cross = Union{RoundRect{at(26, 14).x, at(26, 14).y, at(38, 14).x, at(38, 50).y, at(3)},
                           RoundRect{at(14, 26).x, at(14, 26).y, at(50, 26).x, at(50, 38).y, at(3)}};
  fill(img, cross, Linear{at(0, 14), pal::white, at(0, 50), pal::healLight});
}

void gear(tw::ImageData& img, const Place& at) {
  const Vec2 c = at(32, 32);
  Polygon teeth;
  for (int i = 0; i < 32; ++i) {
    const float a = static_cast<float>(i) * 2 * kPi / 32;
    // Points go in pairs, two at radius 28 and then two at 21, which gives flat tops and flat
    // gaps. Four points make a tooth, so 32 make eight; a count that is not a multiple of 4 would
    // break the pattern where the outline closes.
    const float r = (i / 2) % 2 == 0 ? at(28) : at(21);
    teeth.points.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  fill(img, Subtract{teeth, Circle{c, at(8)}}, Linear{at(10, 6), pal::stoneLight, at(54, 58), pal::steelDeep});
  stroke(img, Circle{c, at(14)}, at(3), withAlpha(pal::steelDeep, 0.7f));
}

void backArrow(tw::ImageData& img, const Place& at) {
  const Color c = pal::torch;
  // The slanted box keeps the right side of the ring, leaving a hook open to the left. The ring's
  // circle tops out at y = 22, which is also the height of the arrowhead's tip, so the two line
  // up.
  fill(img, Intersect{Ring{Circle{at(34, 38), at(16)}, at(9)}, Polygon{{at(30, 0), at(64, 0), at(64, 64), at(20, 64)}}}, Linear{at(0, 16), pal::torchLight, at(0, 60), pal::ember});
  fill(img, Polygon{{at(34, 8), at(34, 36), at(8, 22)}}, c);
  fill(img, RoundRect{at(22, 47).x, at(22, 47).y, at(36, 47).x, at(36, 58).y, at(4)}, pal::ember);
}

void trophy(tw::ImageData& img, const Place& at) {
  // One gradient in picture coordinates is shared by handles and cup, so the light runs across
  // them as if they were one piece.
  const Linear goldPaint{at(14, 0), pal::goldLight, at(50, 60), pal::goldDeep};
  // The handles come before the cup, which hides their inner halves and leaves only the outer
  // loops.
  fill(img, Ring{Circle{at(14, 22), at(8)}, at(4)}, goldPaint);
  fill(img, Ring{Circle{at(50, 22), at(8)}, at(4)}, goldPaint);
  fill(img, Intersect{Circle{at(32, 16), at(20)}, Polygon{{at(0, 12), at(64, 12), at(64, 64), at(0, 64)}}}, goldPaint);
  fill(img, RoundRect{at(28, 34).x, at(28, 34).y, at(36, 34).x, at(36, 48).y, at(2)}, pal::goldDeep);
  fill(img, RoundRect{at(18, 48).x, at(18, 48).y, at(46, 48).x, at(46, 58).y, at(3)}, Linear{at(0, 48), pal::wood, at(0, 58), pal::leatherDeep});
  fill(img, star(at(32, 22), 5, at(6), at(2.5f)), pal::goldLight);
  fill(img, Ellipse{at(22, 18), at(3), at(6)}, withAlpha(pal::white, 0.6f));
}

void hammer(tw::ImageData& img, const Place& at) {
  // The handle ends at (38, 22), inside the head's outline, so the head painted next covers its
  // end.
  fill(img, Capsule{at(14, 54), at(38, 22), at(4), at(4)}, Linear{at(14, 54), pal::leatherDeep, at(38, 22), pal::wood});
  const Polygon head{{at(26, 16), at(44, 2), at(60, 22), at(42, 36)}};
  fill(img, Offset{head, at(1.5f)}, Linear{at(30, 4), pal::stoneLight, at(54, 34), pal::steelDeep});
  fill(img, line(at(29, 15), at(43, 4), at(2)), withAlpha(pal::white, 0.6f));
}

void summon(tw::ImageData& img, const Place& at) {
  const Vec2 c = at(32, 32);
  fill(img, Circle{c, at(30)}, Radial{c, at(30), withAlpha(pal::gemLight, 0.6f), withAlpha(pal::gem, 0)});
  stroke(img, Circle{c, at(24)}, at(3.5f), pal::gem);
  stroke(img, Circle{c, at(17)}, at(2), pal::gemLight);
  const Polygon s = star(c, 5, at(17), at(7));
  fill(img, s, Linear{at(0, 14), pal::white, at(0, 50), pal::gem});
  // The dots start 24 units from the centre, the radius of the outer ring, so they sit on it like
  // beads, evenly spaced and turned together by 0.6 radians.
  for (int i = 0; i < 5; ++i) fill(img, Circle{rotate(at(32, 8), c, static_cast<float>(i) * 2 * kPi / 5 + 0.6f), at(3)}, pal::gemLight);
}

// There is no default case, so an icon without a case here paints nothing and comes out blank.
void paintIcon(tw::ImageData& img, Icon icon, const Place& at) {
  switch (icon) {
    case Icon::coin: coin(img, at); break;
    case Icon::gem: gem(img, at); break;
    case Icon::heart: heart(img, at); break;
    case Icon::mana: manaFlask(img, at); break;
    case Icon::sword: sword(img, at); break;
    case Icon::shield: shield(img, at); break;
    case Icon::statusFire: flame(img, at, pal::ember, pal::torch, pal::goldLight); break;
    case Icon::statusPoison: poisonDrop(img, at); break;
    case Icon::statusFreeze: snowflake(img, at, pal::frost); break;
    case Icon::padlock: padlock(img, at); break;
    case Icon::star: starShape(img, at, true); break;
    case Icon::starEmpty: starShape(img, at, false); break;
    case Icon::spellFireball: fireballSpell(img, at); break;
    case Icon::spellFreeze: freezeSpell(img, at); break;
    case Icon::spellHeal: healSpell(img, at); break;
    case Icon::gear: gear(img, at); break;
    case Icon::back: backArrow(img, at); break;
    case Icon::trophy: trophy(img, at); break;
    case Icon::hammer: hammer(img, at); break;
    case Icon::summon: summon(img, at); break;
  }
}

// A coin lying on its face, seen from above at a slant: an oval face over its
// rim. Stacked a rim apart they make the piles of the gold prizes.
void lyingCoin(tw::ImageData& img, Vec2 c, float r) {
  // For r = 22 the face is 9.9 high to either side of its centre and the rim is 4.84 deep.
  const float ry = r * 0.45f, rim = r * 0.22f;
  // The side wall is the face's oval moved down by the rim, joined to the face by a box with
  // square corners. Its upper part is hidden when the face is painted over it.
  fill(img, Union{Ellipse{{c.x, c.y + rim}, r, ry}, RoundRect{c.x - r, c.y, c.x + r, c.y + rim, 0}},
       Linear{{c.x - r, 0}, pal::gold, {c.x + r, 0}, pal::goldDeep});
  fill(img, line({c.x - r * 0.9f, c.y + rim * 0.55f}, {c.x + r * 0.9f, c.y + rim * 0.55f}, 1.2f), withAlpha(pal::goldDeep, 0.7f));
  fill(img, Ellipse{c, r, ry}, Linear{{c.x - r, c.y - ry}, pal::goldLight, {c.x + r, c.y + ry}, pal::gold});
  stroke(img, Ellipse{c, r * 0.7f, ry * 0.7f}, 2.0f, withAlpha(pal::goldDeep, 0.75f));
  fill(img, Ellipse{{c.x - r * 0.35f, c.y - ry * 0.35f}, r * 0.28f, ry * 0.22f, -0.2f}, withAlpha(pal::white, 0.7f));
}

// A pile: columns of lying coins, the back ones first, each column `coins`
// coins tall from its foot.
struct CoinColumn {
  // Centre of the lowest coin's face; that coin's rim and lower half reach below this point.
  Vec2 foot;
  int coins;
};
void coinPile(tw::ImageData& img, std::initializer_list<CoinColumn> columns, float r) {
  // Coins are painted from the foot up, so each covers most of the one beneath. At r = 22 the step
  // is 6.6 against a rim of 4.84, which leaves a sliver of the lower face, under 2 pixels, between
  // the rims. Later columns cover earlier ones, so their order in the list sets the depth.
  for (const CoinColumn& column : columns)
    for (int i = 0; i < column.coins; ++i) lyingCoin(img, {column.foot.x, column.foot.y - static_cast<float>(i) * r * 0.3f}, r);
}

// A bold green plus: "more of this" on the bonus prizes.
void plusBadge(tw::ImageData& img, Vec2 c, float r) {
  fill(img, Circle{c, r}, Linear{{c.x, c.y - r}, pal::healLight, {c.x, c.y + r}, pal::heal});
  // The bars overlap in the middle, which does not show because the white is opaque.
  fill(img, RoundRect{c.x - r * 0.2f, c.y - r * 0.6f, c.x + r * 0.2f, c.y + r * 0.6f, r * 0.1f}, pal::white);
  fill(img, RoundRect{c.x - r * 0.6f, c.y - r * 0.2f, c.x + r * 0.6f, c.y + r * 0.2f, r * 0.1f}, pal::white);
}

}  // namespace

tw::ImageData makeIcon(Icon icon) {
  tw::ImageData img(iconSize, iconSize);
  // Painted a touch smaller than the square so the ink never touches its edge.
  paintIcon(img, icon, Place{{2, 2}, 60.0f / 64.0f});
  // The outline width is in picture pixels and is not scaled by the Place. The design's edges 0
  // and 64 land on 2 and 62, which leaves the 2 pixels this ink needs.
  outlineSilhouette(img, 2.0f, pal::ink);
  return img;
}

tw::ImageData makeRewardPicture(int index) {
  tw::ImageData img(rewardSize, rewardSize);
  // Painted first so the glow stays behind the prize.
  fill(img, Circle{{64, 64}, 60}, Radial{{64, 64}, 60, withAlpha(pal::torchLight, 0.35f), withAlpha(pal::torch, 0)});
  switch (index) {
    case 0:  // a big heap: four columns, an upright coin leaning on top
      coinPile(img, {{{46, 66}, 5}, {{84, 66}, 4}, {{26, 94}, 3}, {{64, 98}, 4}, {{102, 94}, 2}}, 22);
      // Comes after the pile so that it stands in front; its centre lands near (65, 33).
      coin(img, Place{{40, 8}, 0.78f});
      break;
    case 1:  // a small heap: three short columns
      coinPile(img, {{{58, 80}, 4}, {{86, 94}, 2}, {{36, 98}, 1}}, 22);
      break;
    case 2:  // two gems
      gem(img, Place{{8, 30}, 1.0f});
      // Overlaps the right corner of the first gem and is drawn over it.
      gem(img, Place{{56, 40}, 1.0f});
      break;
    case 3: sword(img, Place{{14, 14}, 1.4f}); break;
    case 4: manaFlask(img, Place{{14, 10}, 1.5f}); break;
    // Takes index 5 and any value without a case, so an index out of range still yields a picture.
    default: heart(img, Place{{14, 14}, 1.5f}); break;
  }
  // The badge goes on indexes from 3 up, over the prize but before the ink, so it is outlined too.
  // A negative index gets the heart without a badge.
  if (index >= 3) plusBadge(img, {100, 100}, 18);
  outlineSilhouette(img, 2.5f, pal::ink);
  return img;
}

tw::ImageData makePrizeRays() {
  constexpr int size = key::prizeRaysSize;
  constexpr float half = size / 2.0f;
  constexpr int rays = 12;
  tw::ImageData img(size, size);
  const Vec2 c{half, half};
  // Centred on the picture and shared by the rays, so they fade to nothing at the same distance.
  const Radial light{c, half, withAlpha(pal::gold, 0.9f), withAlpha(pal::goldLight, 0)};
  for (int i = 0; i < rays; ++i) {
    const float a = static_cast<float>(i) * 2 * kPi / rays;
    // Half the width of a ray. With 12 rays the spacing is 30 degrees; 15 * 0.55 = 8.25 to either
    // side makes a ray 16.5 degrees wide with a gap of 13.5.
    const float w = kPi / rays * 0.55f;
    // The far corners lie at 1.5 times the radius, so the triangle's straight outer edge falls
    // outside the circle. The Intersect below then gives the ray a round end, one pixel inside the
    // picture's border.
    const Vec2 left{c.x + std::cos(a - w) * half * 1.5f, c.y + std::sin(a - w) * half * 1.5f};
    const Vec2 right{c.x + std::cos(a + w) * half * 1.5f, c.y + std::sin(a + w) * half * 1.5f};
    fill(img, Intersect{Polygon{{c, left, right}}, Circle{c, half - 1}}, light);
  }
  // A soft disc over the middle blends the points where the rays meet. No outline follows, so the
  // light keeps its soft edges.
  fill(img, Circle{c, half * 0.55f}, Radial{c, half * 0.55f, withAlpha(pal::goldLight, 0.6f), withAlpha(pal::goldLight, 0)});
  return img;
}

}  // namespace tk::art
