#pragma once
// Shared drawing helpers for every picture the game paints. Shapes are signed
// distance functions (negative inside, in pixels), which gives anti-aliased
// edges, outlines and offsets from one definition. Paints are either a Color or
// any callable Color(float x, float y). Pixel centres sit at (x + 0.5, y + 0.5).
#include "art/color.h"
#include "platform/resources.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace tk::art {

struct Vec2 {
  float x = 0, y = 0;
};
constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }
// `p` turned by `angle` radians about `centre` (clockwise on screen, y is down).
Vec2 rotate(Vec2 p, Vec2 centre, float angle);
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
constexpr Box grow(Box b, float by) { return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by}; }
constexpr Box join(Box a, Box b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// ---- Shapes ---------------------------------------------------------------

struct Circle {
  Vec2 c;
  float r;
  float distance(float x, float y) const { return length(Vec2{x, y} - c) - r; }
  Box bounds() const { return {c.x - r, c.y - r, c.x + r, c.y + r}; }
};

// An ellipse, optionally turned by `angle` radians.
struct Ellipse {
  Vec2 c;
  float rx, ry;
  float angle = 0;
  float distance(float x, float y) const;
  Box bounds() const {
    const float r = std::max(rx, ry);
    return {c.x - r, c.y - r, c.x + r, c.y + r};
  }
};

struct RoundRect {
  float x0, y0, x1, y1;
  float radius = 0;
  float distance(float x, float y) const;
  Box bounds() const { return {x0, y0, x1, y1}; }
};

// A stroke from a to b whose thickness goes from radius ra to rb: limbs, blades, lines.
struct Capsule {
  Vec2 a, b;
  float ra, rb;
  float distance(float x, float y) const;
  Box bounds() const {
    const float r = std::max(ra, rb);
    return {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
  }
};
inline Capsule line(Vec2 a, Vec2 b, float width) { return {a, b, width * 0.5f, width * 0.5f}; }

// Any simple polygon, points in either winding order.
struct Polygon {
  std::vector<Vec2> points;
  float distance(float x, float y) const;
  Box bounds() const;
};
// A regular star or polygon: `points` tips, outer and inner radius, turned by `angle`.
Polygon star(Vec2 centre, int points, float outer, float inner, float angle = 0);
Polygon regular(Vec2 centre, int sides, float radius, float angle = 0);

// Combinators: shapes made of shapes.
template <class A, class B>
struct Union {
  A a;
  B b;
  float distance(float x, float y) const { return std::min(a.distance(x, y), b.distance(x, y)); }
  Box bounds() const { return join(a.bounds(), b.bounds()); }
};
template <class A, class B>
struct Subtract {  // a without b
  A a;
  B b;
  float distance(float x, float y) const { return std::max(a.distance(x, y), -b.distance(x, y)); }
  Box bounds() const { return a.bounds(); }
};
template <class A, class B>
struct Intersect {
  A a;
  B b;
  float distance(float x, float y) const { return std::max(a.distance(x, y), b.distance(x, y)); }
  Box bounds() const { return a.bounds(); }
};
// Grown outwards by `by` pixels (negative shrinks).
template <class S>
struct Offset {
  S s;
  float by;
  float distance(float x, float y) const { return s.distance(x, y) - by; }
  Box bounds() const { return grow(s.bounds(), by); }
};
// The band of width `width` centred on the shape's edge.
template <class S>
struct Ring {
  S s;
  float width;
  float distance(float x, float y) const { return std::abs(s.distance(x, y)) - width * 0.5f; }
  Box bounds() const { return grow(s.bounds(), width * 0.5f); }
};
template <class A, class B>
Union(A, B) -> Union<A, B>;
template <class A, class B>
Subtract(A, B) -> Subtract<A, B>;
template <class A, class B>
Intersect(A, B) -> Intersect<A, B>;
template <class S>
Offset(S, float) -> Offset<S>;
template <class S>
Ring(S, float) -> Ring<S>;

// ---- Paints ---------------------------------------------------------------

struct Linear {  // a to b along the line from pa to pb
  Vec2 pa;
  Color a;
  Vec2 pb;
  Color b;
  Color operator()(float x, float y) const;
};
struct Radial {  // inner at the centre, outer at radius r and beyond
  Vec2 c;
  float r;
  Color inner, outer;
  Color operator()(float x, float y) const;
};
// Top-lit shading for a shape spanning y0..y1: lighter top, darker bottom.
Linear topLit(Color base, float y0, float y1, float light = 0.25f, float dark = 0.3f);

// ---- Filling --------------------------------------------------------------

// Source-over blend of `c` at `coverage` onto one pixel (outside pixels are ignored).
void blend(tw::ImageData& img, int x, int y, Color c, float coverage);

template <class Paint>
Color paintAt(const Paint& paint, float x, float y) {
  if constexpr (std::is_same_v<Paint, Color>)
    return paint;
  else
    return paint(x, y);
}

template <class Shape, class Paint>
void fill(tw::ImageData& img, const Shape& shape, const Paint& paint, float opacity = 1.0f) {
  const Box b = grow(shape.bounds(), 1.5f);
  const int x0 = std::max(0, static_cast<int>(std::floor(b.x0)));
  const int y0 = std::max(0, static_cast<int>(std::floor(b.y0)));
  const int x1 = std::min(img.width, static_cast<int>(std::ceil(b.x1)));
  const int y1 = std::min(img.height, static_cast<int>(std::ceil(b.y1)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      const float cover = std::clamp(0.5f - shape.distance(px, py), 0.0f, 1.0f);
      if (cover > 0.0f) blend(img, x, y, paintAt(paint, px, py), cover * opacity);
    }
}

// The shape's edge as a line of `width` pixels.
template <class Shape, class Paint>
void stroke(tw::ImageData& img, const Shape& shape, float width, const Paint& paint, float opacity = 1.0f) {
  fill(img, Ring<Shape>{shape, width}, paint, opacity);
}

// Fills the shape and gives it an inked edge of `outline` pixels (drawn inside the
// shape's own edge so neighbouring parts keep their size).
template <class Shape, class Paint>
void fillInked(tw::ImageData& img, const Shape& shape, const Paint& paint, Color ink, float outline = 2.0f) {
  fill(img, shape, ink);
  fill(img, Offset<Shape>{shape, -outline}, paint);
}

// ---- Whole-image passes ---------------------------------------------------

// Draws a solid outline of `radius` pixels around everything already drawn,
// behind it: one clean silhouette edge for a figure made of many parts.
void outlineSilhouette(tw::ImageData& img, float radius, Color ink);
// A soft halo of `radius` pixels behind everything drawn, in colour c.
void glow(tw::ImageData& img, int radius, Color c, float strength = 1.0f);
// Copies src onto dst at (x, y), blending over what is there.
void blit(tw::ImageData& dst, const tw::ImageData& src, int x, int y);
// Multiplies every pixel's alpha (fading whole frames of an effect).
void fade(tw::ImageData& img, float alpha);
// Fills every pixel with the paint (opaque backgrounds).
template <class Paint>
void flood(tw::ImageData& img, const Paint& paint) {
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const Rgba8 c = toRgba8(paintAt(paint, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
      std::uint8_t* p = img.pixel(x, y);
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
}

// ---- Noise ----------------------------------------------------------------

// Smooth value noise in 0..1 on a lattice of `cell` pixels. With periodX > 0 the
// noise repeats every periodX pixels horizontally (periodX a multiple of cell),
// which is what makes scrolling backdrops seamless.
float valueNoise(float x, float y, float cell, std::uint32_t seed, int periodX = 0);
// Several octaves of value noise, 0..1.
float fractalNoise(float x, float y, float cell, int octaves, std::uint32_t seed, int periodX = 0);

}  // namespace tk::art
