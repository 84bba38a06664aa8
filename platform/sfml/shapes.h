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
Quad transformed(const Quad& q, const sf::Transform& xf);

void fillRect(Canvas& canvas, const sf::Transform& xf, const Rect& r, sf::Color color);
void fillRoundedRect(Canvas& canvas, const sf::Transform& xf, const Rect& r, float radius, sf::Color color);
void fillCircle(Canvas& canvas, const sf::Transform& xf, sf::Vector2f centre, float radius, sf::Color color);
// A thick line with square ends.
void fillLine(Canvas& canvas, const sf::Transform& xf, sf::Vector2f a, sf::Vector2f b, float width, sf::Color color);

}  // namespace tw::sfml
