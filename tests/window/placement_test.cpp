#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/sfml/painter.h"

namespace {

// The painter works out where objects sit once per frame, top down; the
// pointer hit-tests with GameObject's own answers. The two must agree to the
// last bit, or a turned and scaled panel is drawn a pixel off from where it is
// pressed (and screenshots change).
struct Level {
  tw::Vec3 position;
  tw::Vec2 scale;
  float rotation;
  tw::Vec2 size, pivot;
};

TEST(Placement, MatchesTheObjectsOwnPlacementDownANestedTree) {
  const auto dir = std::filesystem::temp_directory_path() / ("tallowick-placement-" + std::to_string(::getpid()));
  {
    tw::EngineOptions options;
    options.dataDir = dir;
    tw::Engine engine(options);
    const std::vector<Level> levels = {
        {{360.0f, 640.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {720.0f, 1280.0f}, {0.5f, 0.5f}},
        {{-120.5f, 33.25f, 1.0f}, {0.75f, 1.3f}, 17.0f, {200.0f, 90.0f}, {0.0f, 1.0f}},
        {{40.0f, -12.0f, 0.5f}, {-1.0f, 0.9f}, -33.5f, {64.0f, 64.0f}, {0.5f, 0.25f}},
        {{3.3f, 7.7f, 0.0f}, {2.0f, 2.0f}, 90.0f, {0.0f, 0.0f}, {0.5f, 0.5f}},
        {{-0.1f, 250.0f, 2.0f}, {1.0f, -0.5f}, 359.0f, {12.5f, 300.0f}, {1.0f, 0.0f}},
    };
    tw::GameObject* parent = nullptr;
    tw::sfml::Placement above;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      SCOPED_TRACE("depth " + std::to_string(i));
      tw::GameObject& o = engine.createObject("level" + std::to_string(i), parent);
      o.transform.localPosition = levels[i].position;
      o.transform.localScale = levels[i].scale;
      o.transform.localRotation = levels[i].rotation;
      o.transform.size = levels[i].size;
      o.transform.pivot = levels[i].pivot;
      const tw::sfml::Placement at = tw::sfml::Placement::of(o, parent ? &above : nullptr);
      EXPECT_EQ(at.position.x, o.position().x);
      EXPECT_EQ(at.position.y, o.position().y);
      EXPECT_EQ(at.position.z, o.position().z);
      EXPECT_EQ(at.scale.x, o.lossyScale().x);
      EXPECT_EQ(at.scale.y, o.lossyScale().y);
      EXPECT_EQ(at.rotation, o.rotation());
      const tw::Rect mine = at.rect(o), theirs = o.worldRect();
      EXPECT_EQ(mine.x, theirs.x);
      EXPECT_EQ(mine.y, theirs.y);
      EXPECT_EQ(mine.width, theirs.width);
      EXPECT_EQ(mine.height, theirs.height);
      parent = &o;
      above = at;
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
