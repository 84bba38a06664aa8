/*
 * Checks the save system against real files in a temporary folder: round trips, missing and
 * damaged files, failed writes and wiping. The fixture makes the folder current and captures the
 * log, so a test can compare the records, the bytes on disk and the lines logged. A save may still
 * be waiting to reach the disk when its call returns, so the folder helpers finish pending writes
 * before they read, list or plant files. Some damaged files are made by encoding a good record,
 * changing its graph or its bytes, and putting the result under a save name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <regex>

#include <unistd.h>

#include "platform/log.h"
#include "player/save/nrbf/writer.h"
#include "player/save/save_kinds.h"
#include "player/save/record_mapping.h"
#include "player/save/save_system.h"
#include "tests/player/save/field_list.h"
#include "tests/player/save/record_samples.h"
#include "tests/player/save/temp_data_folder.h"
#include "tests/platform/file_size_limit.h"

namespace tk {
namespace {

using tw::log::Level;

// The members are built before the constructor body runs and destroyed after the destructor body,
// so console echo is off only while the folder and the capture both exist.
class SaveSystemTest : public testing::Test {
 protected:
  SaveSystemTest() { tw::log::setConsoleEcho(false); }
  ~SaveSystemTest() override { tw::log::setConsoleEcho(true); }

  // A failed ASSERT returns from this helper only; the calling test carries on and fails at its
  // own checks as well.
  void saveAll() {
    ASSERT_TRUE(SaveSystem::saveData(test::filledPlayer()));
    ASSERT_TRUE(SaveSystem::saveAchievements(test::filledAchievements()));
    ASSERT_TRUE(SaveSystem::saveUpgrades(test::filledUpgrades()));
    ASSERT_TRUE(SaveSystem::saveBoard(test::filledBoard()));
    ASSERT_TRUE(SaveSystem::saveMinions(test::filledMinions()));
    ASSERT_TRUE(SaveSystem::saveSpells(test::filledSpells()));
  }

  // Declared before the capture, so it is destroyed after it: the log is still being captured
  // until just before the folder is removed.
  test::TempDataFolder dir;
  tw::log::Capture log;
};

TEST_F(SaveSystemTest, ReadsBackEveryFileItWrote) {
  saveAll();
  EXPECT_EQ(SaveSystem::loadPlayer(), test::filledPlayer());
  // The loaded list has an optional in each slot, so the plain sample is widened to that type
  // before comparing. The upgrades and minions below need the same.
  const auto achievements = test::filledAchievements();
  EXPECT_EQ(SaveSystem::loadAchievements(),
            std::vector<std::optional<Achievement>>(achievements.begin(), achievements.end()));
  const auto upgrades = test::filledUpgrades();
  EXPECT_EQ(SaveSystem::loadUpgrades(), UpgradeSlots(upgrades.begin(), upgrades.end()));
  EXPECT_EQ(SaveSystem::loadBoard(), test::filledBoard());
  const auto minions = test::filledMinions();
  EXPECT_EQ(SaveSystem::loadMinions(), std::vector<std::optional<Minion>>(minions.begin(), minions.end()));
  EXPECT_EQ(SaveSystem::loadSpells(), test::filledSpells());
  // Loading healthy files must log nothing; a warning here would mean that a record did not map
  // cleanly onto its file.
  EXPECT_TRUE(log.lines().empty());
}

// The reference serializer writes an array slot that holds nothing as a null
// record; the achievement list keeps the slot, so its place is not lost.
TEST_F(SaveSystemTest, ANullAchievementLoadsAsAGapInItsPlace) {
  Achievement second;
  second.text = "second";
  // Gaps at the front and at the end: a loader that skipped nulls would move the entry from slot 1
  // to slot 0, and one that trimmed the tail would return two slots instead of four.
  const std::vector<std::optional<Achievement>> withGaps{std::nullopt, second, std::nullopt, std::nullopt};
  dir.put("/meta.dat", save::encodeRecord(withGaps));
  EXPECT_EQ(SaveSystem::loadAchievements(), withGaps);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveSystemTest, WritesEachFileUnderItsOwnName) {
  saveAll();
  auto names = dir.names();
  // Directory iteration has no fixed order, so the names are sorted before they are compared with
  // a sorted list.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"currentBoard.dat", "meta.dat", "minion.dat", "player.dat", "spells.dat", "upgrade.dat"}));
}

// One load call and the single log line expected when its file is absent. The loads return
// different types, so each is wrapped to tell only whether it gave a value.
struct MissingFile {
  const char* name;
  std::function<bool()> load;  // whether the load gave something
  Level level;
  const char* line;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct. It has to stay in the same namespace as the type.
void PrintTo(const MissingFile& m, std::ostream* os) { *os << m.name; }

class SaveSystemMissingFile : public SaveSystemTest, public testing::WithParamInterface<MissingFile> {};

TEST_P(SaveSystemMissingFile, WritesItsLineAndGivesNothing) {
  EXPECT_FALSE(GetParam().load());
  EXPECT_EQ(log.lines(), (std::vector<tw::log::Line>{{GetParam().level, GetParam().line}}));
  // A failed load must not leave a new file behind.
  EXPECT_TRUE(dir.names().empty());
}

// The player has no row here, because a missing player file yields a new player instead of
// nothing; a separate test covers it. The last argument turns each name into a test name, so names
// must be unique and hold only letters, digits and underscores.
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
  // The callback collects each player it is handed, so the comparison with a one-element list
  // below also proves that it runs exactly once.
  const Player p = SaveSystem::loadPlayer([&](const Player& fresh) { wiped.push_back(fresh); });
  EXPECT_EQ(log.lines(), (std::vector<tw::log::Line>{
                             {Level::warning, "Save file not found in " + dir.path("/player.dat") + ". Making new player."}}));
  EXPECT_EQ(p, Player{});
  EXPECT_EQ(p.currentHP, 180);
  EXPECT_EQ(p.playerName, "Mr. Nobody");
  EXPECT_EQ(wiped, std::vector<Player>{Player{}});
  // Decodes the bytes on disk directly, since another loadPlayer could make a new player again and
  // hide that the first was not written.
  EXPECT_EQ(save::decodeRecord<Player>(dir.bytes("/player.dat")), Player{});
}

TEST_F(SaveSystemTest, WipeResetsThePlayerFileAndKeepsTheOtherFive) {
  saveAll();
  const char* others[] = {"/meta.dat", "/upgrade.dat", "/currentBoard.dat", "/minion.dat", "/spells.dat"};
  std::vector<std::vector<std::uint8_t>> before;
  // Raw bytes are kept rather than loaded records, so even a rewrite that decodes to the same
  // values would show if its bytes differed.
  for (const char* f : others) before.push_back(dir.bytes(f));

  EXPECT_EQ(SaveSystem::wipeData(), Player{});
  EXPECT_EQ(SaveSystem::loadPlayer(), Player{});
  for (std::size_t i = 0; i < std::size(others); ++i) EXPECT_EQ(dir.bytes(others[i]), before[i]) << others[i];
}

TEST_F(SaveSystemTest, AFailedSaveKeepsThePreviousFileAndSaysSoOnlyWhenThereWasOne) {
  ASSERT_TRUE(SaveSystem::saveData(test::filledPlayer()));
  // Reading the bytes also finishes the first save. Left pending, it could run into the size limit
  // set below.
  const auto before = dir.bytes("/player.dat");
  {
    const tktest::FileSizeLimit limit(16);
    // Handed to the writer at once; they fail on disk and are told when the
    // folder reports its writes.
    EXPECT_TRUE(SaveSystem::saveData(Player{}));
    EXPECT_TRUE(SaveSystem::saveSpells(test::filledSpells()));
    EXPECT_TRUE(log.lines().empty());
    // Must run while the limit is still in force, or the two writes could succeed after it is
    // lifted.
    dir.folder().finishWrites();
  }
  EXPECT_EQ(dir.bytes("/player.dat"), before);
  // Neither a partial spells.dat nor a leftover working file may remain.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"player.dat"});
  ASSERT_EQ(log.lines().size(), 2u);
  const std::string player = "Could not save " + dir.path("/player.dat") + ": cannot write ";
  EXPECT_EQ(log.lines()[0].level, Level::error);
  EXPECT_TRUE(log.lines()[0].text.starts_with(player)) << log.lines()[0].text;
  EXPECT_TRUE(log.lines()[0].text.ends_with("File too large. The previous file is kept.")) << log.lines()[0].text;
  // There was no spells.dat before, so this line ends at the reason and does not claim that a
  // previous file is kept.
  EXPECT_TRUE(log.lines()[1].text.ends_with("File too large.")) << log.lines()[1].text;
}

struct Corruption {
  const char* name;
  std::vector<std::uint8_t> content;
};

void PrintTo(const Corruption& c, std::ostream* os) { *os << c.name; }

class SaveSystemCorruptFile : public SaveSystemTest, public testing::WithParamInterface<Corruption> {};

// A file that cannot be used is renamed rather than deleted, with its bytes intact. The load then
// takes the same path as for an absent file, which is why two lines are expected: an error about
// the move, then the usual missing-file warning.
TEST_P(SaveSystemCorruptFile, IsMovedAsideNamedByTheTimeAndLoadsAsMissing) {
  dir.put("/minion.dat", GetParam().content);
  EXPECT_FALSE(SaveSystem::loadMinions().has_value());

  const auto names = dir.names();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(std::regex_match(names[0], std::regex(R"(minion\.dat\.corrupt-\d{8}-\d{6})"))) << names[0];
  EXPECT_EQ(dir.bytes("/" + names[0]), GetParam().content);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].level, Level::error);
  // The trailing space matters: the new name begins with the old path, so without it the search
  // would also match the path of the renamed file.
  EXPECT_NE(log.lines()[0].text.find(dir.path("/minion.dat") + " "), std::string::npos) << log.lines()[0].text;
  EXPECT_NE(log.lines()[0].text.find(dir.path("/" + names[0])), std::string::npos) << log.lines()[0].text;
  EXPECT_EQ(log.lines()[1], (tw::log::Line{Level::warning, "cannot find previous minion list."}));
}

// The cases fail at different points: no bytes at all, bytes in no known format, a record cut in
// half, a well-formed record of another kind, and a file one byte over the size limit.
INSTANTIATE_TEST_SUITE_P(Contents, SaveSystemCorruptFile,
                         testing::Values(Corruption{"empty", {}}, Corruption{"garbage", {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}},
                                         Corruption{"truncated", [] {
                                                      auto b = save::encodeRecord(test::filledMinions());
                                                      b.resize(b.size() / 2);
                                                      return b;
                                                    }()},
                                         Corruption{"other_record", save::encodeRecord(test::filledSpells())},
                                         // A good file followed by more than a mebibyte of padding, which the
                                         // reader would skip: it is refused by its size, unread.
                                         Corruption{"over_a_mebibyte",
                                                    [] {
                                                      auto b = save::encodeRecord(test::filledMinions());
                                                      b.resize(save::kLargestSaveFile + 1, 0);
                                                      return b;
                                                    }()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveSystemTest, SetsAsideALinkAtASaveNameWithoutReadingOrTouchingWhatItPointsAt) {
  // Lies beside the data folder, not in it, so that names() does not count it. The process id
  // keeps test processes running at the same time from sharing the file.
  const auto elsewhere = std::filesystem::path(dir.path("")).parent_path() / ("elsewhere-" + std::to_string(::getpid()));
  const auto good = save::encodeRecord(test::filledMinions());
  { std::ofstream(elsewhere, std::ios::binary).write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size())); }
  std::filesystem::create_symlink(elsewhere, dir.path("/minion.dat"));
  EXPECT_FALSE(SaveSystem::loadMinions().has_value());
  // This save has to create a regular file under the freed name. Written through the link instead,
  // it would change the target, which is compared with its original bytes below.
  ASSERT_TRUE(SaveSystem::saveMinions({}));
  const auto names = dir.names();
  ASSERT_EQ(names.size(), 2u);
  const auto aside = std::find_if(names.begin(), names.end(), [](const std::string& n) { return n != "minion.dat"; });
  // is_symlink looks at the link itself, so this shows that the link was moved and not replaced by
  // a copy of its target.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path("/" + *aside)));
  EXPECT_NE(log.lines()[0].text.find("is a symbolic link"), std::string::npos) << log.lines()[0].text;
  std::ifstream back(elsewhere, std::ios::binary);
  EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(back), {}), good);
  std::filesystem::remove(elsewhere);
}

// A player file whose record was edited in the graph, written as bytes.
std::vector<std::uint8_t> editedPlayerFile(const std::function<void(std::vector<nrbf::Member>&)>& edit) {
  nrbf::Graph g = save::toGraph(test::filledPlayer());
  // The edit works on the root node's own member list inside the graph, so its changes go straight
  // into the encoded bytes. std::get throws if the root is not a class node.
  edit(std::get<nrbf::ClassNode>(g.at(g.root)).members);
  return nrbf::encode(g);
}

TEST_F(SaveSystemTest, AFileThatLosesMembersWarnsNamingThemAndIsKeptOnceBeforeItIsReplaced) {
  // One flipped bit in a member's name: the game knows neither spelling.
  const auto original = editedPlayerFile([](std::vector<nrbf::Member>& ms) {
    for (auto& m : ms)
      if (m.name == "gold") m.name = "golf";
  });
  dir.put("/player.dat", original);
  const Player p = SaveSystem::loadPlayer();
  // The sample holds 999, so 0 shows that the field fell back to its initial value.
  EXPECT_EQ(p.gold, 0);
  EXPECT_TRUE(log.contains(Level::warning, "Save file " + dir.path("/player.dat") +
                                               " lacks the members gold; they keep their initial values."));
  EXPECT_TRUE(log.contains(Level::warning, "Save file " + dir.path("/player.dat") +
                                               " has members the game does not know: golf; they are left out."));
  EXPECT_EQ(dir.names(), std::vector<std::string>{"player.dat"}) << "nothing is copied until it is replaced";

  // The first save must copy the loaded file aside before replacing it; the second must not make
  // another copy.
  ASSERT_TRUE(SaveSystem::saveData(p));
  ASSERT_TRUE(SaveSystem::saveData(p));
  auto names = dir.names();
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 2u);
  // A name sorts before any longer name that starts with it, so player.dat comes first and the
  // copy second.
  EXPECT_TRUE(std::regex_match(names[1], std::regex(R"(player\.dat\.lossy-\d{8}-\d{6})"))) << names[1];
  EXPECT_EQ(dir.bytes("/" + names[1]), original);

  // Read back, the file is whole again: no further copy.
  log.clear();
  SaveSystem::loadPlayer();
  ASSERT_TRUE(SaveSystem::saveData(p));
  EXPECT_EQ(dir.names().size(), 2u);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveSystemTest, AValueBeyondWhatTheGameHoldsIsClampedWithAWarningNamingItsField) {
  SavedGameState s = test::filledBoard();
  // Saving writes the value unchanged; the limit of 5 is applied on loading.
  s.currentAdventurer.numberOfShields = 2147483647;
  // An unknown enum value is treated differently from an excessive count: it is reported but kept,
  // so 512 comes back as 512.
  s.currentAdventurer.damageStatus = static_cast<DamageType>(512);
  ASSERT_TRUE(SaveSystem::saveBoard(s));
  const auto loaded = SaveSystem::loadBoard();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->currentAdventurer.numberOfShields, 5);
  EXPECT_EQ(static_cast<int>(loaded->currentAdventurer.damageStatus), 512);
  const std::string path = dir.path("/currentBoard.dat");
  // The warnings call the member currentEnemy, although the C++ field is currentAdventurer.
  EXPECT_TRUE(log.contains(Level::warning, "Save file " + path +
                                               ": currentEnemy.numberOfShields held 2147483647; the game holds 0 to 5 "
                                               "and takes it as 5."));
  EXPECT_TRUE(log.contains(Level::warning, "Save file " + path +
                                               ": currentEnemy.damageStatus holds 512, which no DamageType member has; "
                                               "it is kept as it is."));
  // The clamp loses what the file said, so the file is kept before a save.
  ASSERT_TRUE(SaveSystem::saveBoard(*loaded));
  EXPECT_EQ(dir.names().size(), 2u);
}

TEST_F(SaveSystemTest, SavesIntoAFolderThatCannotHoldFilesFailWithoutALineEach) {
  const auto file = dir.path("/not-a-folder");
  dir.put("/not-a-folder", {1});
  // The folder's root is a plain file, so nothing can be created below it. The scope makes it the
  // current folder until the test ends.
  tw::DataFolder broken(file);
  tw::DataFolderScope scope(broken);
  // Here the save itself returns false, unlike a write that fails later on disk, where the call
  // has already returned true.
  EXPECT_FALSE(SaveSystem::saveData(Player{}));
  EXPECT_FALSE(SaveSystem::saveSpells({}));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveSystemTest, SetsACorruptPlayerFileAsideBeforeMakingANewPlayer) {
  dir.put("/player.dat", save::encodeRecord(test::filledBoard()));
  // A copy set aside earlier must survive, so two such files are expected at the end.
  dir.put("/player.dat.corrupt-19991231-235959", {1, 2, 3});
  EXPECT_EQ(SaveSystem::loadPlayer(), Player{});
  EXPECT_EQ(save::decodeRecord<Player>(dir.bytes("/player.dat")), Player{});
  const auto names = dir.names();
  EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.starts_with("player.dat.corrupt-"); }), 2);
  EXPECT_TRUE(log.contains(Level::warning, "Save file not found in " + dir.path("/player.dat") + ". Making new player."));
}

}  // namespace
}  // namespace tk
