#include "platform/sfml/shapes.h"

#include <gtest/gtest.h>

#include <SFML/Graphics.hpp>

#include "platform/engine.h"
#include "platform/sfml/canvas.h"

namespace {

// Plain shapes are drawn through a white texture so that they share the
// driver's pipeline with text; they must still come out exactly the colour
// SFML gives an untextured shape, alone or right after a textured batch.
struct PlainCase {
  const char* what;
  sf::Color background, color;
};

// What SFML draws for an untextured shape of `color` over `under`.
sf::Color reference(sf::Color under, sf::Color color) {
  sf::RenderTexture target;
  EXPECT_TRUE(target.create(72, 128));
  target.clear(under);
  sf::RectangleShape shape({72.0f, 128.0f});
  shape.setFillColor(color);
  target.draw(shape);
  target.display();
  return target.getTexture().copyToImage().getPixel(36, 64);
}

class PlainShapes : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainShapes, LookAsUntexturedShapesDo) {
  const PlainCase& c = GetParam();
  sf::RenderTexture target;
  ASSERT_TRUE(target.create(72, 128));
  sf::Image redImage;
  redImage.create(4, 4, sf::Color::Red);
  sf::Texture red;
  ASSERT_TRUE(red.loadFromImage(redImage));

  tw::sfml::Canvas canvas(target);
  canvas.setWindowSize(72, 128);
  canvas.clear(c.background);
  const tw::Rect scene{0, 0, tw::Engine::sceneWidth, tw::Engine::sceneHeight};
  // The left half: a plain quad; the right half: a textured quad, then plain triangles over it.
  tw::sfml::fillRect(canvas, {}, {0, 0, scene.width / 2, scene.height}, c.color);
  canvas.setTexture(&red);
  const tw::sfml::Quad right = tw::sfml::rectQuad({scene.width / 2, 0, scene.width / 2, scene.height});
  const sf::Vector2f uv[4] = {{0, 4}, {4, 4}, {4, 0}, {0, 0}};
  canvas.quad(right.p, uv, sf::Color::White);
  tw::sfml::fillRoundedRect(canvas, {}, {scene.width / 2, 0, scene.width / 2, scene.height}, 40.0f, c.color);
  canvas.flush();
  target.display();

  const sf::Image picture = target.getTexture().copyToImage();
  EXPECT_EQ(picture.getPixel(18, 64), reference(c.background, c.color)) << c.what << ", the plain quad";
  EXPECT_EQ(picture.getPixel(54, 64), reference(sf::Color::Red, c.color)) << c.what << ", the rounded rectangle over the red texture";
}

INSTANTIATE_TEST_SUITE_P(Colours, PlainShapes,
                         ::testing::Values(PlainCase{"opaque", sf::Color::Black, sf::Color(200, 31, 90)},
                                           PlainCase{"half see-through", sf::Color::Blue, sf::Color(10, 250, 127, 128)},
                                           PlainCase{"nearly see-through", sf::Color(12, 10, 16), sf::Color(255, 255, 255, 3)}));

}  // namespace
