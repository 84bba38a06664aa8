#include "platform/sfml/shapes.h"

#include <algorithm>
#include <cmath>

namespace tw::sfml {
namespace {

constexpr float pi = 3.14159265f;

}  // namespace

Quad rectQuad(const Rect& r) {
  return {{{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}};
}

Quad transformed(const Quad& q, const sf::Transform& xf) {
  Quad out;
  for (int i = 0; i < 4; ++i) out.p[i] = xf.transformPoint(q.p[i]);
  return out;
}

void fillRect(Canvas& canvas, const sf::Transform& xf, const Rect& r, sf::Color color) {
  canvas.setTexture(nullptr);
  const Quad q = transformed(rectQuad(r), xf);
  const sf::Vector2f none[4]{};
  canvas.quad(q.p, none, color);
}

void fillRoundedRect(Canvas& canvas, const sf::Transform& xf, const Rect& r, float radius, sf::Color color) {
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
  if (radius < 0.5f) {
    fillRect(canvas, xf, r, color);
    return;
  }
  canvas.setTexture(nullptr);
  const sf::Vector2f centre = xf.transformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
  const sf::Vector2f corners[4] = {{r.x + r.width - radius, r.y + r.height - radius},
                                   {r.x + radius, r.y + r.height - radius},
                                   {r.x + radius, r.y + radius},
                                   {r.x + r.width - radius, r.y + radius}};
  constexpr int steps = 8;
  sf::Vector2f previous;
  bool first = true;
  sf::Vector2f start;
  for (int c = 0; c < 4; ++c) {
    for (int s = 0; s <= steps; ++s) {
      const float a = (static_cast<float>(c) + static_cast<float>(s) / steps) * pi * 0.5f;
      const sf::Vector2f p = xf.transformPoint({corners[c].x + std::cos(a) * radius, corners[c].y + std::sin(a) * radius});
      if (first) {
        start = p;
        first = false;
      } else {
        canvas.triangle(centre, previous, p, color);
      }
      previous = p;
    }
  }
  canvas.triangle(centre, previous, start, color);
}

void fillCircle(Canvas& canvas, const sf::Transform& xf, sf::Vector2f centre, float radius, sf::Color color) {
  canvas.setTexture(nullptr);
  constexpr int steps = 28;
  const sf::Vector2f c = xf.transformPoint(centre);
  sf::Vector2f previous = xf.transformPoint({centre.x + radius, centre.y});
  for (int s = 1; s <= steps; ++s) {
    const float a = static_cast<float>(s) / steps * 2.0f * pi;
    const sf::Vector2f p = xf.transformPoint({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
    canvas.triangle(c, previous, p, color);
    previous = p;
  }
}

void fillLine(Canvas& canvas, const sf::Transform& xf, sf::Vector2f a, sf::Vector2f b, float width, sf::Color color) {
  const sf::Vector2f d = b - a;
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  if (len <= 0.0f) return;
  const sf::Vector2f n{-d.y / len * width * 0.5f, d.x / len * width * 0.5f};
  const sf::Vector2f e{d.x / len * width * 0.5f, d.y / len * width * 0.5f};
  canvas.setTexture(nullptr);
  const sf::Vector2f q[4] = {xf.transformPoint(a - e - n), xf.transformPoint(b + e - n), xf.transformPoint(b + e + n),
                             xf.transformPoint(a - e + n)};
  const sf::Vector2f none[4]{};
  canvas.quad(q, none, color);
}

}  // namespace tw::sfml
