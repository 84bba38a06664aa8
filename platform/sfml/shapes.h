#pragma once
// Filled shapes made of triangles, in scene units, through a transform.
#include <SFML/Graphics.hpp>

#include "platform/math.h"
#include "platform/sfml/canvas.h"

namespace tw::sfml {

// The four corners of a rectangle: bottom-left, bottom-right, top-right, top-left.
struct Quad {
  sf::Vector2f p[4];
};
Quad rectQuad(const Rect& r);

// A transform's flat part, applied here rather than through
// sf::Transform::transformPoint, which is a call into the library for every
// corner of every glyph (a few thousand a frame). The sums are the library's,
// in its order, so every point lands on the same bits.
struct Affine {
  explicit Affine(const sf::Transform& xf) {
    const float* m = xf.getMatrix();
    xx = m[0];
    yx = m[1];
    xy = m[4];
    yy = m[5];
    dx = m[12];
    dy = m[13];
  }
  sf::Vector2f operator()(sf::Vector2f p) const { return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy}; }
  float xx, yx, xy, yy, dx, dy;
};

Quad transformed(const Quad& q, const sf::Transform& xf);

void fillRect(Canvas& canvas, const sf::Transform& xf, const Rect& r, sf::Color color);
void fillRoundedRect(Canvas& canvas, const sf::Transform& xf, const Rect& r, float radius, sf::Color color);
void fillCircle(Canvas& canvas, const sf::Transform& xf, sf::Vector2f centre, float radius, sf::Color color);
// A thick line with square ends.
void fillLine(Canvas& canvas, const sf::Transform& xf, sf::Vector2f a, sf::Vector2f b, float width, sf::Color color);

}  // namespace tw::sfml
