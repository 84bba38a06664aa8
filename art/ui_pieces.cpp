// Panels, buttons, bars and frames for the interface. Panels, buttons, bars
// and the dialog box keep their detail in the corners so they stretch as nine
// slices (borders in layouts.h).
#include "art/draw.h"
#include "art/layouts.h"
#include "art/palette.h"
#include "art/pictures.h"

namespace tk::art {
namespace {

void panel(tw::ImageData& img, float w, float h, Color body, float alpha) {
  fill(img, RoundRect{0, 0, w, h, 22}, pal::ink);
  fill(img, RoundRect{3, 3, w - 3, h - 3, 19}, Linear{{0, 3}, pal::slateLight, {0, h - 3}, pal::slateDeep});
  fill(img, RoundRect{9, 9, w - 9, h - 9, 14}, Linear{{0, 9}, withAlpha(shade(body, 0.08f), alpha), {0, h - 9}, withAlpha(shade(body, -0.2f), alpha)});
  stroke(img, RoundRect{13, 13, w - 13, h - 13, 11}, 1.5f, withAlpha(pal::torch, 0.55f));
  for (Vec2 p : {Vec2{10, 10}, Vec2{w - 10, 10}, Vec2{10, h - 10}, Vec2{w - 10, h - 10}}) {
    fill(img, Circle{p, 4}, pal::ink);
    fill(img, Circle{p, 2.8f}, pal::gold);
  }
}

// A chunky button with a lip below; pressed buttons sink onto their lip.
void button(tw::ImageData& img, Color face, float sink) {
  constexpr float w = 192, h = 72;
  fill(img, RoundRect{0, 0 + sink, w, h, 20}, pal::ink);
  fill(img, RoundRect{3, 3 + sink, w - 3, h - 3, 17}, shade(face, -0.45f));
  fill(img, RoundRect{3, 3 + sink, w - 3, h - 11 + sink, 17}, topLit(face, 3 + sink, h - 11 + sink, 0.2f, 0.15f));
  fill(img, RoundRect{14, 8 + sink, w - 14, 22 + sink, 7}, Linear{{0, 8 + sink}, withAlpha(pal::white, 0.45f), {0, 22 + sink}, withAlpha(pal::white, 0.05f)});
}

void bar(tw::ImageData& img, bool fillPart) {
  constexpr float w = 128, h = 28;
  if (fillPart) {
    // Light grey, to be tinted red for health, blue for mana, gold for experience.
    fill(img, RoundRect{0, 0, w, h, 12}, Linear{{0, 0}, hex(0xffffff), {0, h}, hex(0x9a9a9a)});
    fill(img, RoundRect{6, 4, w - 6, 11, 4}, withAlpha(pal::white, 0.7f));
    return;
  }
  fill(img, RoundRect{0, 0, w, h, 13}, pal::ink);
  fill(img, RoundRect{2, 2, w - 2, h - 2, 11}, Linear{{0, 2}, hex(0x0c0714), {0, h}, pal::dusk});
}

void dialog(tw::ImageData& img) {
  constexpr float w = 256, h = 128;
  fill(img, RoundRect{0, 0, w, h, 24}, pal::ink);
  fill(img, RoundRect{4, 4, w - 4, h - 4, 20}, Linear{{0, 4}, pal::goldDeep, {0, h}, pal::emberDeep});
  fill(img, RoundRect{8, 8, w - 8, h - 8, 16}, withAlpha(pal::night, 0.95f));
  stroke(img, RoundRect{14, 14, w - 14, h - 14, 11}, 1.5f, withAlpha(pal::torchLight, 0.35f));
}

void portraitFrame(tw::ImageData& img) {
  constexpr float s = static_cast<float>(portraitSize);
  const RoundRect outer{0, 0, s, s, 22}, inner{12, 12, s - 12, s - 12, 14};
  fill(img, Subtract{outer, Offset{inner, -1.0f}}, pal::ink);
  fill(img, Subtract{RoundRect{3, 3, s - 3, s - 3, 19}, inner}, Linear{{0, 0}, pal::goldLight, {s, s}, pal::goldDeep});
  stroke(img, inner, 2, pal::ink);
  for (Vec2 p : {Vec2{10, 10}, Vec2{s - 10, 10}, Vec2{10, s - 10}, Vec2{s - 10, s - 10}}) {
    fill(img, regular(p, 4, 8), pal::ink);
    fill(img, regular(p, 4, 6), Linear{{p.x - 6, p.y - 6}, pal::gemLight, {p.x + 6, p.y + 6}, pal::gemDeep});
  }
}

// A light card for one row of a list: parchment with an inked edge and a thin
// gold line inside, pale enough for dark ink and for a tint to colour it.
void row(tw::ImageData& img) {
  constexpr float w = 192, h = 96;
  fill(img, RoundRect{0, 0, w, h, 18}, pal::ink);
  fill(img, RoundRect{3, 3, w - 3, h - 3, 15}, Linear{{0, 3}, hex(0xfbf4e2), {0, h - 3}, hex(0xe2d2ae)});
  stroke(img, RoundRect{9, 9, w - 9, h - 9, 10}, 1.5f, withAlpha(pal::goldDeep, 0.6f));
}

}  // namespace

tw::ImageData makeUiPiece(UiPiece piece) {
  switch (piece) {
    case UiPiece::panel: {
      tw::ImageData img(128, 128);
      panel(img, 128, 128, pal::dusk, 0.97f);
      return img;
    }
    case UiPiece::button:
    case UiPiece::buttonPressed:
    case UiPiece::buttonDisabled: {
      tw::ImageData img(192, 72);
      if (piece == UiPiece::button) button(img, pal::torch, 0);
      if (piece == UiPiece::buttonPressed) button(img, shade(pal::torch, -0.15f), 6);
      if (piece == UiPiece::buttonDisabled) button(img, pal::slateLight, 0);
      return img;
    }
    case UiPiece::barBack:
    case UiPiece::barFill: {
      tw::ImageData img(128, 28);
      bar(img, piece == UiPiece::barFill);
      return img;
    }
    case UiPiece::dialog: {
      tw::ImageData img(256, 128);
      dialog(img);
      return img;
    }
    case UiPiece::portraitFrame: {
      tw::ImageData img(portraitSize, portraitSize);
      portraitFrame(img);
      return img;
    }
    case UiPiece::row: {
      tw::ImageData img(192, 96);
      row(img);
      return img;
    }
  }
  return {};
}

}  // namespace tk::art
