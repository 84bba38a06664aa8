// The hub's padlocks follow the story triggers; its badges follow their counts.
#include <gtest/gtest.h>

#include "shell/sound_effects.h"
#include "tests/hub/hub_fixture.h"

namespace tktest {
namespace {

// Drives the hub through saved trigger states and direct badge calls, then reads back what it
// shows. Each row of this table sets triggers 10, 11 and 15 before the hub opens, because the
// padlocks and the dialog are checked straight after opening. The other tests start from a
// returning player and then change counts or click buttons. The test for leaving also steps
// frames, since the scene changes some time after the click.
struct LockCase {
  const char* name;
  bool t10, t11, t15;
  bool hubLock;     // the padlock on the dungeon
  bool minionLock;  // the padlock copy on the minion button
  bool dialog3;
};

class Padlocks : public HubTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(Padlocks, FollowTheTriggers) {
  const LockCase& c = GetParam();
  tk::Player p = returning();
  p.triggers[10] = c.t10;
  p.triggers[11] = c.t11;
  p.triggers[15] = c.t15;
  openHub(p);
  EXPECT_EQ(hub().lockImage->activeInHierarchy(), c.hubLock);
  // A missing minion padlock counts as no lock; the null test comes first so that the second half
  // never runs on a null pointer.
  EXPECT_EQ(hub().lockedMinion() != nullptr && hub().lockedMinion()->activeInHierarchy(), c.minionLock);
  if (c.t15) {
    EXPECT_TRUE(hub().minionButton->getComponent<tw::Button>()->interactable);
  }
  EXPECT_EQ(dialogOpen(), c.dialog3);
}

// In these rows the dungeon's padlock shows exactly when trigger 10 is off and the minion's when
// 15 is off. The dialog needs both 10 and 11, so storyWithoutDungeon opens none.
INSTANTIATE_TEST_SUITE_P(
    Triggers, Padlocks,
    ::testing::Values(LockCase{"nothingUnlocked", false, false, false, true, true, false},
                      LockCase{"dungeonOnly", true, false, false, false, true, false},
                      LockCase{"dungeonOpenedStory", true, true, false, false, true, true},
                      LockCase{"storyWithoutDungeon", false, true, false, true, true, false},
                      LockCase{"everything", true, true, true, false, false, true},
                      LockCase{"minionsOnly", false, false, true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A padlock marks the room's icon and leaves its name readable.
TEST_F(HubTest, PadlocksSitOnTheRoomsIconsClearOfTheirCaptions) {
  openHub(returning());
  // The comparisons are strict, so rectangles that only share an edge do not overlap: with a from
  // 0 to 10 and b starting at 10, 10 < 10 fails.
  const auto overlap = [](const tw::Rect& a, const tw::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  ASSERT_NE(hub().lockedMinion(), nullptr);
  for (const tw::GameObject* lock : {hub().lockImage.get(), hub().lockedMinion()}) {
    const tw::GameObject* button = lock->parent();
    SCOPED_TRACE(button->name);
    const auto* icon = button->find("Icon");
    const auto* caption = button->find("Caption");
    ASSERT_TRUE(icon && caption);
    EXPECT_TRUE(overlap(lock->worldRect(), icon->worldRect()));
    EXPECT_FALSE(overlap(lock->worldRect(), caption->worldRect()));
  }
}

TEST_F(HubTest, AchievementBadgeShowsTheUnclaimedCount) {
  openHub(returning());
  hub().updateAchievementBadge(2);
  ASSERT_TRUE(shown("AchievementBadge"));
  EXPECT_EQ(tk::badgeNumber(*hub().achievementBadge)->text, "2");
  hub().updateAchievementBadge(0);
  EXPECT_FALSE(shown("AchievementBadge"));
  hub().updateAchievementBadge(-1);
  EXPECT_FALSE(shown("AchievementBadge"));
}

TEST_F(HubTest, UpgradeBadgeHidesWhenNothingIsReady) {
  openHub(returning());
  hub().updateUpgradeBadge(tk::CountChange::up);
  EXPECT_TRUE(shown("UpgradeBadge"));
  hub().updateUpgradeBadge(tk::CountChange::down);
  EXPECT_FALSE(shown("UpgradeBadge"));
}

TEST_F(HubTest, LeavingPlaysTheTransitionThenLoadsOnce) {
  openHub(returning());
  const tk::SoundEffects& sounds = *tk::SoundEffects::instance();
  ASSERT_FALSE(hub().transitionAnim->requests().empty());
  EXPECT_EQ(hub().transitionAnim->requests().front(), "play reverse") << "the curtain lifts as the hub opens";
  click("BoardButton");
  // Taken after the first click, so it already includes that click's sound 14 and the second tap
  // must add nothing.
  const auto plays = sounds.soundsPlayed();
  click("BoardButton");  // a second tap while leaving
  EXPECT_EQ(sounds.soundsPlayed(), plays);
  EXPECT_EQ(sounds.recentSounds().back(), 14);
  EXPECT_EQ(hub().transitionAnim->currentState(), "sceneChange");
  // At 60 frames a second 44 frames are 0.73 seconds and the 5 below make 0.82, so the load must
  // fall between the two checks.
  frames(44);
  EXPECT_EQ(engine().sceneName(), "warRoom") << "the curtain falls for 0.8 seconds first";
  frames(5);
  EXPECT_EQ(engine().sceneName(), "board");
  EXPECT_EQ(sounds.soundsPlayed(), plays + 1);
  EXPECT_EQ(sounds.recentSounds().back(), 11);
}

TEST_F(HubTest, ButtonsOfFeaturesStillToComeDoNothing) {
  openHub(returning());
  click("FeatsButton");
  click("LeaderboardButton");
  EXPECT_EQ(engine().sceneName(), "warRoom");
}

}  // namespace
}  // namespace tktest
