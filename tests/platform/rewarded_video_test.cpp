/*
 * Plays rewarded clips through the engine's service and checks which result reaches the callback
 * given to show: finished, skipped, failed, or none at all when the game closes. Time is driven by
 * counting frames, 60 to the second, so a five-second clip lasts about 300. The screen is checked
 * by looking up objects by name, and a skip is made by clicking the button found that way.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "platform/ads/rewarded_video.h"
#include "platform/present/label.h"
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
  // The first 130 frames pass the 120 of Skip's two seconds, and these bring the total to 305,
  // just past the clip's 300.
  frames(175);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, tw::ShowResult::Finished);
  EXPECT_EQ(engine().findByName("RewardedVideo"), nullptr);
  EXPECT_TRUE(ads.isReady("rewardedVideo"));
}

// The countdown shows every second of the clip in turn, from its first frame,
// each for a second's worth of frames, and nothing else.
TEST_F(RewardedVideoService, TheCountdownShowsEachSecondLeftForASecond) {
  auto& ads = tw::RewardedVideo::of(engine());
  ads.show("rewardedVideo", [](tw::ShowResult) {});
  std::vector<std::pair<std::string, int>> shown;  // each text and the frames it stayed
  // The bound lies above the clip's 300 frames, so a clip that never ended would fail the checks
  // below instead of hanging the test.
  for (int frame = 0; frame < 400 && ads.showing(); ++frame) {
    frames(1);
    const auto* clip = engine().findByName("Countdown");
    if (!clip || clip->pendingDestroy()) break;
    const std::string& text = clip->getComponent<tw::Label>()->text;
    // Only a change of text opens a new entry, so a text that came back later would add a sixth
    // and fail the size check.
    if (shown.empty() || shown.back().first != text) shown.emplace_back(text, 0);
    ++shown.back().second;
  }
  const char* const seconds[] = {"Reward in 5", "Reward in 4", "Reward in 3", "Reward in 2", "Reward in 1"};
  ASSERT_EQ(shown.size(), std::size(seconds));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].first, seconds[i]);
    EXPECT_NEAR(shown[i].second, 60, 1) << seconds[i];
  }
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
  // No frame runs before the check, so the failure must be reported before show returns.
  ads.show("elsewhere", [&](tw::ShowResult r) { result = r; });
  EXPECT_EQ(result, tw::ShowResult::Failed);
}

TEST(RewardedVideoSwitchedOff, IsNeverReady) {
  // Builds its own engine instead of using the fixture's, because noAds is passed in with the
  // options at construction.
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

  // The first clip's Failed is still stored here and would hide whether the second callback ran.
  result.reset();
  ads.show("rewardedVideo", [&](tw::ShowResult r) { result = r; });
  engine().quit();
  engine_.reset();
  EXPECT_FALSE(result);
}

}  // namespace
