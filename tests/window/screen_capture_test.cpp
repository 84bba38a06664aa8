#include "platform/sfml/screen_capture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <SFML/Graphics.hpp>
#include <unistd.h>

namespace {

// The driver hands the window's rows over bottom first; a screenshot must still
// come out the right way up, however often it is taken and saved.
class ScreenCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override { window.create(sf::VideoMode(64, 48), "capture"); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }

  // Blue, with a red band across the top eighth and a green square bottom right.
  void draw() {
    window.clear(sf::Color::Blue);
    sf::RectangleShape band({64.0f, 6.0f});
    band.setFillColor(sf::Color::Red);
    window.draw(band);
    sf::RectangleShape corner({8.0f, 8.0f});
    corner.setPosition(56.0f, 40.0f);
    corner.setFillColor(sf::Color::Green);
    window.draw(corner);
  }

  sf::Image saved() {
    sf::Image image;
    EXPECT_TRUE(capture.save(path));
    EXPECT_TRUE(image.loadFromFile(path));
    return image;
  }

  static void expectUpright(const sf::Image& image) {
    ASSERT_EQ(image.getSize(), sf::Vector2u(64, 48));
    EXPECT_EQ(image.getPixel(2, 1), sf::Color::Red);
    EXPECT_EQ(image.getPixel(2, 46), sf::Color::Blue);
    EXPECT_EQ(image.getPixel(60, 44), sf::Color::Green);
    EXPECT_EQ(image.getPixel(3, 44), sf::Color::Blue);
  }

  sf::RenderWindow window;
  tw::sfml::ScreenCapture capture;
  std::string path = (std::filesystem::temp_directory_path() / ("tallowick-capture-" + std::to_string(::getpid()) + ".png")).string();
};

TEST_F(ScreenCaptureTest, SavesWhatWasDrawnTheRightWayUp) {
  EXPECT_TRUE(capture.empty());
  draw();
  capture.take(window);
  EXPECT_FALSE(capture.empty());
  expectUpright(saved());
}

TEST_F(ScreenCaptureTest, StaysUprightWhenSavedTwiceOrTakenAgain) {
  draw();
  capture.take(window);
  expectUpright(saved());
  expectUpright(saved());
  window.display();
  draw();
  capture.take(window);
  expectUpright(saved());
}

TEST_F(ScreenCaptureTest, NothingTakenSavesNothing) { EXPECT_FALSE(capture.save(path)); }

TEST_F(ScreenCaptureTest, AFileThatCannotBeMadeIsReportedAsNotSaved) {
  draw();
  capture.take(window);
  EXPECT_FALSE(capture.save((std::filesystem::temp_directory_path() / "no-such-folder-for-tallowick" / "shot.png").string()));
}

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rows of noise do not compress, so the picture fills many compressed blocks;
// a row of 301 pixels is not a whole number of four-byte words, as the driver
// pads it; and 200 rows end in a strip shorter than the others. Every pixel
// must still come back as it was drawn, and a picture written as it is read
// must be the very file a kept picture makes.
TEST_F(ScreenCaptureTest, AnOddSizedPictureLargerThanOneCompressedBlockComesBackPixelForPixel) {
  window.create(sf::VideoMode(301, 200), "capture");
  sf::Image noise;
  noise.create(301, 200);
  std::uint32_t state = 12345;
  for (unsigned y = 0; y < 200; ++y)
    for (unsigned x = 0; x < 301; ++x) {
      state = state * 1664525u + 1013904223u;
      noise.setPixel(x, y, sf::Color(static_cast<sf::Uint8>(state >> 24), static_cast<sf::Uint8>(state >> 16), static_cast<sf::Uint8>(state >> 8)));
    }
  sf::Texture texture;
  ASSERT_TRUE(texture.loadFromImage(noise));
  window.clear();
  window.draw(sf::Sprite(texture));
  capture.take(window);
  const sf::Image image = saved();
  ASSERT_EQ(image.getSize(), sf::Vector2u(301, 200));
  int wrong = 0;
  for (unsigned y = 0; y < 200; ++y)
    for (unsigned x = 0; x < 301; ++x) wrong += image.getPixel(x, y) != noise.getPixel(x, y);
  EXPECT_EQ(wrong, 0);

  const std::string kept = bytesOf(path);
  ASSERT_TRUE(tw::sfml::ScreenCapture::saveDrawn(window, path));
  EXPECT_TRUE(kept == bytesOf(path)) << "the file written as the rows are read differs from the kept picture's";
}

TEST_F(ScreenCaptureTest, WrittenAsReadComesOutTheRightWayUp) {
  draw();
  ASSERT_TRUE(tw::sfml::ScreenCapture::saveDrawn(window, path));
  sf::Image image;
  ASSERT_TRUE(image.loadFromFile(path));
  expectUpright(image);
  EXPECT_FALSE(tw::sfml::ScreenCapture::saveDrawn(window, (std::filesystem::temp_directory_path() / "no-such-folder-for-tallowick" / "shot.png").string()));
}

TEST_F(ScreenCaptureTest, ALetGoPictureSavesNothing) {
  draw();
  capture.take(window);
  capture.clear();
  EXPECT_TRUE(capture.empty());
  EXPECT_FALSE(capture.save(path));
}

}  // namespace
