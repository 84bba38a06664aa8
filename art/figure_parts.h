#pragma once
// Pieces shared by the figures, portraits and icons: cute eyes, ground
// shadows, the finishing pass that inks a figure's silhouette, and sheet
// assembly. Keeping them here gives every character the same hand.
#include "art/draw.h"
#include "art/layouts.h"

#include <functional>

namespace tk::art {

// Maps a picture designed on a square of `design` pixels onto a target spot:
// lets an icon drawn at 64 be reused at any size inside another picture.
struct Place {
  Vec2 origin{0, 0};
  float scale = 1;
  Vec2 operator()(float x, float y) const { return {origin.x + x * scale, origin.y + y * scale}; }
  float operator()(float v) const { return v * scale; }
};

// A round cartoon eye with a catch-light; `closed` draws a squeezed arc instead.
void drawEye(tw::ImageData& img, Vec2 c, float rx, float ry, Color iris, bool closed = false);
// A soft oval of shade on the floor.
void drawGroundShadow(tw::ImageData& img, Vec2 c, float rx, float ry, float opacity = 0.35f);
// Inks the silhouette of everything drawn so far and puts a ground shadow under it.
void finishFigure(tw::ImageData& img, float outline, Vec2 shadowCentre, float shadowRx, float shadowRy);
// Draws each frame of `layout` with paint(frameImage, index) and lays them out in a row.
tw::ImageData makeSheet(const SheetLayout& layout, const std::function<void(tw::ImageData&, int)>& paint);
// Halves an image in both directions by averaging (premultiplied) blocks of four.
tw::ImageData halve(const tw::ImageData& img);

}  // namespace tk::art
