// The achievement tracker in the hub: its start-up from the meta file, its
// progress from the game's events, the badge, the panel and the claim.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "collection/achievement_row.h"
#include "collection/achievement_tracker.h"
#include "combat/adventurer_events.h"
#include "platform/log.h"
#include "platform/present/particle_emitter.h"
#include "player/player_state.h"
#include "player/save/record_mapping.h"
#include "player/story_triggers.h"
#include "shell/sound_effects.h"
#include "tests/hub/hub_fixture.h"

namespace tk {
// Lets a failed comparison print readable records. It has to stand in the namespace of
// Achievement, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(const Achievement& a, std::ostream* out) {
  *out << "{" << a.text << " " << a.currentProgress << "/" << a.goal << (a.completed ? " completed" : "")
       << (a.rewarded ? " rewarded" : "") << "}";
}
}  // namespace tk

namespace tktest {
namespace {

using tk::Achievement;
using tk::GoalType;

// Runs the tracker inside a real hub. A test writes the meta file, opens the hub so that the
// tracker reads it, raises game events, then compares the live list with the file. The helpers
// fetch the tracker and player anew on each call, so they still work after a scene change or a new
// engine.
class Tracker : public HubTest {
 protected:
  // A returning player whose achievement list is already written.
  static tk::Player written() {
    tk::Player p = returning();
    // With this trigger set, a missing list counts as lost and is warned about, not taken for a
    // first start.
    p.triggers[tk::trigger::achievementsWritten] = true;
    return p;
  }
  static Achievement record(GoalType type, int goal, int coins = 0, int gems = 0) {
    Achievement a;
    a.text = "Goal";
    a.type = type;
    a.goal = goal;
    a.rewardCoin = coins;
    a.rewardGem = gems;
    return a;
  }
  // Completed but not yet rewarded, the state that the badge counts and a claim pays out.
  static Achievement done(Achievement a) {
    a.completed = true;
    a.currentProgress = a.goal;
    return a;
  }
  // Opens the hub with this list in the meta file.
  void openWith(const std::vector<Achievement>& list, tk::Player p = written()) {
    // Saved before the hub opens, because the tracker takes its list from the file at start-up.
    // Entries of the catalogue beyond the saved ones are then appended, so the live list is
    // usually longer than the one given here.
    tk::SaveSystem::saveAchievements(list);
    openHub(p);
  }
  tk::AchievementTracker& tracker() { return *tk::AchievementTracker::instance(); }
  std::vector<Achievement>& live() { return tracker().currentAchievements; }
  const std::vector<Achievement>& catalogue() { return tracker().allAchievements; }
  // Reads the file afresh instead of trusting the live list. An empty slot becomes a default
  // record, which keeps the later places right, and a missing list gives an empty vector.
  std::vector<Achievement> onDisk() {
    std::vector<Achievement> out;
    const auto saved = tk::SaveSystem::loadAchievements();
    if (saved)
      for (const auto& a : *saved) out.push_back(a.value_or(Achievement{}));
    return out;
  }
  std::filesystem::path metaFile() const { return dataDir() / "meta.dat"; }
  // Goes through the same event the game raises. Only 0 health makes it a defeat; a test passes a
  // higher value for an ordinary update.
  static void defeat(int level, int hp = 0) {
    tk::Adventurer a;
    a.level = level;
    a.hp = hp;
    tk::AdventurerEvents::adventurerChanged.raise(a);
  }
  tk::PlayerState& player() { return *tk::PlayerState::instance(); }
  // Gives "hidden" when the badge or a parent of it is inactive, or when it has no number, so one
  // string comparison covers both sight and count.
  std::string badge() {
    auto* number = tk::badgeNumber(*hub().achievementBadge);
    return hub().achievementBadge->activeInHierarchy() && number ? number->text : "hidden";
  }
  std::string lastSound() { return tk::SoundEffects::instance()->sfxTrack->clip; }
};

TEST_F(Tracker, TheFirstStartWritesTheCatalogueAndRecordsItInTrigger4) {
  openHub(returning());
  ASSERT_GE(catalogue().size(), 20u);
  EXPECT_EQ(live(), catalogue());
  EXPECT_EQ(onDisk(), catalogue());
  // The trigger must be set in memory and in the player file, or the next start could not tell a
  // lost list from one never written.
  EXPECT_TRUE(player().player.triggers[tk::trigger::achievementsWritten]);
  EXPECT_TRUE(tk::SaveSystem::loadPlayer().triggers[tk::trigger::achievementsWritten]);
}

TEST_F(Tracker, TheCatalogueCoversEveryGoalKind) {
  openHub(returning());
  // Takes EarnGem as the last kind and the values as running from 0 without gaps. A kind added
  // after EarnGem would go unchecked until this bound moves.
  for (int kind = 0; kind <= static_cast<int>(GoalType::EarnGem); ++kind) {
    const auto type = static_cast<GoalType>(kind);
    EXPECT_TRUE(std::any_of(catalogue().begin(), catalogue().end(), [type](const Achievement& a) { return a.type == type; }))
        << kind;
  }
}

TEST_F(Tracker, NewCatalogueEntriesAreAppendedAfterTheSavedProgress) {
  tw::log::Capture log;
  // This first opening only serves to learn the catalogue, from which the shorter saved list is
  // cut.
  tk::SaveSystem::saveAchievements({});
  openHub(written());
  const std::size_t n = catalogue().size();
  std::vector<Achievement> saved(catalogue().begin(), catalogue().begin() + 3);
  saved[0].currentProgress = 1;
  saved[0].completed = true;
  engine_.reset();  // a new version of the game, with the longer catalogue
  // The options come from a lambda called on the spot. Using the same data folder lets the new
  // engine find the list that openWith saves.
  engine_ = std::make_unique<tw::Engine>([this] {
    tw::EngineOptions o;
    o.dataDir = dataDir();
    return o;
  }());
  // Registration is made on a given engine, so the replacement needs its own before the hub opens.
  tk::registerGame(engine());
  openWith(saved);
  ASSERT_EQ(live().size(), n);
  EXPECT_TRUE(live()[0].completed);
  EXPECT_EQ(live()[5], catalogue()[5]);
  // Three entries were saved, so all but three of the n are new; the file must then hold all n as
  // well.
  EXPECT_TRUE(log.contains(tw::log::Level::info, "detected " + std::to_string(n - 3) + " new achievements."));
  EXPECT_EQ(onDisk().size(), n);
}

TEST_F(Tracker, ANullSavedEntryTakesTheAuthoredEntryOfItsPlace) {
  const std::vector<std::optional<Achievement>> withGap{done(record(GoalType::KillXAmount, 1)), std::nullopt};
  {
    // Encoded by hand because openWith takes plain records and cannot express an empty slot. The
    // inner block closes the stream, so the bytes are written out before the hub reads them.
    std::ofstream out(dataDir() / "meta.dat", std::ios::binary);
    const auto bytes = tk::save::encodeRecord(withGap);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  tw::log::Capture log;
  openHub(written());
  EXPECT_TRUE(live()[0].completed);
  EXPECT_EQ(live()[1], catalogue()[1]);
  EXPECT_EQ(live().size(), catalogue().size());
  EXPECT_TRUE(log.contains(tw::log::Level::warning,
                           "1 saved achievements held nothing; they take the catalogue's entries of their places."));
  // The repaired list is saved too, so the gap is gone from the file.
  EXPECT_EQ(onDisk(), live());
}

TEST_F(Tracker, AListMissingWhileTrigger4IsSetIsRebuiltWithAWarning) {
  tw::log::Capture log;
  openHub(written());
  EXPECT_EQ(live(), catalogue());
  EXPECT_EQ(onDisk(), catalogue());
  EXPECT_TRUE(log.contains(tw::log::Level::warning,
                           "The achievement list was written before but is gone; it starts again from the catalogue."));
  // The loss is recoverable, so it may be logged as a warning but nothing may be logged as an
  // error.
  for (const auto& line : log.lines()) EXPECT_NE(line.level, tw::log::Level::error) << line.text;
}

TEST_F(Tracker, OnlyADefeatCountsAndAnyOtherUpdateWritesNothing) {
  openWith({record(GoalType::KillXAmount, 3), record(GoalType::KillXAmount, 1), record(GoalType::KillLevel, 4)});
  // With the file removed, its presence shows whether the tracker has saved since.
  std::filesystem::remove(metaFile());
  defeat(4, 1);
  EXPECT_FALSE(std::filesystem::exists(metaFile())) << "an update with 1 health is no defeat";
  EXPECT_EQ(live()[0].currentProgress, 0);
  defeat(4, 0);
  // One defeat at level 4 moves all three records: the first to 1 of 3, the second to 1 of 1, and
  // the third by its exact level.
  EXPECT_EQ(live()[0].currentProgress, 1);
  EXPECT_TRUE(live()[1].completed);
  EXPECT_TRUE(live()[2].completed);
  EXPECT_EQ(onDisk(), live());
}

TEST_F(Tracker, ADefeatGoalCelebratesTwoSecondsLaterWithItsSound) {
  openWith({record(GoalType::KillXAmount, 1)});
  defeat(1);
  // The goal and the badge change at once; only the celebration waits.
  EXPECT_EQ(tracker().unclaimed(), 1);
  EXPECT_EQ(badge(), "1");
  // At 60 frames a second two seconds are 120 frames, so nothing shows at 110 and the celebration
  // is there by 125.
  frames(110);
  EXPECT_EQ(engine().findByName("FeatCelebration"), nullptr);
  frames(15);
  ASSERT_NE(engine().findByName("FeatCelebration"), nullptr);
  EXPECT_EQ(lastSound(), "sfx/2");
}

TEST_F(Tracker, ALevelGoalCelebratesAtOnceAfterAGainOfSeveralLevels) {
  openWith({record(GoalType::LevelUp, 3), record(GoalType::LevelUp, 10)});
  player().addExperience(400);  // from level 1 past 160 and 320: level 3
  EXPECT_EQ(player().player.expLevel, 3);
  EXPECT_TRUE(live()[0].completed);
  EXPECT_EQ(live()[0].currentProgress, 3);
  // The open goal follows the level as well, standing at 3 of 10.
  EXPECT_EQ(live()[1].currentProgress, 3);
  EXPECT_NE(engine().findByName("FeatCelebration"), nullptr);
  // The count covers the whole list, including catalogue entries from the third place on, so it
  // also relies on none of those completing here.
  EXPECT_EQ(tracker().unclaimed(), 1);
}

TEST_F(Tracker, TheBadgeIsRecountedAtEveryHubStartNotAddedUp) {
  openWith({done(record(GoalType::KillXAmount, 1)), done(record(GoalType::KillXAmount, 2)), record(GoalType::SpendGem, 5)});
  EXPECT_EQ(badge(), "2");
  // Leaving for the board and returning starts the hub a second time. Adding the two unclaimed
  // records to the old count would give 4.
  engine().loadSceneNow("board");
  frames(2);
  engine().loadSceneNow("warRoom");
  frames(1);
  EXPECT_EQ(tracker().unclaimed(), 2);
  EXPECT_EQ(badge(), "2");
}

class Claim : public Tracker {
 protected:
  // Rows exist only while the panel is open, so the returned reference must not be used after
  // closing it. Their order is that of the live list.
  tk::AchievementRow& openRow(std::size_t index) {
    click("FeatsButton");
    frames(1);
    return *tracker().rows().at(index);
  }
  // The bursts in the order their kind appears: screen-wide ones first (at
  // the top of the scene), then those from the row.
  std::vector<std::string> bursts(const tk::AchievementRow& row) {
    std::vector<std::string> out;
    auto look = [](const tw::GameObject& burst) {
      const auto* e = burst.getComponent<tw::ParticleEmitter>();
      return e ? e->sheet.texture : std::string();
    };
    // Screen-wide bursts are roots of the scene, while those at the button are children of the
    // row, so each kind is looked for in its own place. Roots already due for destruction are
    // passed over.
    for (const auto& root : engine().sceneRoots())
      if (root->name == "CoinBurst" && !root->pendingDestroy()) out.push_back("screen " + look(*root));
    for (const auto& child : row.gameObject().children())
      if (child->name == "CoinBurst") {
        EXPECT_TRUE(child->activeInHierarchy()) << "a burst at the button is seen";
        out.push_back("button " + look(*child));
      }
    return out;
  }
};

TEST_F(Claim, BothRewardsPayBothAndShowFourBurstsInOrder) {
  openWith({done(record(GoalType::SpendCoin, 250, 40, 5))});
  tk::AchievementRow& row = openRow(0);
  ASSERT_TRUE(row.claimButton->activeInHierarchy());
  // Balances are read before the claim, so the checks measure what it pays and do not depend on
  // the starting purse.
  const int gold = player().player.gold, gems = player().player.gems;
  row.claimReward();
  EXPECT_EQ(player().player.gold, gold + 40);
  EXPECT_EQ(player().player.gems, gems + 5);
  EXPECT_FALSE(row.claimButton->activeInHierarchy());
  // Each currency bursts twice, once across the screen and once at the button, where the gem comes
  // before the coin.
  EXPECT_EQ(bursts(row), (std::vector<std::string>{"screen icons/coin", "screen icons/gem", "button icons/gem",
                                                   "button icons/coin"}));
  EXPECT_TRUE(live()[0].rewarded);
  EXPECT_EQ(tracker().unclaimed(), 0);
  EXPECT_FALSE(hub().achievementBadge->activeInHierarchy());
  EXPECT_TRUE(onDisk()[0].rewarded);
}

TEST_F(Claim, ASecondClaimPaysNothing) {
  openWith({done(record(GoalType::KillXAmount, 1, 25))});
  tk::AchievementRow& row = openRow(0);
  row.claimReward();
  const int gold = player().player.gold;
  // Called directly, since the button is hidden after the first claim; the refusal has to come
  // from the claim itself. Gold is read between the two calls so that only the second is measured.
  row.claimReward();
  EXPECT_EQ(player().player.gold, gold);
}

TEST_F(Claim, AClaimThatCompletesAnEarningGoalShowsItsClaimAtOnce) {
  openWith({done(record(GoalType::KillXAmount, 1, 600)), record(GoalType::EarnCoin, 500, 0, 3)});
  tk::AchievementRow& first = openRow(0);
  tk::AchievementRow& second = *tracker().rows().at(1);
  EXPECT_FALSE(second.claimButton->activeInHierarchy());
  // The 600 coins paid count as earned, which carries the second goal past 500. Its row must
  // follow while the panel stays open, without being built again.
  first.claimReward();
  EXPECT_TRUE(live()[1].completed);
  EXPECT_TRUE(second.claimButton->activeInHierarchy());
  EXPECT_TRUE(second.checkMark->activeInHierarchy());
  EXPECT_EQ(second.bodyText->text, "Goal  500/500");
}

TEST_F(Claim, ThePanelListsEveryRowAndClosesWithItsSound) {
  openWith({done(record(GoalType::KillXAmount, 1, 25)), record(GoalType::KillXAmount, 10)});
  openRow(0);
  EXPECT_EQ(lastSound(), "sfx/9");
  ASSERT_EQ(tracker().rows().size(), live().size()) << "the saved two, then the rest of the catalogue";
  EXPECT_EQ(tracker().rows()[1]->bodyText->text, "Goal  0/10");
  EXPECT_FALSE(tracker().rows()[1]->checkMark->activeInHierarchy());
  click("CloseAchievements");
  EXPECT_FALSE(tracker().panelOpen());
  // Closing empties the tracker's list of rows, and the last check shows that their objects have
  // left the scene too.
  EXPECT_TRUE(tracker().rows().empty());
  EXPECT_EQ(lastSound(), "sfx/5");
  EXPECT_EQ(engine().findByName("AchievementRow"), nullptr);
}

}  // namespace
}  // namespace tktest
