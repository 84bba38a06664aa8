// The game service's screens, drawn by the game: the leaderboards from the
// hub's Ranks button, the trophies, and signing in from the options panel;
// and the same by name from a runner script.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "collection/leaderboard_screen.h"
#include "collection/service_achievements_screen.h"
#include "collection/service_ids.h"
#include "platform/game_service/game_service.h"
#include "platform/headless/script_runner.h"
#include "player/player_state.h"
#include "player/story_triggers.h"
#include "tests/hub/hub_fixture.h"

namespace tktest {
namespace {

namespace ids = tk::service;

// Runs against the engine's own service instead of a recorder, so scores and unlocks given here
// are read back through the screens.
class ServiceScreens : public HubTest {
 protected:
  tw::GameService& service() { return tw::GameService::of(engine()); }
  std::string signInCaption() {
    auto* button = engine().findByName("SignInButton");
    auto* caption = button ? button->find("Caption") : nullptr;
    auto* l = caption ? caption->getComponent<tw::Label>() : nullptr;
    return l ? l->text : "<none>";
  }
};

TEST_F(ServiceScreens, RanksShowsEachBoardsBestAndTheKeepersOwnRank) {
  openHub(returning());
  // A score goes to whoever is signed in at that moment, so Bram's 700 is sent first and Ada signs
  // in last. That leaves her as the player whose own rank the screen shows.
  service().signIn("Bram");
  service().submitScore(ids::leaderboard::goldHoarded.id, 700);
  service().signIn("Ada");
  service().submitScore(ids::leaderboard::goldHoarded.id, 300);
  click("LeaderboardButton");
  auto* screen = engine().findObjectOfType<tk::LeaderboardScreen>();
  ASSERT_NE(screen, nullptr);
  // The screen opens on a board that got no score here, which is why the empty note shows although
  // the gold board already has two entries.
  EXPECT_EQ(screen->title->text, "Deepest Foe");
  EXPECT_TRUE(screen->emptyNote->gameObject().activeInHierarchy());
  EXPECT_EQ(screen->ownRank->text, "Ada: no score yet");

  click("GoldHoardedTab");
  EXPECT_EQ(screen->title->text, "Gold Hoarded");
  EXPECT_FALSE(screen->emptyNote->gameObject().activeInHierarchy());
  // Two scores fill rows 0 and 1, and row 2 must be hidden. Ada's 300 stands below Bram's 700,
  // hence rank 2 and the own-row colour on the second row.
  ASSERT_TRUE(screen->rows[1].object->activeInHierarchy());
  EXPECT_FALSE(screen->rows[2].object->activeInHierarchy());
  EXPECT_EQ(screen->rows[0].player->text, "Bram");
  EXPECT_EQ(screen->rows[0].score->text, "700");
  EXPECT_EQ(screen->rows[1].player->text, "Ada");
  EXPECT_EQ(screen->rows[1].player->color, tk::LeaderboardScreen::ownRowColor);
  EXPECT_EQ(screen->ownRank->text, "Ada: rank 2 with 300");

  click("CloseLeaderboard");
  // The press alone is not enough for the lookup: a frame runs first, and then the screen must be
  // gone.
  frames(1);
  EXPECT_EQ(engine().findObjectOfType<tk::LeaderboardScreen>(), nullptr);
}

TEST_F(ServiceScreens, TrophiesListEveryServiceAchievementAndTheDayOfEachUnlock) {
  openHub(returning());
  // One unlock before the screen opens gives the "1 of 15" below and the only row that may show a
  // trophy instead of a lock.
  service().unlockAchievement(ids::achievement::reachLevel10.id);
  click("LeaderboardButton");
  click("TrophiesButton");
  auto* screen = engine().findObjectOfType<tk::ServiceAchievementsScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->summary->text, "1 of 15 unlocked");
  std::vector<std::string> statuses;
  for (const auto& row : screen->list->children()) {
    auto* title = row->find("Title")->getComponent<tw::Label>();
    auto* status = row->find("Status")->getComponent<tw::Label>();
    if (title->text == ids::achievement::reachLevel10.title) {
      // The expected day is worked out from the service's own time of the unlock, so the test
      // holds on whatever day it runs. The optional has a value because of the unlock above.
      EXPECT_EQ(status->text, "Unlocked " + tk::unlockDay(*service().unlockedAt(ids::achievement::reachLevel10.id)));
      EXPECT_TRUE(row->find("Trophy")->activeSelf());
      EXPECT_FALSE(row->find("Lock")->activeSelf());
    } else {
      EXPECT_EQ(status->text, "Locked") << title->text;
    }
    statuses.push_back(status->text);
  }
  // Guards the loop above: with no rows it would check nothing and still pass.
  EXPECT_EQ(statuses.size(), ids::kAchievements.size());
  click("CloseTrophies");
  frames(1);
  EXPECT_EQ(engine().findObjectOfType<tk::ServiceAchievementsScreen>(), nullptr);
  EXPECT_NE(engine().findObjectOfType<tk::LeaderboardScreen>(), nullptr) << "the leaderboards stay under it";
}

TEST_F(ServiceScreens, TheOptionsSignInSignsInUnderTheKeepersNameNow) {
  openHub(returning());
  // The name changes after the hub has signed in as Ada, so the caption first shows the old one.
  // The press must read the keeper's present name, not the one used at the start.
  tk::PlayerState::instance()->player.playerName = "Ada the Bold";
  click("OptionsButton");
  EXPECT_EQ(signInCaption(), "Signed in: Ada");
  click("SignInButton");
  EXPECT_EQ(service().playerName(), "Ada the Bold");
  EXPECT_EQ(signInCaption(), "Signed in: Ada the Bold");
}

// A runner script presses the panel's rows and the service's screens by name.
TEST_F(ServiceScreens, AScriptClaimsAFeatAndBrowsesTheRanksByName) {
  tk::Player p = returning();
  p.triggers[tk::trigger::achievementsWritten] = true;
  // A feat that is completed but not yet rewarded, saved before the hub opens, so there is one
  // reward to claim: the badge reads 1 in the first dump and 0 after ClaimButton.
  tk::Achievement first;
  first.text = "Turn away your first adventurer";
  first.goal = 1;
  first.currentProgress = 1;
  first.completed = true;
  first.rewardCoin = 25;
  tk::SaveSystem::saveAchievements({first});
  openHub(p);
  std::ostringstream out;
  tw::ScriptRunner runner(engine(), out);
  // The five dumps are taken with the feats panel open, after the claim, on the gold board, with
  // the trophies over that board, and after both screens are closed. The checks below index them
  // in this order.
  std::istringstream script(
      "click FeatsButton\nframes 1\ndump\nclick ClaimButton\ndump\nclick CloseAchievements\n"
      "click LeaderboardButton\nclick GoldHoardedTab\ndump\nclick TrophiesButton\ndump\n"
      "click CloseTrophies\nclick CloseLeaderboard\nframes 1\ndump\n");
  const auto error = runner.run(script);
  ASSERT_FALSE(error) << error->line << ": " << error->message;
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("dump ")) dumps.push_back(nlohmann::json::parse(line.substr(5)));
  ASSERT_EQ(dumps.size(), 5u);
  EXPECT_TRUE(dumps[0]["achievements"]["panelOpen"]);
  EXPECT_EQ(dumps[0]["achievements"]["badge"], 1);
  EXPECT_EQ(dumps[1]["achievements"]["list"][0]["rewarded"], true);
  EXPECT_EQ(dumps[1]["achievements"]["badge"], 0);
  EXPECT_EQ(dumps[2]["service"]["leaderboardScreen"], ids::leaderboard::goldHoarded.id);
  // The 25 is the feat's rewardCoin: claimed coins count as gold earned and so reach the board
  // without any other income.
  EXPECT_EQ(dumps[2]["service"]["best"][std::string(ids::leaderboard::goldHoarded.id)], 25);
  EXPECT_EQ(dumps[2]["service"]["player"], "Ada");
  EXPECT_TRUE(dumps[3]["service"]["achievementsScreen"]);
  // Opening the trophies leaves the board beneath them, so both are reported at once; only after
  // the two close clicks is the board null.
  EXPECT_EQ(dumps[3]["service"]["leaderboardScreen"], ids::leaderboard::goldHoarded.id);
  EXPECT_FALSE(dumps[4]["service"]["achievementsScreen"]);
  EXPECT_TRUE(dumps[4]["service"]["leaderboardScreen"].is_null());
}

}  // namespace
}  // namespace tktest
