// The roster keeper on its own: what it restores from the minion file, how an
// update keeps one minion active and saves, and what a summon raises.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "collection/minion_roster.h"
#include "collection/minion_rules.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "player/save/record_mapping.h"
#include "player/save/save_system.h"
#include "tests/platform/engine_fixture.h"

namespace tktest {
namespace {

using tk::Minion;
using tk::Rarity;
using Slots = std::vector<std::optional<Minion>>;

Minion record(int id, const char* name, Rarity rarity, int hp, int mp, int dmg) {
  Minion m;
  m.id = id;
  m.name = name;
  m.rarity = rarity;
  m.hp = hp;
  m.mp = mp;
  m.dmg = dmg;
  m.damageType = tk::DamageType::poison;
  m.maxLevelDamageType = tk::DamageType::fire;
  m.maxLevelShieldResist = 4;
  m.maxLevelNumOfShields = 2;
  return m;
}

std::vector<Minion> catalogue() {
  return {record(0, "Gloop", Rarity::common, 20, 4, 8), record(1, "Pip", Rarity::common, 16, 3, 4),
          record(2, "Cinder", Rarity::rare, 32, 5, 6), record(3, "Bone Warden", Rarity::epic, 58, 8, 8)};
}

// A saved record as the file holds it: the level and flags the summons gave,
// with values that may be stale (the restore must not read them).
Minion saved(int id, int level, bool active) {
  Minion m = catalogue()[static_cast<std::size_t>(id)];
  m.level = level;
  m.purchased = level > 0;
  m.active = active;
  m.hp = 999;
  return m;
}

class RosterTest : public EngineTest {
 protected:
  // A roster of `catalogue()` that has restored itself from the file written first.
  tk::MinionRoster& start(const std::optional<Slots>& file = std::nullopt) {
    if (file) tw::DataFolder::current().replace("/minion.dat", tk::save::encodeRecord(*file));
    auto& roster = engine().createObject("Roster").addComponent<tk::MinionRoster>();
    roster.setCatalogue(catalogue());
    frames(1);
    return roster;
  }

  static std::vector<Minion> fileRoster() {
    std::vector<Minion> out;
    if (auto slots = tk::SaveSystem::loadMinions())
      for (const auto& s : *slots) out.push_back(s.value_or(Minion{}));
    return out;
  }

  static int activeCount(const std::vector<Minion>& roster) {
    return static_cast<int>(std::count_if(roster.begin(), roster.end(), [](const Minion& m) { return m.active; }));
  }

  tw::log::Capture log;
};

TEST_F(RosterTest, WithoutASavedRosterKeepsTheCatalogueAndWritesNothing) {
  auto& roster = start();
  EXPECT_EQ(roster.minions(), catalogue());
  EXPECT_FALSE(tw::DataFolder::current().exists("/minion.dat"));
  EXPECT_TRUE(log.contains(tw::log::Level::warning, "cannot find previous minion list."));
}

// A saved level L comes back as the catalogue raised by its L - 1 later
// summons; the saved values themselves are never read.
TEST_F(RosterTest, RestoresEachMinionFromTheCatalogueAndItsSavedLevel) {
  auto& roster = start(Slots{saved(0, 3, false), saved(1, 0, false), saved(2, 5, true), saved(3, 1, false)});
  const auto& r = roster.minions();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0], tk::ownedAt(catalogue()[0], 3, false));
  EXPECT_EQ(r[0].hp, 31) << "20, then +5 and +6";
  EXPECT_EQ(r[1], catalogue()[1]) << "never summoned";
  EXPECT_EQ(r[2], tk::ownedAt(catalogue()[2], 5, true));
  EXPECT_EQ(r[2].damageType, tk::DamageType::fire) << "level 5 takes its maximum-level properties";
  EXPECT_EQ(r[3].hp, 58) << "a first summon gives the catalogue's values";
  EXPECT_TRUE(r[3].purchased);
  EXPECT_EQ(fileRoster(), r) << "the restored roster is saved";
}

// The catalogue shrank: the extra records stay in the file as saved, at its
// end, and play no part; a null entry takes the catalogue's record of its
// place; the catalogue grew: its new minions come at the end, not owned.
TEST_F(RosterTest, KeepsRecordsBeyondTheCatalogueAndFillsNullsAndNewPlacesFromIt) {
  Minion extra = record(4, "Old Friend", Rarity::rare, 40, 5, 6);
  extra.level = 2;
  extra.purchased = true;
  Minion clash = extra;
  clash.id = 2;  // an ID the catalogue uses: it must never stand in for that minion
  clash.active = true;
  auto& longer = start(Slots{saved(0, 2, false), std::nullopt, saved(2, 1, false), saved(3, 4, false), extra, clash});
  ASSERT_EQ(longer.minions().size(), 4u);
  EXPECT_EQ(longer.minions()[1], catalogue()[1]);
  EXPECT_EQ(longer.minions()[3].level, 4);
  EXPECT_EQ(longer.beyondCatalogue(), (std::vector<Minion>{extra, clash}));
  EXPECT_EQ(longer.activeMinion(), nullptr);
  Minion chosen = longer.minions()[2];
  chosen.active = true;
  longer.updateMinion(chosen);
  const auto file = fileRoster();
  ASSERT_EQ(file.size(), 6u);
  EXPECT_EQ(file[2], chosen);
  EXPECT_EQ(file[4], extra);
  EXPECT_EQ(file[5], clash) << "kept as saved, active flag and all";
  engine().destroy(longer.gameObject());
  frames(1);

  auto& grown = start(Slots{saved(0, 2, true), saved(1, 1, false)});
  ASSERT_EQ(grown.minions().size(), 4u);
  EXPECT_TRUE(log.contains("Found new minions to add to list."));
  EXPECT_EQ(grown.minions()[0].level, 2);
  EXPECT_TRUE(grown.minions()[0].active);
  EXPECT_EQ(grown.minions()[2], catalogue()[2]);
  EXPECT_EQ(grown.minions()[3], catalogue()[3]);
}

// The save file's reading keeps levels within 0 to 5: a level beyond would let
// a summon raise the minion for ever and light stars the row does not have.
TEST_F(RosterTest, TakesALevelOutsideOneToFiveAsTheNearestItCanBe) {
  auto& roster = start(Slots{saved(0, 9, false), saved(1, -2, false)});
  EXPECT_EQ(roster.minions()[0], tk::ownedAt(catalogue()[0], 5, false));
  EXPECT_EQ(roster.minions()[1], catalogue()[1]);
  bool told = false;
  for (const auto& line : log.lines()) told |= line.level == tw::log::Level::warning && line.text.find("[0].level held 9") != std::string::npos;
  EXPECT_TRUE(told);
}

// A file with two active minions: the first keeps the place, and everyone hears of it.
TEST_F(RosterTest, RestoresAtMostOneActiveMinionAndAnnouncesIt) {
  std::vector<std::string> heard;
  auto sub = tk::MinionRoster::minionChanged.subscribe([&](const Minion& m) { heard.push_back(m.name); });
  auto& roster = start(Slots{saved(0, 1, false), saved(1, 2, true), saved(2, 1, true)});
  EXPECT_EQ(activeCount(roster.minions()), 1);
  ASSERT_NE(roster.activeMinion(), nullptr);
  EXPECT_EQ(roster.activeMinion()->name, "Pip");
  EXPECT_EQ(activeCount(fileRoster()), 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"Pip", "Pip"})) << "the update, then the announcement";
}

TEST_F(RosterTest, AnUpdateLeavesExactlyOneActiveMinionAndSaves) {
  auto& roster = start(Slots{saved(0, 1, true), saved(1, 1, false), saved(2, 1, false), saved(3, 1, false)});
  for (int id : {2, 3, 3, 0}) {
    Minion m = roster.minions()[static_cast<std::size_t>(id)];
    m.active = true;
    roster.updateMinion(m);
    EXPECT_EQ(activeCount(roster.minions()), 1);
    EXPECT_EQ(roster.activeMinion()->id, id);
    EXPECT_EQ(fileRoster(), roster.minions());
  }
  // News of a minion that is not active leaves the active one alone.
  Minion quiet = roster.minions()[1];
  quiet.level = 2;
  roster.updateMinion(quiet);
  EXPECT_EQ(roster.activeMinion()->id, 0);
  EXPECT_EQ(roster.minions()[1].level, 2);
}

TEST_F(RosterTest, AFirstSummonOwnsTheMinionAtLevelOneWithItsCatalogueValues) {
  auto& roster = start();
  const auto summoned = roster.summonMinion();
  ASSERT_TRUE(summoned);
  const Minion from = catalogue()[static_cast<std::size_t>(summoned->id)];
  EXPECT_EQ(summoned->level, 1);
  EXPECT_TRUE(summoned->purchased);
  EXPECT_EQ(summoned->hp, from.hp);
  EXPECT_EQ(summoned->dmg, from.dmg);
  EXPECT_EQ(roster.minions()[static_cast<std::size_t>(summoned->id)], *summoned);
  EXPECT_EQ(fileRoster(), roster.minions());
}

// Summons climb one level each and stop at 5; with every minion there the
// roll has nothing to give and reports so instead of drawing for ever.
TEST_F(RosterTest, SummonsRaiseMinionsToLevelFiveAndThenThereIsNothingLeft) {
  auto& roster = start();
  int summons = 0;
  while (roster.canSummon()) {
    const auto summoned = roster.summonMinion();
    ASSERT_TRUE(summoned);
    ASSERT_LE(summoned->level, tk::maxMinionLevel);
    ASSERT_LT(++summons, 100);
  }
  EXPECT_EQ(summons, 4 * tk::maxMinionLevel);
  EXPECT_FALSE(roster.summonMinion());
  for (const Minion& m : roster.minions()) EXPECT_EQ(m.level, tk::maxMinionLevel);
}

TEST_F(RosterTest, AnUpdateOfAnUnknownMinionChangesNothing) {
  auto& roster = start();
  Minion stranger = record(40, "Stranger", Rarity::common, 1, 1, 1);
  roster.updateMinion(stranger);
  EXPECT_EQ(roster.minions(), catalogue());
  EXPECT_TRUE(log.contains(tw::log::Level::error, "The roster has no minion with ID 40; nothing is changed."));
}

}  // namespace
}  // namespace tktest
