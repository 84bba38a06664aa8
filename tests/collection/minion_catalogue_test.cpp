// The authored catalogue: enough minions of every rarity, rarer ones clearly
// stronger, each with its own pictures; and how a catalogue text is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "art/art_names.h"
#include "art/register_art.h"
#include "collection/minion_catalogue.h"
#include "collection/minion_rules.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace tk {
namespace {

std::vector<Minion> packaged() {
  tw::Resources resources;
  return builtInMinionCatalogue(resources);
}

TEST(MinionCatalogue, HoldsFifteenOrMoreMinionsOverTheFiveRaritiesWithMoreCommonsThanGigas) {
  const auto catalogue = packaged();
  ASSERT_GE(catalogue.size(), 15u);
  std::array<int, 5> perRarity{};
  std::set<std::string> names;
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const Minion& m = catalogue[i];
    SCOPED_TRACE(m.name);
    ASSERT_GE(m.rarity, Rarity::common);
    ASSERT_LE(m.rarity, Rarity::gigas);
    ++perRarity[static_cast<std::size_t>(m.rarity)];
    EXPECT_EQ(m.id, static_cast<int>(i));
    EXPECT_EQ(m.level, 0);
    EXPECT_FALSE(m.purchased || m.active);
    EXPECT_FALSE(m.name.empty());
    EXPECT_TRUE(names.insert(m.name).second) << "names tell the rows apart";
  }
  for (int count : perRarity) EXPECT_GE(count, 1);
  EXPECT_GT(perRarity[0], perRarity[4]);
}

// Each value of the weakest minion of a rarity beats that of the strongest of
// the rarity below; and every summon after the first raises all three (a
// value under 3 would round its quarter away).
TEST(MinionCatalogue, RarerMinionsAreStrongerAndEverySummonRaisesThem) {
  const auto catalogue = packaged();
  // The lowest and highest of one value over the minions of a rarity.
  auto span = [&](Rarity rarity, int Minion::*value) {
    std::pair<int, int> lowHigh{INT32_MAX, INT32_MIN};
    for (const Minion& m : catalogue)
      if (m.rarity == rarity) lowHigh = {std::min(lowHigh.first, m.*value), std::max(lowHigh.second, m.*value)};
    return lowHigh;
  };
  for (int r = 1; r <= static_cast<int>(Rarity::gigas); ++r)
    for (int Minion::*value : {&Minion::hp, &Minion::mp, &Minion::dmg})
      EXPECT_GT(span(static_cast<Rarity>(r), value).first, span(static_cast<Rarity>(r - 1), value).second) << "rarity " << r;
  for (const Minion& m : catalogue) {
    Minion grown = m;
    const StatGain gain = raiseStats(grown);
    EXPECT_TRUE(gain.hp > 0 && gain.mp > 0 && gain.dmg > 0) << m.name;
  }
}

TEST(MinionCatalogue, EveryMinionHasAPortraitAndAFigure) {
  const auto catalogue = packaged();
  tw::Resources resources;
  art::registerArt(resources);
  ASSERT_LE(catalogue.size(), static_cast<std::size_t>(art::key::minionLooks));
  for (const Minion& m : catalogue) {
    EXPECT_TRUE(resources.hasTexture(art::key::minion(m.id))) << m.name;
    EXPECT_TRUE(resources.hasTexture(art::key::minionFigure(m.id))) << m.name;
  }
}

TEST(MinionCatalogue, AnEntryWithANameTheGameDoesNotKnowIsKeptAndReported) {
  tw::log::Capture log;
  const auto catalogue = parseMinionCatalogue(
      R"({"minions": [{"name": "Odd", "rarity": "mythic", "damageType": "acid", "hp": 5},
                      {"name": "Even", "rarity": "rare", "maxLevel": {"damageType": "fire"}}]})");
  ASSERT_EQ(catalogue.size(), 2u);
  EXPECT_EQ(catalogue[0].rarity, Rarity::unknown) << "never listed or summoned";
  EXPECT_EQ(catalogue[0].damageType, DamageType::none);
  EXPECT_EQ(catalogue[0].hp, 5);
  EXPECT_EQ(catalogue[1].id, 1);
  EXPECT_EQ(catalogue[1].maxLevelDamageType, DamageType::fire);
  EXPECT_TRUE(log.contains(tw::log::Level::error, "The minion catalogue gives Odd the rarity 'mythic', which the game does not know."));
  EXPECT_TRUE(parseMinionCatalogue("{ not json").empty());
}

}  // namespace
}  // namespace tk
