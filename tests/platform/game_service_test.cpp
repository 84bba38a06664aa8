// The local game service against a real SQLite file in a fresh folder: what
// it keeps, what it refuses, and how it survives a bad file or folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/data_folder.h"
#include "platform/game_service/local_game_service.h"
#include "platform/log.h"
#include "tests/platform/engine_fixture.h"

namespace tktest {
namespace {

namespace fs = std::filesystem;

// Each test owns a fresh folder and a clock of its own. The order of the members matters: dir_ is
// made first because folder_ is built from it, and service_ comes last because it is built on
// folder_ and calls back into now_.
class LocalService : public ::testing::Test {
 protected:
  LocalService() : dir_(freshTempDir("service")), folder_(dir_) {}
  // The service ends before its folder is deleted, so the database is not removed while it is
  // still in use. The error_code overload keeps a failed removal from throwing out of a
  // destructor.
  ~LocalService() override {
    service_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // A service on the folder, as a fresh start of the game would make it.
  tw::LocalGameService& start() {
    // The old service must end before the new one is built. The assignment alone would build the
    // new one first, so two would share the file and the old one's queued reports might not be
    // stored yet.
    service_.reset();
    // The clock reads now_ at each call, so adding to now_ moves the time of a service that is
    // already running.
    service_ = std::make_unique<tw::LocalGameService>(folder_, [this] { return now_; });
    return *service_;
  }
  // Quits (everything queued is stored) and starts again on the same file.
  tw::LocalGameService& restart() { return start(); }

  fs::path database() const { return dir_ / "gameservice.db"; }
  // Directory order is unspecified, so a test may index the result only after checking that it
  // holds a single path.
  std::vector<fs::path> setAside() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().starts_with("gameservice.db.corrupt-")) out.push_back(e.path());
    return out;
  }

  fs::path dir_;
  tw::DataFolder folder_;
  std::int64_t now_ = 1'800'000'000;
  std::unique_ptr<tw::LocalGameService> service_;
};

// Two reports to one board, and the score and time that must be left after both.
struct ScoreCase {
  const char* name;
  std::int64_t first, second;
  std::int64_t kept;
  std::int64_t keptTime;  // 1 for the first report's time, 2 for the second's
};

class BestScore : public LocalService, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(BestScore, OnlyABetterScoreReplacesTheStoredBest) {
  const ScoreCase& c = GetParam();
  auto& s = start();
  s.signIn("Ada");
  s.submitScore("gold", c.first);
  // The minute between the reports tells their times apart: 1'800'000'060 can only come from the
  // second.
  now_ += 60;
  s.submitScore("gold", c.second);
  auto& again = restart();
  // A restart signs nobody in, and bestScore answers for the signed-in player.
  again.signIn("Ada");
  ASSERT_EQ(again.bestScore("gold"), c.kept);
  const auto page = again.leaderboard("gold", 10);
  ASSERT_EQ(page.top.size(), 1u);
  // For 100 then 150 the time moves to 1'800'000'060 with the score. For 150 twice it stays
  // 1'800'000'000, since an equal score is not a better one.
  EXPECT_EQ(page.top[0].time, 1'800'000'000 + (c.keptTime == 2 ? 60 : 0));
}

// The last argument turns each case's name into its test's suffix, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Reports, BestScore,
                         ::testing::Values(ScoreCase{"higherReplaces", 100, 150, 150, 2},
                                           ScoreCase{"lowerIsIgnored", 150, 100, 150, 1},
                                           ScoreCase{"equalKeepsTheFirstTime", 150, 150, 150, 1},
                                           ScoreCase{"zeroIsNoStanding", 40, 0, 40, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalService, ScoresAreKeptPerBoardAndProfile) {
  auto& s = start();
  s.signIn("Ada");
  s.submitScore("gold", 500);
  s.submitScore("tile", 64);
  s.signIn("Bram");
  s.submitScore("gold", 700);
  auto& again = restart();
  const auto gold = again.leaderboard("gold", 10);
  ASSERT_EQ(gold.top.size(), 2u);
  EXPECT_EQ(gold.top[0].player, "Bram");
  EXPECT_EQ(gold.top[1].player, "Ada");
  EXPECT_FALSE(gold.own.has_value());  // nobody is signed in yet
  again.signIn("Ada");
  EXPECT_EQ(again.bestScore("tile"), 64);
  // Ada's 500 stands below Bram's 700, hence rank 2.
  EXPECT_EQ(again.leaderboard("gold", 10).own->rank, 2);
  again.signIn("Bram");
  // Bram never reported to this board, so he has no score at all: neither 0 nor Ada's 64.
  EXPECT_FALSE(again.bestScore("tile").has_value());
}

TEST_F(LocalService, TheTopTenAndTheOwnRankBeyondIt) {
  auto& s = start();
  for (int i = 1; i <= 12; ++i) {
    s.signIn("Keeper " + std::to_string(i));
    // Scores fall from 99 for Keeper 1 to 88 for Keeper 12, so rank equals i. Each signIn replaces
    // the player before, which leaves Keeper 12 signed in, two places below the page.
    s.submitScore("depth", 100 - i);
  }
  const auto page = s.leaderboard("depth", 10);
  ASSERT_EQ(page.top.size(), 10u);
  EXPECT_EQ(page.top.front().player, "Keeper 1");
  EXPECT_EQ(page.top.back().rank, 10);
  ASSERT_TRUE(page.own.has_value());
  EXPECT_EQ(page.own->player, "Keeper 12");
  EXPECT_EQ(page.own->rank, 12);
}

TEST_F(LocalService, UnlocksKeepTheirFirstTimeAndStepsUnlockAtAHundred) {
  auto& s = start();
  s.signIn("Ada");
  s.unlockAchievement("first");
  now_ += 3600;
  s.unlockAchievement("first");
  // The first 60 steps stay under a hundred, the next 60 reach 120 and unlock it. The clock has
  // moved by 3600 by then, which gives the time 1'800'003'600 below.
  s.incrementAchievement("steady", 60);
  EXPECT_FALSE(s.unlockedAt("steady").has_value());
  s.incrementAchievement("steady", 60);
  auto& again = restart();
  again.signIn("Ada");
  EXPECT_EQ(again.unlockedAt("first"), 1'800'000'000);
  EXPECT_EQ(again.unlockedAt("steady"), 1'800'003'600);
  EXPECT_EQ(again.unlockedAchievements(), (std::vector<std::string>{"first", "steady"}));
}

TEST_F(LocalService, ReportsOfAPlayerWhoIsNotSignedInAreNotKept) {
  auto& s = start();
  s.unlockAchievement("first");
  s.submitScore("gold", 10);
  EXPECT_FALSE(s.signedIn());
  EXPECT_TRUE(s.leaderboard("gold", 10).top.empty());
  // An empty name signs nobody in.
  s.signIn("");
  EXPECT_FALSE(s.signedIn());
  s.signIn("Ada");
  // The unlock reported before signing in was dropped, not held back for the next player to sign
  // in.
  EXPECT_TRUE(s.unlockedAchievements().empty());
}

TEST_F(LocalService, TextFromThePlayerIsStoredAsItIsNeverAsSql) {
  // Pasted into a statement, this would close the quoted text and start a second command. The
  // board name below does the same with a quote and a comment mark.
  const std::string name = "Ada'); DROP TABLE scores; --";
  auto& s = start();
  s.signIn(name);
  s.submitScore("gold'--", 9);
  auto& again = restart();
  const auto page = again.leaderboard("gold'--", 10);
  ASSERT_EQ(page.top.size(), 1u);
  EXPECT_EQ(page.top[0].player, name);
}

TEST_F(LocalService, ABurstOfTenThousandReportsIsAllStoredByQuitting) {
  auto& s = start();
  s.signIn("Ada");
  for (int i = 0; i < 10'000; ++i) s.unlockAchievement("burst-" + std::to_string(i));
  auto& again = restart();  // the first one's end stores what it still holds
  again.signIn("Ada");
  EXPECT_EQ(again.unlockedAchievements().size(), 10'000u);
}

TEST_F(LocalService, ACorruptDatabaseIsMovedAsideAndAFreshOneMade) {
  {
    std::ofstream junk(database(), std::ios::binary);
    // These bytes lack the header SQLite expects, which gives the "file is not a database" reason
    // in the log line below.
    junk << std::string(4096, 'x');
  }
  tw::log::Capture log;
  auto& s = start();
  const auto aside = setAside();
  ASSERT_EQ(aside.size(), 1u);
  // An unchanged size shows that the bad file was moved as it was, not overwritten.
  EXPECT_EQ(fs::file_size(aside[0]), 4096u);
  EXPECT_TRUE(log.contains(tw::log::Level::error, "The game service's store " + database().string() +
                                                      " cannot be opened (file is not a database); moved it aside to " +
                                                      aside[0].string() + "."));
  EXPECT_TRUE(s.storing());
  s.signIn("Ada");
  s.submitScore("gold", 5);
  auto& again = restart();
  again.signIn("Ada");
  EXPECT_EQ(again.bestScore("gold"), 5);
  // Still one after the restart: the fresh database opened normally and was not set aside in its
  // turn.
  EXPECT_EQ(setAside().size(), 1u);
}

TEST_F(LocalService, AFolderThatCannotBeWrittenKeepsTheSessionInMemory) {
  // A data folder beneath a plain file can hold nothing, whoever runs the test.
  { std::ofstream(dir_ / "plain") << "x"; }
  tw::DataFolder blocked(dir_ / "plain" / "data");
  tw::log::Capture log;
  // No clock is passed here, so the unlock below is checked only for having a time, not for which.
  tw::LocalGameService s(blocked);
  EXPECT_FALSE(s.storing());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, tw::log::Level::warning);
  EXPECT_TRUE(log.lines()[0].text.ends_with("this session's scores and unlocks are kept in memory only."));
  s.signIn("Ada");
  s.submitScore("gold", 12);
  s.unlockAchievement("first");
  // With no file behind it, a flush must leave the session's scores and unlocks readable.
  s.flush();
  EXPECT_EQ(s.bestScore("gold"), 12);
  EXPECT_TRUE(s.unlockedAt("first").has_value());
}

}  // namespace
}  // namespace tktest
