/*
 * Works out which minion a summon draws and what its numbers become, and turns both into display
 * text. A draw has two steps: rollRarity repeats rarityCheck until a band still holds a minion to
 * raise, then pickMinion searches the roster for one of that rarity. Growth goes through
 * raiseStats, which ownedAt replays to rebuild a minion from its catalogue record. No state is
 * kept between calls: the roster, the minion and the random source come from the caller, who
 * checks canRaiseAny before drawing.
 */
#include "collection/minion_rules.h"

#include <algorithm>
#include <array>

#include "platform/random.h"
#include "platform/rounding.h"

namespace tk {

namespace {

struct RarityWords {
  std::string_view row, tooltip, summoning;
};

// By rarity, common to gigas.
constexpr std::array<RarityWords, 5> kRarityWords{{
    {"<color=black>Common</color>", "<color=#DBDBDB>Common</color>", "<color=#DBDBDB>Common</color>"},
    {"<color=blue>Rare</color>", "<color=blue>Rare</color>", "<color=blue>Rare</color>"},
    {"<color=purple>Epic</color>", "<color=purple>Epic</color>", "<color=purple>Epic</color>"},
    {"<color=#EA8004>Legendary</color>", "<color=yellow>Legendary</color>", "<color=#EA8004>Legendary</color>"},
    {"<color=#FF37E5>Gigas</color>", "<color=pink>Gigas</color>", "<color=#FF37E5>Gigas</color>"},
}};

// The first roll of each band, common to gigas; the last band ends at 100.
constexpr std::array<int, 5> kBandStarts{0, 71, 86, 96, 99};
// Inclusive, so there are 101 possible rolls: 71 of them fall in common and 2 in gigas.
constexpr int kHighestRoll = 100;

bool listedRarity(Rarity r) { return r >= Rarity::common && r <= Rarity::gigas; }

}  // namespace

StatGain raiseStats(Minion& minion) {
  // All three gains are rounded before they are added, so repeated steps compound on whole
  // numbers: 100 gains 25, then 125 gains 31 (from 31.25) and stands at 156.
  const StatGain gain{tw::roundedProduct(minion.hp, minionGrowth), tw::roundedProduct(minion.mp, minionGrowth),
                      tw::roundedProduct(minion.dmg, minionGrowth)};
  minion.hp += gain.hp;
  minion.mp += gain.mp;
  minion.dmg += gain.dmg;
  return gain;
}

void takeMaxLevelProperties(Minion& minion) {
  minion.damageType = minion.maxLevelDamageType;
  minion.resistance = minion.maxLevelResistanceType;
  minion.shieldResist = minion.maxLevelShieldResist;
  minion.numberOfShields = minion.maxLevelNumOfShields;
}

Minion ownedAt(const Minion& catalogueRecord, int level, bool active) {
  Minion m = catalogueRecord;
  level = std::min(level, maxMinionLevel);
  // A minion never summoned stays as the catalogue has it, and `active` is ignored.
  if (level <= 0) return m;
  // The catalogue's stats stand for level 1, so level 3 takes two growth steps. They are replayed
  // one by one to keep each step's rounding: 10 goes to 12 and then 15, where a single product
  // with 1.5625 would round to 16.
  m.level = 1;
  while (m.level < level) {
    raiseStats(m);
    ++m.level;
  }
  m.purchased = true;
  m.active = active;
  if (m.level == maxMinionLevel) takeMaxLevelProperties(m);
  return m;
}

bool canRaise(const std::vector<Minion>& roster, Rarity rarity) {
  if (!listedRarity(rarity)) return false;
  return std::any_of(roster.begin(), roster.end(),
                     [rarity](const Minion& m) { return m.rarity == rarity && m.level < maxMinionLevel; });
}

bool canRaiseAny(const std::vector<Minion>& roster) {
  // The loop counter is cast to a rarity, so the enum must number common to gigas from 0 without
  // gaps, in the order of the bands.
  for (int r = 0; r < static_cast<int>(kBandStarts.size()); ++r)
    if (canRaise(roster, static_cast<Rarity>(r))) return true;
  return false;
}

Rarity rarityBand(int roll) {
  if (roll < 0 || roll > kHighestRoll) return Rarity::unknown;
  // Climbs while the roll reaches the next band's start: 85 passes 71 but not 86 and stays rare,
  // while 100 climbs to the last band.
  std::size_t band = 0;
  while (band + 1 < kBandStarts.size() && roll >= kBandStarts[band + 1]) ++band;
  return static_cast<Rarity>(band);
}

Rarity rarityCheck(const std::vector<Minion>& roster, int roll) {
  const Rarity band = rarityBand(roll);
  return canRaise(roster, band) ? band : Rarity::unknown;
}

Rarity rollRarity(const std::vector<Minion>& roster, tw::Random& random) {
  Rarity rarity = Rarity::unknown;
  while (rarity == Rarity::unknown) rarity = rarityCheck(roster, random.range(0, kHighestRoll + 1));
  return rarity;
}

std::size_t pickMinion(const std::vector<Minion>& roster, Rarity rarity, tw::Random& random) {
  const int count = static_cast<int>(roster.size());
  std::size_t at = 0;
  // Positions are drawn from the whole roster and misfits rejected, so the chosen rarity's minions
  // below the top level share the same odds. The first draw comes before any test, so the roster
  // must not be empty.
  do {
    at = static_cast<std::size_t>(random.range(0, count));
  } while (roster[at].rarity != rarity || roster[at].level >= maxMinionLevel);
  return at;
}

std::string rarityText(Rarity rarity, RarityStyle style) {
  if (!listedRarity(rarity)) return {};
  const RarityWords& words = kRarityWords[static_cast<std::size_t>(rarity)];
  switch (style) {
    case RarityStyle::row: return std::string(words.row);
    case RarityStyle::tooltip: return std::string(words.tooltip);
    case RarityStyle::summoning: return std::string(words.summoning);
  }
  return {};
}

std::string damageTypeName(DamageType type) {
  // Compared as a signed number, so a negative value is caught before the cast to an index.
  const auto i = static_cast<std::int32_t>(type);
  if (i < 0 || i >= static_cast<std::int32_t>(kDamageTypeNames.size())) return std::to_string(i);
  return std::string(kDamageTypeNames[static_cast<std::size_t>(i)]);
}

std::string summonStatsText(const Minion& m) {
  return std::to_string(m.hp) + "\n" + std::to_string(m.mp) + "\n" + std::to_string(m.dmg) + "\n" +
         std::to_string(m.shieldResist) + " x" + std::to_string(m.numberOfShields) + "\n" + damageTypeName(m.damageType) +
         "\n" + rarityText(m.rarity, RarityStyle::summoning);
}

// The three lines keep the order of summonStatsText's first three, so each gain can stand beside
// its value.
std::string statAdditionsText(const StatGain& gain) {
  return " +" + std::to_string(gain.hp) + "\n +" + std::to_string(gain.mp) + "\n +" + std::to_string(gain.dmg);
}

std::string tooltipText(const Minion& m) {
  return "HP: " + std::to_string(m.hp) + "\nMP: " + std::to_string(m.mp) + "\nDMG: " + std::to_string(m.dmg) +
         "\nShield Resist: " + std::to_string(m.shieldResist) + " x" + std::to_string(m.numberOfShields) +
         "\nSpecial properties: " + damageTypeName(m.damageType) + "\n" + rarityText(m.rarity, RarityStyle::tooltip);
}

}  // namespace tk
