#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>

#include "platform/log.h"
#include "player/save/record_mapping.h"
#include "player/save/save_system.h"
#include "tests/player/save/field_list.h"
#include "tests/player/save/record_samples.h"
#include "tests/player/save/temp_data_folder.h"

namespace tk {
namespace {

using tw::log::Level;

class SaveSystemTest : public testing::Test {
 protected:
  SaveSystemTest() { tw::log::setConsoleEcho(false); }
  ~SaveSystemTest() override { tw::log::setConsoleEcho(true); }

  void saveAll() {
    ASSERT_TRUE(SaveSystem::saveData(test::filledPlayer()));
    ASSERT_TRUE(SaveSystem::saveAchievements(test::filledAchievements()));
    ASSERT_TRUE(SaveSystem::saveUpgrades(test::filledUpgrades()));
    ASSERT_TRUE(SaveSystem::saveBoard(test::filledBoard()));
    ASSERT_TRUE(SaveSystem::saveMinions(test::filledMinions()));
    ASSERT_TRUE(SaveSystem::saveSpells(test::filledSpells()));
  }

  test::TempDataFolder dir;
  tw::log::Capture log;
};

TEST_F(SaveSystemTest, ReadsBackEveryFileItWrote) {
  saveAll();
  EXPECT_EQ(SaveSystem::loadPlayer(), test::filledPlayer());
  EXPECT_EQ(SaveSystem::loadAchievements(), test::filledAchievements());
  const auto upgrades = test::filledUpgrades();
  EXPECT_EQ(SaveSystem::loadUpgrades(), UpgradeSlots(upgrades.begin(), upgrades.end()));
  EXPECT_EQ(SaveSystem::loadBoard(), test::filledBoard());
  EXPECT_EQ(SaveSystem::loadMinions(), test::filledMinions());
  EXPECT_EQ(SaveSystem::loadSpells(), test::filledSpells());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveSystemTest, WritesEachFileUnderItsOwnName) {
  saveAll();
  auto names = dir.names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"currentBoard.dat", "meta.dat", "minion.dat", "player.dat", "spells.dat", "upgrade.dat"}));
}

struct MissingFile {
  const char* name;
  std::function<bool()> load;  // whether the load gave something
  Level level;
  const char* line;
};

void PrintTo(const MissingFile& m, std::ostream* os) { *os << m.name; }

class SaveSystemMissingFile : public SaveSystemTest, public testing::WithParamInterface<MissingFile> {};

TEST_P(SaveSystemMissingFile, WritesItsLineAndGivesNothing) {
  EXPECT_FALSE(GetParam().load());
  EXPECT_EQ(log.lines(), (std::vector<tw::log::Line>{{GetParam().level, GetParam().line}}));
  EXPECT_TRUE(dir.names().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Loads, SaveSystemMissingFile,
    testing::Values(
        MissingFile{"meta", [] { return SaveSystem::loadAchievements().has_value(); }, Level::error, "cannot find previous achievement list."},
        MissingFile{"upgrade", [] { return SaveSystem::loadUpgrades().has_value(); }, Level::error, "cannot find previous upgrade list."},
        MissingFile{"board", [] { return SaveSystem::loadBoard().has_value(); }, Level::warning, "cannot find previous saved gameboard."},
        MissingFile{"minion", [] { return SaveSystem::loadMinions().has_value(); }, Level::warning, "cannot find previous minion list."},
        MissingFile{"spells", [] { return SaveSystem::loadSpells().has_value(); }, Level::warning,
                    "cannot find previous spell list, loading default."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveSystemTest, MakesANewPlayerOnFirstStart) {
  std::vector<Player> wiped;
  const Player p = SaveSystem::loadPlayer([&](const Player& fresh) { wiped.push_back(fresh); });
  EXPECT_EQ(log.lines(), (std::vector<tw::log::Line>{
                             {Level::warning, "Save file not found in " + dir.path("/player.dat") + ". Making new player."}}));
  EXPECT_EQ(p, Player{});
  EXPECT_EQ(p.currentHP, 180);
  EXPECT_EQ(p.playerName, "Mr. Nobody");
  EXPECT_EQ(wiped, std::vector<Player>{Player{}});
  EXPECT_EQ(save::decodeRecord<Player>(dir.bytes("/player.dat")), Player{});
}

TEST_F(SaveSystemTest, WipeResetsThePlayerFileAndKeepsTheOtherFive) {
  saveAll();
  const char* others[] = {"/meta.dat", "/upgrade.dat", "/currentBoard.dat", "/minion.dat", "/spells.dat"};
  std::vector<std::vector<std::uint8_t>> before;
  for (const char* f : others) before.push_back(dir.bytes(f));

  EXPECT_EQ(SaveSystem::wipeData(), Player{});
  EXPECT_EQ(SaveSystem::loadPlayer(), Player{});
  for (std::size_t i = 0; i < std::size(others); ++i) EXPECT_EQ(dir.bytes(others[i]), before[i]) << others[i];
}

TEST_F(SaveSystemTest, KeepsThePreviousFileWhenASaveFails) {
  saveAll();
  const auto before = dir.bytes("/player.dat");
  // A folder where the temporary file would go makes the write fail, even
  // for a user whom permissions do not stop.
  std::filesystem::create_directory(dir.path("/player.dat.tmp"));
  EXPECT_FALSE(SaveSystem::saveData(Player{}));
  EXPECT_EQ(dir.bytes("/player.dat"), before);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, Level::error);
  EXPECT_NE(log.lines()[0].text.find(dir.path("/player.dat")), std::string::npos);
}

struct Corruption {
  const char* name;
  std::vector<std::uint8_t> content;
};

void PrintTo(const Corruption& c, std::ostream* os) { *os << c.name; }

class SaveSystemCorruptFile : public SaveSystemTest, public testing::WithParamInterface<Corruption> {};

TEST_P(SaveSystemCorruptFile, IsMovedAsideNamedByTheTimeAndLoadsAsMissing) {
  dir.put("/minion.dat", GetParam().content);
  EXPECT_FALSE(SaveSystem::loadMinions().has_value());

  const auto names = dir.names();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(std::regex_match(names[0], std::regex(R"(minion\.dat\.corrupt-\d{8}-\d{6})"))) << names[0];
  EXPECT_EQ(dir.bytes("/" + names[0]), GetParam().content);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].level, Level::error);
  EXPECT_NE(log.lines()[0].text.find(dir.path("/minion.dat") + " "), std::string::npos) << log.lines()[0].text;
  EXPECT_NE(log.lines()[0].text.find(dir.path("/" + names[0])), std::string::npos) << log.lines()[0].text;
  EXPECT_EQ(log.lines()[1], (tw::log::Line{Level::warning, "cannot find previous minion list."}));
}

INSTANTIATE_TEST_SUITE_P(Contents, SaveSystemCorruptFile,
                         testing::Values(Corruption{"empty", {}}, Corruption{"garbage", {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}},
                                         Corruption{"truncated", [] {
                                                      auto b = save::encodeRecord(test::filledMinions());
                                                      b.resize(b.size() / 2);
                                                      return b;
                                                    }()},
                                         Corruption{"other_record", save::encodeRecord(test::filledSpells())}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveSystemTest, SetsACorruptPlayerFileAsideBeforeMakingANewPlayer) {
  dir.put("/player.dat", save::encodeRecord(test::filledBoard()));
  dir.put("/player.dat.corrupt-19991231-235959", {1, 2, 3});
  EXPECT_EQ(SaveSystem::loadPlayer(), Player{});
  EXPECT_EQ(save::decodeRecord<Player>(dir.bytes("/player.dat")), Player{});
  const auto names = dir.names();
  EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.starts_with("player.dat.corrupt-"); }), 2);
  EXPECT_TRUE(log.contains(Level::warning, "Save file not found in " + dir.path("/player.dat") + ". Making new player."));
}

}  // namespace
}  // namespace tk
