#include "platform/sfml/shaders.h"

#include <gtest/gtest.h>

#include <SFML/Graphics.hpp>

#include "platform/engine.h"
#include "platform/sfml/canvas.h"
#include "platform/sfml/shapes.h"

namespace {

const sf::Color background(12, 10, 16);

sf::Texture filled(unsigned width, unsigned height, sf::Color left, sf::Color right) {
  sf::Image image;
  image.create(width, height, right);
  for (unsigned y = 0; y < height; ++y)
    for (unsigned x = 0; x < width / 2; ++x) image.setPixel(x, y, left);
  sf::Texture texture;
  EXPECT_TRUE(texture.loadFromImage(image));
  return texture;
}

// The figure swap takes the shape (alpha) from the figure and the colours
// from the look, which may be of another size; a plain picture drawn after
// it reads its own texture again.
TEST(FigureSwap, DressesTheShapeInTheLookAndLeavesTheNextDrawingAlone) {
  sf::RenderTexture target;
  ASSERT_TRUE(target.create(72, 128));
  // The program is made in the context it draws in, as the window's painter makes it.
  ASSERT_TRUE(target.setActive(true));
  tw::sfml::Shaders shaders;
  tw::sfml::FragmentProgram* swap = shaders.find("Custom/SwapTwo");
  if (!swap) GTEST_SKIP() << "this display has no fragment programs";

  // The shape: opaque on its left half, clear on its right. The look: one
  // colour, twice the shape's size. The plain picture: red.
  const sf::Color lookColour(40, 200, 120);
  const sf::Texture shape = filled(4, 4, sf::Color(255, 255, 255, 255), sf::Color(255, 255, 255, 0));
  const sf::Texture look = filled(8, 8, lookColour, lookColour);
  const sf::Texture red = filled(4, 4, sf::Color::Red, sf::Color::Red);

  tw::sfml::Canvas canvas(target);
  canvas.setWindowSize(72, 128);
  canvas.clear(background);
  const tw::Rect scene{0, 0, tw::Engine::sceneWidth, tw::Engine::sceneHeight};
  const sf::Vector2f uv[4] = {{0, 4}, {4, 4}, {4, 0}, {0, 0}};
  canvas.setTexture(&shape, swap, &look);
  swap->setSecondTexture(look);
  canvas.quad(tw::sfml::rectQuad({0, scene.height / 2, scene.width, scene.height / 2}).p, uv, sf::Color::White);
  canvas.setTexture(&red);
  canvas.quad(tw::sfml::rectQuad({0, 0, scene.width, scene.height / 2}).p, uv, sf::Color::White);
  canvas.flush();
  target.display();

  const sf::Image picture = target.getTexture().copyToImage();
  // Rows run down in the picture: the swapped figure is in the top half.
  EXPECT_EQ(picture.getPixel(18, 32), lookColour) << "the shape's opaque half in the look's colour";
  EXPECT_EQ(picture.getPixel(54, 32), background) << "the shape's clear half";
  EXPECT_EQ(picture.getPixel(18, 96), sf::Color::Red) << "the plain picture after the figure";
  EXPECT_EQ(picture.getPixel(54, 96), sf::Color::Red) << "the plain picture after the figure";
}

}  // namespace
