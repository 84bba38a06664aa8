// What reaches the game service from the game's events and call sites.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "collection/service_ids.h"
#include "collection/service_reporter.h"
#include "combat/adventurer_events.h"
#include "platform/game_service/game_service.h"
#include "player/player_state.h"
#include "tests/hub/hub_fixture.h"

namespace tktest {
namespace {

namespace ids = tk::service;

// Hears every report and keeps it, in order.
class HeardService : public tw::GameService {
 public:
  // Unlocks are kept as sent, repeats included, so a test that compares the whole list also fails
  // on a report too many.
  std::vector<std::string> unlocks;
  std::vector<std::pair<std::string, std::int64_t>> scores;
  // An empty name is the signed-out state: signedIn() has no flag of its own and only looks at
  // this.
  std::string name;

  void signIn(std::string_view playerName) override { name = playerName; }
  bool signedIn() const override { return !name.empty(); }
  const std::string& playerName() const override { return name; }
  void unlockAchievement(std::string_view id) override { unlocks.emplace_back(id); }
  // Increments leave no trace here, so a test can see a report only if it comes as an unlock or a
  // score.
  void incrementAchievement(std::string_view, int) override {}
  void submitScore(std::string_view board, std::int64_t score) override { scores.emplace_back(board, score); }
  std::optional<std::int64_t> unlockedAt(std::string_view) const override { return std::nullopt; }
  std::vector<std::string> unlockedAchievements() const override { return unlocks; }
  std::optional<std::int64_t> bestScore(std::string_view) const override { return std::nullopt; }
  tw::LeaderboardPage leaderboard(std::string_view, std::size_t) const override { return {}; }
  void flush() override {}
  void deliverWarnings() override {}
};

// Puts a recording service in place before the hub opens, then drives the game's events and reads
// what the recorder heard.
class Reports : public HubTest {
 protected:
  Reports() {
    auto owned = std::make_unique<HeardService>();
    // The plain pointer is taken before the move, because `owned` is null afterwards. The engine's
    // side holds the recorder from then on, and `heard` only looks at it.
    heard = owned.get();
    tw::GameService::install(engine(), std::move(owned));
    openHub(returning());
    // Whatever opening the hub reported is dropped, so each test counts from nothing. The name
    // stays, since the first test reads the sign-in made during the opening.
    heard->unlocks.clear();
    heard->scores.clear();
  }
  // Raises the event directly, with no fight behind it. An hp of 0 is what makes the news a
  // defeat; the other fields keep their defaults.
  static void update(int level, int hp, bool boss = false) {
    tk::Adventurer a;
    a.level = level;
    a.hp = hp;
    a.isBoss = boss;
    tk::AdventurerEvents::adventurerChanged.raise(a);
  }
  tk::PlayerState& player() { return *tk::PlayerState::instance(); }
  HeardService* heard = nullptr;
};

TEST_F(Reports, TheKeeperIsSignedInUnderTheirNameWhenTheGameStarts) { EXPECT_EQ(heard->name, "Ada"); }

TEST_F(Reports, AChampionUnlocksItsAchievementWhenDefeatedNotWhenItArrives) {
  update(11, 900, true);
  EXPECT_TRUE(heard->unlocks.empty()) << "a champion arriving is beaten by nobody yet";
  update(11, 0, true);
  EXPECT_EQ(heard->unlocks, (std::vector<std::string>{std::string(ids::achievement::defeatAHero.id)}));
}

TEST_F(Reports, TheDeepestFoeBoardHearsDefeatsAtOrBeyondTheRecord) {
  // With the record at 6, the living level 7 and the beaten level 5 must both stay silent, which
  // leaves 7 and 8 as the only scores, in that order.
  player().player.highestEnemy = 6;
  update(7, 200);  // the next adventurer made: no defeat
  update(5, 0);    // a defeat short of the record
  update(7, 0);
  update(8, 0);
  EXPECT_EQ(heard->scores, (std::vector<std::pair<std::string, std::int64_t>>{
                               {std::string(ids::leaderboard::highestHeroDefeated.id), 7},
                               {std::string(ids::leaderboard::highestHeroDefeated.id), 8}}));
}

TEST_F(Reports, AGainOfSeveralLevelsUnlocksEveryMilestonePassed) {
  // The total lands at xpTable[10] + 1, so a single call carries the keeper from level 9 to 11.
  // Level 10 is passed without being the final level, and its milestone must still unlock, while
  // that of level 20 must not.
  player().player.expLevel = 9;
  player().player.currentXP = player().xpTable[9];
  player().addExperience(player().xpTable[10] - player().xpTable[9] + 1);  // past levels 9 and 10 at once
  ASSERT_EQ(player().player.expLevel, 11);
  EXPECT_NE(std::find(heard->unlocks.begin(), heard->unlocks.end(), ids::achievement::reachLevel10.id),
            heard->unlocks.end());
  EXPECT_EQ(std::find(heard->unlocks.begin(), heard->unlocks.end(), ids::achievement::reachLevel20.id),
            heard->unlocks.end());
}

TEST_F(Reports, EveryMoneyEventReportsTheGoldEarnedInAllThenTheBiggestTile) {
  player().player.highestTile = 256;
  // Earning 30 reports 30. Spending 10 reports 30 again and not 20, because the board follows what
  // was earned in all, not what is left in the purse. Each of the two events also sends the tile
  // of 256.
  player().updateMoney(30, tk::Currency::gold, tk::Money::earn);
  player().updateMoney(10, tk::Currency::gold, tk::Money::spend);
  EXPECT_EQ(heard->scores, (std::vector<std::pair<std::string, std::int64_t>>{
                               {std::string(ids::leaderboard::goldHoarded.id), 30},
                               {std::string(ids::leaderboard::biggestTile.id), 256},
                               {std::string(ids::leaderboard::goldHoarded.id), 30},
                               {std::string(ids::leaderboard::biggestTile.id), 256}}));
}

TEST_F(Reports, SummonsAndFinishedUpgradesReportTheirOwn) {
  // Six rarities go in and four unlocks come out: common and unknown have no achievement and must
  // add nothing to the list.
  for (tk::Rarity r : {tk::Rarity::common, tk::Rarity::rare, tk::Rarity::epic, tk::Rarity::legendary, tk::Rarity::gigas,
                       tk::Rarity::unknown})
    tk::service::reportSummon(r);
  tk::DungeonUpgrade upgrade;
  // The upgrade is not activated yet, so this first call must leave no entry; homeImprovement
  // appears once in the list below, from the second call.
  tk::service::reportUpgrade(upgrade);
  upgrade.activated = true;
  tk::service::reportUpgrade(upgrade);
  EXPECT_EQ(heard->unlocks,
            (std::vector<std::string>{std::string(ids::achievement::summonRareMinion.id),
                                      std::string(ids::achievement::summonEpicMinion.id),
                                      std::string(ids::achievement::summonLegendaryMinion.id),
                                      std::string(ids::achievement::summonGigasMinion.id),
                                      std::string(ids::achievement::homeImprovement.id)}));
}

}  // namespace
}  // namespace tktest
