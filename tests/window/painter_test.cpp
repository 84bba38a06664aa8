#include "platform/sfml/painter.h"

#include <gtest/gtest.h>

#include <SFML/Graphics.hpp>

#include "platform/engine.h"
#include "platform/present/image.h"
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
