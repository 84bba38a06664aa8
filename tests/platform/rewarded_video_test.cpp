#include <gtest/gtest.h>

#include <optional>

#include "engine_fixture.h"
#include "platform/ads/rewarded_video.h"
#include "platform/present/widgets.h"

namespace {

using RewardedVideoService = tktest::EngineTest;

TEST_F(RewardedVideoService, AClipWatchedToItsEndFinishes) {
  auto& ads = tw::RewardedVideo::of(engine());
  ASSERT_TRUE(ads.isReady("rewardedVideo"));
  EXPECT_FALSE(ads.isReady("somethingElse"));
  std::optional<tw::ShowResult> result;
  ads.show("rewardedVideo", [&](tw::ShowResult r) { result = r; });
  EXPECT_FALSE(ads.isReady("rewardedVideo")) << "one clip at a time";
  frames(60);
  EXPECT_EQ(engine().findByName("Skip"), nullptr) << "Skip waits two seconds";
  frames(70);
  EXPECT_NE(engine().findByName("Skip"), nullptr);
  frames(175);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, tw::ShowResult::Finished);
  EXPECT_EQ(engine().findByName("RewardedVideo"), nullptr);
  EXPECT_TRUE(ads.isReady("rewardedVideo"));
}

TEST_F(RewardedVideoService, SkipEndsItAndAnUnknownPlacementFails) {
  auto& ads = tw::RewardedVideo::of(engine());
  std::optional<tw::ShowResult> result;
  ads.show("rewardedVideo", [&](tw::ShowResult r) { result = r; });
  frames(150);
  auto* skip = engine().findByName("Skip");
  ASSERT_NE(skip, nullptr);
  skip->getComponent<tw::Button>()->click();
  frames(1);
  EXPECT_EQ(result, tw::ShowResult::Skipped);
  ads.show("elsewhere", [&](tw::ShowResult r) { result = r; });
  EXPECT_EQ(result, tw::ShowResult::Failed);
}

TEST(RewardedVideoSwitchedOff, IsNeverReady) {
  tw::EngineOptions o;
  o.dataDir = tktest::freshTempDir("noads");
  o.noAds = true;
  tw::Engine e(o);
  EXPECT_FALSE(tw::RewardedVideo::of(e).isReady("rewardedVideo"));
}

}  // namespace

namespace {

TEST_F(RewardedVideoService, AClipCutShortByASceneChangeFailsButClosingTheGameSaysNothing) {
  engine().registerScene("elsewhere", [](tw::Engine&) {});
  auto& ads = tw::RewardedVideo::of(engine());
  std::optional<tw::ShowResult> result;
  ads.show("rewardedVideo", [&](tw::ShowResult r) { result = r; });
  frames(30);
  engine().loadScene("elsewhere");
  frames(1);
  EXPECT_EQ(result, tw::ShowResult::Failed);

  result.reset();
  ads.show("rewardedVideo", [&](tw::ShowResult r) { result = r; });
  engine().quit();
  engine_.reset();
  EXPECT_FALSE(result);
}

}  // namespace
