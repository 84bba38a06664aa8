#include "platform/sfml/mipmaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <SFML/Graphics/Texture.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>

namespace {

using GetString = const GLubyte* (*)(GLenum);
using GetTexImage = void (*)(GLenum, GLint, GLenum, GLenum, void*);

std::vector<std::uint8_t> level(const sf::Texture& texture, int index, unsigned width, unsigned height) {
  static const auto getTexImage = reinterpret_cast<GetTexImage>(sf::Context::getFunction("glGetTexImage"));
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  sf::Texture::bind(&texture);
  getTexImage(GL_TEXTURE_2D, index, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  sf::Texture::bind(nullptr);
  return pixels;
}

// The levels the game makes are the software driver's own to the byte, so a
// picture drawn smaller looks the same as it did with the driver's. Another
// driver may round its own way, and is not held to this.
TEST(Mipmaps, AreTheLevelsTheSoftwareDriverBuilds) {
  sf::Context context;
  const auto getString = reinterpret_cast<GetString>(sf::Context::getFunction("glGetString"));
  ASSERT_NE(getString, nullptr);
  const std::string renderer = reinterpret_cast<const char*>(getString(GL_RENDERER));
  if (renderer.find("llvmpipe") == std::string::npos) GTEST_SKIP() << "not the software driver: " << renderer;

  // Noise in every channel, on a picture wider than tall, so that the last
  // levels are a single row and every rounding case turns up.
  constexpr unsigned width = 64, height = 16;
  tw::ImageData noise(static_cast<int>(width), static_cast<int>(height));
  std::uint32_t state = 12345;
  for (std::uint8_t& byte : noise.rgba) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<std::uint8_t>(state >> 24);
  }
  sf::Texture ours, drivers;
  for (sf::Texture* t : {&ours, &drivers}) {
    ASSERT_TRUE(t->create(width, height));
    t->update(noise.rgba.data());
    t->setSmooth(true);
  }
  ASSERT_TRUE(drivers.generateMipmap());
  tw::sfml::makeMipmaps(ours);

  int levels = 0;
  for (unsigned w = width / 2, h = height / 2, index = 1;; w = std::max(1u, w / 2), h = std::max(1u, h / 2), ++index) {
    EXPECT_EQ(level(ours, static_cast<int>(index), w, h), level(drivers, static_cast<int>(index), w, h)) << "level " << index << ", " << w << "x" << h;
    ++levels;
    if (w == 1 && h == 1) break;
  }
  EXPECT_EQ(levels, 6);
}

}  // namespace
