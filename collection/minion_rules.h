#pragma once
// The roster's rules that need no scene: how a minion grows, how a saved
// record is rebuilt from the catalogue, which rarity a roll of 0 to 100 draws,
// and the texts the panel, its tooltip and the summoning screen show.
#include <string>
#include <string_view>
#include <vector>

#include "collection/minion_record.h"
#include "player/bonus_shares.h"

namespace tw {
class Random;
}

namespace tk {

inline constexpr int maxMinionLevel = 5;
// Every summon after the first raises health, mana and damage by a quarter.
inline constexpr float minionGrowth = 0.25f;
inline constexpr int summonCoinPrice = 250;
inline constexpr int summonGemPrice = 35;

// What one growth step added.
struct StatGain {
  int hp = 0;
  int mp = 0;
  int dmg = 0;
  bool operator==(const StatGain&) const = default;
};

// Adds a quarter of hp, then of mp, then of dmg (each rounded, halves to
// even) to the minion's own values. The level is left to the caller.
StatGain raiseStats(Minion& minion);
// The four maximum-level properties replace the everyday ones.
void takeMaxLevelProperties(Minion& minion);
// What an active minion lends the keeper: its health, mana and damage.
constexpr BonusShare lentBy(const Minion& minion) { return {minion.hp, minion.mp, minion.dmg}; }

// The catalogue record as a player who summoned it `level` times owns it: its
// first summon gives the catalogue's stats, every later one a growth step, so
// the numbers are those the summoning screen showed. `level` 0 (or below)
// gives the catalogue record untouched; a level above 5 counts as 5.
Minion ownedAt(const Minion& catalogueRecord, int level, bool active);

// Whether a summon can still raise a minion of `rarity` (one of it is below
// the highest level); `unknown` never can.
bool canRaise(const std::vector<Minion>& roster, Rarity rarity);
// Whether any rarity can still be raised; with none the roll would never end.
bool canRaiseAny(const std::vector<Minion>& roster);

// The rarity of a roll's band (0..70 common, 71..85 rare, 86..95 epic,
// 96..98 legendary, 99..100 gigas); `unknown` outside 0..100.
Rarity rarityBand(int roll);
// The band's rarity when the roster can still raise one of it, else `unknown`
// (no other rarity stands in).
Rarity rarityCheck(const std::vector<Minion>& roster, int roll);

// The summon's draws, in the order the rules make them: a roll of 0 to 100
// through rarityCheck, again while it gives `unknown`; then random positions
// in the roster until one holds a minion of that rarity below level 5. Call
// them only while canRaiseAny holds, or they would never end.
Rarity rollRarity(const std::vector<Minion>& roster, tw::Random& random);
std::size_t pickMinion(const std::vector<Minion>& roster, Rarity rarity, tw::Random& random);

// How a rarity is written where it is shown: the panel's rows, the tooltip and
// the summoning screen colour some rarities differently.
enum class RarityStyle { row, tooltip, summoning };
// "<color=...>Common</color>" and so on; empty for `unknown` and values no rarity has.
std::string rarityText(Rarity rarity, RarityStyle style);

// A damage type's member name ("fire"); the number for a value no member has.
std::string damageTypeName(DamageType type);

// The summoning screen's values, one a line: health, mana, damage, shields,
// special property, then the rarity.
std::string summonStatsText(const Minion& minion);
// " +a\n +b\n +c": what a growth step added.
std::string statAdditionsText(const StatGain& gain);
// The row's tooltip.
std::string tooltipText(const Minion& minion);

}  // namespace tk
