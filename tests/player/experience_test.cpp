/*
 * Checks how experience turns into levels, rewards, events and saves. A gain goes in through
 * addExperience, and the tests read the outcome from the live record, the fixture's event journal
 * and the file as loaded back. Experience is a running total that a level-up does not reset, so
 * one large gain can pass several thresholds at once.
 */
#include <gtest/gtest.h>

#include "player_fixture.h"
#include "player/save/save_system.h"

namespace {

using tktest::PlayerTest;
using Experience = PlayerTest;

TEST_F(Experience, ThresholdMustBeStrictlyExceeded) {
  struct Case {
    int xp;
    int level;
  } cases[] = {{160, 1}, {161, 2}};
  for (auto c : cases) {
    // Experience adds up, so each case needs a fresh record.
    p() = tk::Player{};
    info->addExperience(c.xp);
    EXPECT_EQ(p().expLevel, c.level) << c.xp << " experience";
  }
}

TEST_F(Experience, OneGainClimbsThreeLevelsInnermostEventFirst) {
  events.clear();
  info->addExperience(481);  // past 160, 320 and 480; level 4 needs more than 640

  EXPECT_EQ(p().expLevel, 4);
  EXPECT_EQ(p().gems, 4) << "2 gems for each of the even levels 2 and 4";
  EXPECT_EQ(p().savedStatsToAdd, 3 + 2 + 3);
  EXPECT_TRUE(p().triggers[2]);
  // The first entry, without "up", comes from the innermost level; the three marked "up" follow,
  // one for each level gained. All four show 640, the threshold of level 4, because they arrive
  // after the climb is complete.
  EXPECT_EQ(eventsStarting("xp"),
            (std::vector<std::string>{"xp 481/640", "xp 481/640 up", "xp 481/640 up", "xp 481/640 up"}));
  EXPECT_EQ(events.front(), "money 0 2 0 2 2 earned gems") << "the gems of level 2 come before any refresh";
  EXPECT_EQ(events.back(), "xp 481/640 up");
  EXPECT_EQ(tk::SaveSystem::loadPlayer().expLevel, 4) << "a level-up saves";
}

TEST_F(Experience, SingleLevelUpAnnouncesInOrder) {
  events.clear();
  info->addExperience(161);
  EXPECT_EQ(events, (std::vector<std::string>{"money 0 2 0 2 2 earned gems", "xp 161/320", "hp 180/180 heal",
                                              "mana 0/10", "xp 161/320 up"}));
}

TEST_F(Experience, AClimbOfManyLevelsSavesOnceAndTheFileEndsAtTheTop) {
  const std::size_t before = engine().dataFolder().writes();
  info->addExperience(1'000'000);  // from level 1 to the table's last, 997 levels
  EXPECT_EQ(p().expLevel, 998);
  // Counting the writes shows that 997 levels cost a single save.
  EXPECT_EQ(engine().dataFolder().writes() - before, 1u);
  const tk::Player saved = tk::SaveSystem::loadPlayer();
  EXPECT_EQ(saved.expLevel, 998);
  EXPECT_EQ(saved.gems, p().gems);
  EXPECT_EQ(saved.savedStatsToAdd, p().savedStatsToAdd);
}

TEST_F(Experience, TheLastLevelOfTheTableIsTheLast) {
  p().expLevel = 998;
  info->addExperience(1'000'000);
  EXPECT_EQ(p().expLevel, 998);
  EXPECT_EQ(eventsStarting("xp").back(), "xp 1000000/489020");
}

}  // namespace
