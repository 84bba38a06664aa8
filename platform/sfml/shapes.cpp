/*
 * Turns rectangles, rounded rectangles, circles and thick lines into triangles and quads on a
 * Canvas. The fill functions unset the texture, carry their points through the caller's transform
 * and draw them in one flat colour. Curves are scaled from a shared table of unit circle points,
 * built on first use, so a circle takes the same number of triangles at any radius.
 */
#include "platform/sfml/shapes.h"

#include <algorithm>
#include <cmath>

namespace tw::sfml {
namespace {

constexpr float pi = 3.14159265f;

// The unit circle's points the shapes are made of, worked out once: a rounded
// rectangle's four quarters of `cornerSteps` steps each, and a circle of
// `circleSteps`. The same sums as working them out for every shape.
constexpr int cornerSteps = 8;
constexpr int circleSteps = 28;

struct UnitPoints {
  sf::Vector2f corner[4][cornerSteps + 1];
  sf::Vector2f circle[circleSteps + 1];
  UnitPoints() {
    for (int c = 0; c < 4; ++c)
      for (int s = 0; s <= cornerSteps; ++s) {
        // The quarter c counts right angles and s the steps within it: c = 1, s = 4 gives 1.5
        // right angles, or 135 degrees. Both ends are included, so a quarter ends at the angle
        // where the next begins.
        const float a = (static_cast<float>(c) + static_cast<float>(s) / cornerSteps) * pi * 0.5f;
        corner[c][s] = {std::cos(a), std::sin(a)};
      }
    // Entry 0 stays at the origin and is not a point of the circle; fillCircle works out its own
    // starting point at angle 0.
    for (int s = 1; s <= circleSteps; ++s) {
      const float a = static_cast<float>(s) / circleSteps * 2.0f * pi;
      circle[s] = {std::cos(a), std::sin(a)};
    }
  }
};

const UnitPoints& unitPoints() {
  static const UnitPoints points;
  return points;
}

}  // namespace

Quad rectQuad(const Rect& r) {
  return {{{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}};
}

Quad transformed(const Quad& q, const sf::Transform& xf) {
  const Affine at(xf);
  Quad out;
  for (int i = 0; i < 4; ++i) out.p[i] = at(q.p[i]);
  return out;
}

void fillRect(Canvas& canvas, const sf::Transform& xf, const Rect& r, sf::Color color) {
  canvas.setTexture(nullptr);
  const Quad q = transformed(rectQuad(r), xf);
  const sf::Vector2f none[4]{};
  canvas.quad(q.p, none, color);
}

void fillRoundedRect(Canvas& canvas, const sf::Transform& xf, const Rect& r, float radius, sf::Color color) {
  // The radius stops at half the shorter side, where two corners meet: a 10 by 4 rectangle gets at
  // most 2.
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
  if (radius < 0.5f) {
    fillRect(canvas, xf, r, color);
    return;
  }
  canvas.setTexture(nullptr);
  const Affine at(xf);
  const sf::Vector2f centre = at({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
  // The centres of the corner arcs, in the order of the unit table's quarters: 0 to 90 degrees
  // belongs to the corner with the largest x and y. Another order would make the outline cross
  // itself.
  const sf::Vector2f corners[4] = {{r.x + r.width - radius, r.y + r.height - radius},
                                   {r.x + radius, r.y + r.height - radius},
                                   {r.x + radius, r.y + radius},
                                   {r.x + r.width - radius, r.y + radius}};
  const UnitPoints& unit = unitPoints();
  sf::Vector2f previous;
  bool first = true;
  sf::Vector2f start;
  for (int c = 0; c < 4; ++c) {
    for (int s = 0; s <= cornerSteps; ++s) {
      const sf::Vector2f u = unit.corner[c][s];
      const sf::Vector2f p = at({corners[c].x + u.x * radius, corners[c].y + u.y * radius});
      if (first) {
        start = p;
        first = false;
      } else {
        canvas.triangle(centre, previous, p, color);
      }
      previous = p;
    }
  }
  // Closes the fan from the last arc point back to the first, the one edge the loop leaves open.
  canvas.triangle(centre, previous, start, color);
}

void fillCircle(Canvas& canvas, const sf::Transform& xf, sf::Vector2f centre, float radius, sf::Color color) {
  canvas.setTexture(nullptr);
  const Affine at(xf);
  const UnitPoints& unit = unitPoints();
  const sf::Vector2f c = at(centre);
  sf::Vector2f previous = at({centre.x + radius, centre.y});
  for (int s = 1; s <= circleSteps; ++s) {
    const sf::Vector2f u = unit.circle[s];
    const sf::Vector2f p = at({centre.x + u.x * radius, centre.y + u.y * radius});
    canvas.triangle(c, previous, p, color);
    previous = p;
  }
}

void fillLine(Canvas& canvas, const sf::Transform& xf, sf::Vector2f a, sf::Vector2f b, float width, sf::Color color) {
  const sf::Vector2f d = b - a;
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  // A line without length has no direction, and dividing by len below would fail.
  if (len <= 0.0f) return;
  // n is half the width across the line and e half the width along it, which pushes the square
  // ends out. From (0,0) to (10,0) at width 2, the corners run from (-1,-1) to (11,1).
  const sf::Vector2f n{-d.y / len * width * 0.5f, d.x / len * width * 0.5f};
  const sf::Vector2f e{d.x / len * width * 0.5f, d.y / len * width * 0.5f};
  canvas.setTexture(nullptr);
  const Affine at(xf);
  const sf::Vector2f q[4] = {at(a - e - n), at(b + e - n), at(b + e + n), at(a - e + n)};
  const sf::Vector2f none[4]{};
  canvas.quad(q, none, color);
}

}  // namespace tw::sfml
