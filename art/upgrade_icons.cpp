// The reward icons of the dungeon upgrades, in the order of the rows' reward
// lines: 0 damage per merge, 1 slower adventurers, 2 health, 3 mana, 4 revive,
// 5 passive gold, 6 passive gems. Each sits on the same round stone plate, so a
// panel of them reads as one set; the stat pictures are the hub's own icons,
// with a green arrow for "more" and a clock for "keeps paying". A green tick
// marks a finished upgrade.
#include "art/figure_parts.h"
#include "art/layouts.h"
#include "art/palette.h"
#include "art/pictures.h"

namespace tk::art {
namespace {

constexpr float mid = upgradeIconSize / 2.0f;

void plate(tw::ImageData& img, Color rim) {
  fill(img, Circle{{mid, mid}, 44}, Radial{{mid - 10, mid - 12}, 56, pal::slate, pal::night});
  stroke(img, Circle{{mid, mid}, 42}, 4, rim);
  stroke(img, Circle{{mid, mid}, 37}, 1.5f, withAlpha(pal::white, 0.18f));
}

// A hub icon (64 pixels, inked already) in the middle of the plate.
void centred(tw::ImageData& img, Icon icon, float dx = 0, float dy = 0) {
  blit(img, makeIcon(icon), static_cast<int>(mid - 32 + dx), static_cast<int>(mid - 32 + dy));
}

// "More of this": a green arrow pointing up, lower right.
void upBadge(tw::ImageData& img) {
  const Vec2 c{72, 72};
  fill(img, Circle{c, 15}, pal::ink);
  fill(img, Circle{c, 13}, Linear{{c.x, c.y - 13}, pal::healLight, {c.x, c.y + 13}, pal::poisonDeep});
  fill(img, Polygon{{{c.x, c.y - 9}, {c.x + 8, c.y}, {c.x + 3, c.y}, {c.x + 3, c.y + 8}, {c.x - 3, c.y + 8}, {c.x - 3, c.y}, {c.x - 8, c.y}}},
       pal::white);
}

// "Keeps paying": a small clock face, lower right.
void clockBadge(tw::ImageData& img) {
  const Vec2 c{72, 72};
  fill(img, Circle{c, 15}, pal::ink);
  fill(img, Circle{c, 13}, Radial{{c.x - 4, c.y - 4}, 16, pal::bone, pal::parchment});
  fill(img, line(c, {c.x, c.y - 9}, 2.5f), pal::ink);
  fill(img, line(c, {c.x + 6, c.y + 2}, 2.5f), pal::ink);
  fill(img, Circle{c, 2}, pal::emberDeep);
}

// Two tiles about to merge, a blade between them.
void sharperMerges(tw::ImageData& img) {
  plate(img, pal::ember);
  for (const float x : {18.0f, 50.0f}) {
    const RoundRect tile{x, 36, x + 28, 64, 6};
    fill(img, Offset{tile, 2.0f}, pal::ink);
    fill(img, tile, Linear{{0, 36}, pal::torchLight, {0, 64}, pal::torch});
  }
  centred(img, Icon::sword, 2, -8);
}

// An hourglass: the adventurers' time runs slow.
void hourglass(tw::ImageData& img) {
  plate(img, pal::frostDeep);
  const Polygon glass{{{30, 24}, {66, 24}, {51, 48}, {66, 72}, {30, 72}, {45, 48}}};
  fill(img, Offset{glass, 2.0f}, pal::ink);
  fill(img, glass, withAlpha(pal::frost, 0.45f));
  fill(img, Polygon{{{36, 28}, {60, 28}, {48, 44}}}, pal::torchLight);
  fill(img, Polygon{{{48, 56}, {62, 69}, {34, 69}}}, Linear{{0, 56}, pal::torchLight, {0, 69}, pal::torch});
  fill(img, line({48, 44}, {48, 62}, 1.5f), pal::torchLight);
  for (const float y : {20.0f, 76.0f}) {
    const RoundRect cap{24, y - 4, 72, y + 4, 3};
    fill(img, Offset{cap, 2.0f}, pal::ink);
    fill(img, cap, Linear{{0, y - 4}, pal::wood, {0, y + 4}, pal::leatherDeep});
  }
  fill(img, Ellipse{{38, 36}, 2.5f, 6, 0.3f}, withAlpha(pal::white, 0.6f));
}

// A golden ankh in a halo: back on your feet.
void ankh(tw::ImageData& img) {
  plate(img, pal::gold);
  fill(img, Circle{{mid, mid}, 30}, Radial{{mid, mid}, 30, withAlpha(pal::torchLight, 0.5f), withAlpha(pal::torch, 0)});
  const auto shape = Union{Union{Ring{Ellipse{{48, 30}, 9, 11}, 7}, RoundRect{44.5f, 40, 51.5f, 76, 2}},
                           RoundRect{30, 44, 66, 51, 2}};
  fill(img, Offset{shape, 2.0f}, pal::ink);
  fill(img, shape, Linear{{30, 20}, pal::goldLight, {66, 76}, pal::goldDeep});
  fill(img, Ellipse{{43, 26}, 2, 4, 0.4f}, withAlpha(pal::white, 0.7f));
}

void coinStack(tw::ImageData& img) {
  plate(img, pal::goldDeep);
  centred(img, Icon::coin, -12, 6);
  centred(img, Icon::coin, 8, -8);
  clockBadge(img);
}

void gemSeam(tw::ImageData& img) {
  plate(img, pal::gemDeep);
  centred(img, Icon::gem, -4, -4);
  clockBadge(img);
}

}  // namespace

tw::ImageData makeUpgradeIcon(int index) {
  tw::ImageData img(upgradeIconSize, upgradeIconSize);
  switch (index) {
    case 0: sharperMerges(img); break;
    case 1: hourglass(img); break;
    case 2:
      plate(img, pal::blood);
      centred(img, Icon::heart, -4, -4);
      upBadge(img);
      break;
    case 3:
      plate(img, pal::mana);
      centred(img, Icon::mana, -4, -4);
      upBadge(img);
      break;
    case 4: ankh(img); break;
    case 5: coinStack(img); break;
    default: gemSeam(img); break;
  }
  return img;
}

tw::ImageData makeCheckMark() {
  tw::ImageData img(iconSize, iconSize);
  fill(img, Circle{{32, 32}, 28}, Linear{{0, 4}, pal::healLight, {0, 60}, pal::poisonDeep});
  stroke(img, Circle{{32, 32}, 25}, 2, withAlpha(pal::white, 0.35f));
  fill(img, Union{line({18, 33}, {28, 44}, 8), line({28, 44}, {47, 21}, 8)}, pal::white);
  outlineSilhouette(img, 2.0f, pal::ink);
  return img;
}

}  // namespace tk::art
