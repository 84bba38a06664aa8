#include "platform/sfml/painter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <SFML/Graphics.hpp>

#include "platform/engine.h"
#include "platform/present/image.h"
#include "platform/resources.h"
#include "tests/platform/engine_fixture.h"

namespace {

const sf::Color background(12, 10, 16);

// The painter keeps what each object's components are to it between frames;
// every change to them must show in the very next picture.
class PainterParts : public tktest::EngineTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(target.create(72, 128));
    std::string error;
    ASSERT_TRUE(tw::sfml::loadFonts(fonts, error)) << error;
    canvas.setWindowSize(72, 128);
    object.transform.localPosition = {tw::Engine::sceneWidth / 2, tw::Engine::sceneHeight / 2, 0};
    object.transform.size = {tw::Engine::sceneWidth, tw::Engine::sceneHeight};
    red.color = tw::Color{1, 0, 0, 1};
  }

  sf::Color painted() {
    canvas.clear(background);
    painter.paint(canvas);
    target.display();
    return target.getTexture().copyToImage().getPixel(36, 64);
  }

  sf::RenderTexture target;
  tw::sfml::FontSet fonts;
  tw::sfml::Canvas canvas{target};
  tw::sfml::Painter painter{engine(), fonts};
  tw::GameObject& object = engine().createObject("Backdrop");
  tw::Image& red = object.addComponent<tw::Image>();
};

TEST_F(PainterParts, FollowEveryChangeOfTheComponentsFromOneFrameToTheNext) {
  ASSERT_EQ(painted(), sf::Color::Red);
  red.setEnabled(false);
  EXPECT_EQ(painted(), background) << "a switched-off image is still drawn";
  red.setEnabled(true);
  EXPECT_EQ(painted(), sf::Color::Red) << "a switched-on image is not drawn";
  auto& blue = object.addComponent<tw::Image>();
  blue.color = tw::Color{0, 0, 1, 1};
  EXPECT_EQ(painted(), sf::Color::Blue) << "an image added to a drawn object is not drawn";
  object.setActive(false);
  EXPECT_EQ(painted(), background) << "an object switched off is still drawn";
  object.setActive(true);
  engine().destroy(object);
  frames(1);
  EXPECT_EQ(painted(), background) << "an ended object is still drawn";
}

}  // namespace

namespace {

// A picture gets its mipmaps only when first drawn smaller than its size, yet
// must look at every size exactly as one that had them from the start. The
// picture is a one-pixel checker, which shows any difference: drawn a third of
// its size without mipmaps it comes out in stripes, with them an even grey.
class MipmapsOnShrinking : public tktest::EngineTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(target.create(144, 256));
    std::string error;
    ASSERT_TRUE(tw::sfml::loadFonts(fonts, error)) << error;
    canvas.setWindowSize(144, 256);  // a fifth of a pixel for each scene unit
    const auto checker = [] {
      tw::ImageData image(64, 64);
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
          std::uint8_t* p = image.pixel(x, y);
          p[0] = p[1] = p[2] = (x + y) % 2 ? 255 : 0;
          p[3] = 255;
        }
      return image;
    };
    for (const char* name : {"late", "early"}) engine().resources().addTexture("checker", name, checker, 64, 64);
    object.transform.localPosition = {tw::Engine::sceneWidth / 2, tw::Engine::sceneHeight / 2, 0};
    image.sprite = {"checker/late", {}};
    // Both pictures painted and uploaded; the early one takes its mipmaps at once.
    for (const char* key : {"checker/late", "checker/early"}) painter.textures().get(key);
    painter.textures().waitUntilPainted();
    ASSERT_NE(painter.textures().get("checker/late"), nullptr);
    ASSERT_NE(painter.textures().getMipmapped("checker/early"), nullptr);
  }

  sf::Image painted(const std::string& texture) {
    image.sprite.texture = texture;
    canvas.clear(sf::Color::Black);
    painter.paint(canvas);
    canvas.flush();
    target.display();
    return target.getTexture().copyToImage();
  }

  bool lateAwaitsShrinking() { return painter.textures().awaitsShrinking(painter.textures().get("checker/late")); }

  sf::RenderTexture target;
  tw::sfml::FontSet fonts;
  tw::sfml::Canvas canvas{target};
  tw::sfml::Painter painter{engine(), fonts};
  tw::GameObject& object = engine().createObject("Picture");
  tw::Image& image = object.addComponent<tw::Image>();
};

TEST_F(MipmapsOnShrinking, APictureLooksTheSameAtEverySizeAsOneThatHadThemFromTheStart) {
  struct Case {
    float texelsPerPixel;  // along the picture's sides
    float degrees;
    bool shrunk;  // mipmaps made by now
  };
  // In order: drawn larger and turned, then at its size, then smaller.
  const Case cases[] = {{0.5f, 0.0f, false}, {0.8f, 30.0f, false}, {1.0f / 1.05f, 45.0f, false},
                        {3.0f, 0.0f, true},  {1.5f, 20.0f, true},  {0.5f, 0.0f, true}};
  for (const Case& c : cases) {
    const float side = 64.0f / c.texelsPerPixel * 5.0f;  // in scene units
    object.transform.size = {side, side};
    object.transform.localRotation = c.degrees;
    const sf::Image late = painted("checker/late");
    EXPECT_EQ(lateAwaitsShrinking(), !c.shrunk) << c.texelsPerPixel << " texels a pixel at " << c.degrees << " degrees";
    const sf::Image early = painted("checker/early");
    int differ = 0;
    for (unsigned y = 0; y < 256; ++y)
      for (unsigned x = 0; x < 144; ++x) differ += late.getPixel(x, y) != early.getPixel(x, y);
    EXPECT_EQ(differ, 0) << c.texelsPerPixel << " texels a pixel at " << c.degrees << " degrees";
    if (c.texelsPerPixel == 3.0f) {
      // Mipmaps are really read: the checker is grey, not in stripes.
      const sf::Color centre = late.getPixel(72, 128);
      EXPECT_NEAR(centre.r, 128, 24);
    }
  }
}

}  // namespace
