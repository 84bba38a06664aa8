// The authored upgrade table: what the dungeon offers a new keeper.
#include <gtest/gtest.h>

#include <set>

#include "hub/upgrade_rules.h"
#include "hub/upgrade_table.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "player/story_triggers.h"

namespace {

using tk::UpgradeType;

// Loads the built-in upgrade table afresh for each test and checks what other code relies on: IDs
// that match positions, usable prices and times, each story trigger carried once, and a steady
// rise in cost. The last test instead hands the parser broken text, to show what it salvages and
// what it logs.
std::vector<tk::DungeonUpgrade> table() {
  tw::Resources resources;
  return tk::builtInUpgrades(resources);
}

TEST(UpgradeTable, ListsItsUpgradesByPositionAndCoversEveryKind) {
  const auto upgrades = table();
  ASSERT_GE(upgrades.size(), 12u);
  std::set<int> kinds;
  for (std::size_t i = 0; i < upgrades.size(); ++i) {
    const auto& u = upgrades[i];
    SCOPED_TRACE(u.title);
    EXPECT_EQ(u.id, static_cast<int>(i)) << "the panel lists IDs 0 to n - 1";
    EXPECT_FALSE(u.title.empty());
    EXPECT_FALSE(u.text.empty());
    EXPECT_GT(u.value, 0);
    EXPECT_GT(u.timeToComplete, 0.0f);
    EXPECT_TRUE(u.triggerID == tk::noTrigger || tk::trigger::valid(u.triggerID));
    // A reward line with a number promises that number.
    const bool counted = u.type == UpgradeType::IncreaseDamagePerTile || u.type == UpgradeType::HealthBoost ||
                         u.type == UpgradeType::ManaBoost || tk::isPassive(u.type);
    if (counted) {
      EXPECT_GT(u.valueToAdd, 0);
    }
    kinds.insert(static_cast<int>(u.type));
  }
  // The set holds distinct kinds, so equal sizes mean that each named kind appears at least once.
  // A new kind needs a table entry too.
  EXPECT_EQ(kinds.size(), tk::kUpgradeTypeNames.size());
}

TEST(UpgradeTable, CarriesEveryTriggerTheFightReadsOnce) {
  // A multiset keeps duplicates, so a trigger carried by two upgrades counts 2 and fails, where a
  // set would hide it.
  std::multiset<int> carried;
  for (const auto& u : table())
    if (u.triggerID != tk::noTrigger) carried.insert(u.triggerID);
  namespace t = tk::trigger;
  for (int id : {t::moreHealth, t::moreMana, t::slowerAdventurers, t::fireballUnlocked, t::freezeUnlocked, t::healUnlocked,
                 t::minionsOpen})
    EXPECT_EQ(carried.count(id), 1u) << "trigger " << id;
}

// The first week: a few minutes for the first works, hours for the last, and
// the spell book before the spells it holds.
TEST(UpgradeTable, PacesAFirstWeekFromMinutesToHours) {
  const auto upgrades = table();
  EXPECT_LE(upgrades.front().timeToComplete, 5.0f);
  EXPECT_GE(upgrades.back().timeToComplete, 12 * 60.0f);
  for (std::size_t i = 1; i < upgrades.size(); ++i) {
    // Neighbours may be equal but never drop, so a new upgrade has to be placed by both price and
    // build time.
    EXPECT_GE(upgrades[i].value, upgrades[i - 1].value) << upgrades[i].title;
    EXPECT_GE(upgrades[i].timeToComplete, upgrades[i - 1].timeToComplete) << upgrades[i].title;
  }
  // With no spell entry, firstSpell stays at the table's size and the final check passes; the test
  // that covers every kind is what catches that.
  std::size_t book = 0, firstSpell = upgrades.size();
  for (std::size_t i = 0; i < upgrades.size(); ++i) {
    if (upgrades[i].triggerID == tk::trigger::moreMana) book = i;
    if (upgrades[i].type == UpgradeType::SpellsUnlocked) firstSpell = std::min(firstSpell, i);
  }
  EXPECT_LT(book, firstSpell);
}

TEST(UpgradeTable, ReadsWhatItCanOfABrokenTable) {
  tw::log::setConsoleEcho(false);
  tw::log::Capture log;
  EXPECT_TRUE(tk::parseUpgradeTable("{ not json").empty());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, tw::log::Level::error);
  // rfind with position 0 tests for a prefix, leaving the parser's own wording after it free to
  // vary.
  EXPECT_EQ(log.lines()[0].text.rfind("The upgrade table cannot be read: ", 0), 0u);
  // One bad field doesn't cost the entry: the unknown kind falls back to IncreaseDamagePerTile
  // with a warning, while ID 4 and value 9 are kept. The empty object still takes a place, as a
  // default upgrade.
  const auto odd = tk::parseUpgradeTable(R"({"upgrades": [{"ID": 4, "type": "Teleport", "value": 9}, {}]})");
  ASSERT_EQ(odd.size(), 2u);
  EXPECT_EQ(odd[0].id, 4);
  EXPECT_EQ(odd[0].value, 9);
  EXPECT_EQ(odd[0].type, UpgradeType::IncreaseDamagePerTile);
  EXPECT_TRUE(log.contains(tw::log::Level::warning, "Upgrade 4 has the unknown kind \"Teleport\"."));
  EXPECT_EQ(odd[1], tk::DungeonUpgrade{});
  tw::log::setConsoleEcho(true);
}

}  // namespace
