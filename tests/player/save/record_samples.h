/*
 * Builds fixed sample records for the save tests. Each call returns a new value with the same
 * contents, so a test can save one call's result and compare what it loads with another's. The
 * board sample embeds the enemy sample, while the lists mix fuller entries with sparser ones.
 */
#pragma once
// Records with every member away from its initial value, so that a round trip
// that drops or swaps any member shows.
#include <string>
#include <vector>

#include "player/save/record_fields.h"

namespace tk::test {

inline Player filledPlayer() {
  Player p;
  p.currentHP = 150;
  p.maxHP = 205;
  p.expLevel = 12;
  p.currentMana = 7;
  p.maxMana = 13;
  p.bonusDamage = 3;
  p.playerName = "Zo\xc3\xab \xe2\x9a\x94 \xf0\x9f\x90\x89";  // non-ASCII, 1 to 4 bytes per character
  p.currentXP = 4321;
  p.gold = 999;
  p.gems = 42;
  p.lifetimeGold = 123456;
  p.lifetimeGems = 77;
  p.savedStatsToAdd = 2;
  p.highestTile = 2048;
  p.highestEnemy = 31;
  p.triggers.fill(true);
  // One flag differs from the rest, so an array restored from a single value, or shifted by one
  // place, no longer compares equal.
  p.triggers[0] = false;
  p.lastRewardDate = 20200517;
  p.bonusHP = 15;
  p.bonusMP = 4;
  p.bonusDMG = 6;
  p.slowEnemyAmount = 2;
  p.statusEffect = DamageType::poison;
  p.sessionCount = 9;
  p.lifetimeEnemiesDefeated = -1;
  return p;
}

inline Adventurer filledEnemy() {
  Adventurer e;
  e.name = "lv31 Grim Hollow Tusk";
  e.hp = 12;
  e.maxHP = 1400;
  e.damage = 33;
  e.attackTimer = 4;
  e.currentATValue = 2;
  e.xp = 310;
  e.level = 31;
  e.gold = 87;
  e.numberOfShields = 1;
  e.shieldValues = {1, -2, 3, -4, 5};
  e.isBoss = true;
  e.damageStatus = DamageType::fire;
  e.statusEffectTurnsLeft = 3;
  return e;
}

inline SavedGameState filledBoard() {
  SavedGameState s;
  // Cells at multiples of 3 get 0 and the others a power of two: cell 1 holds 2, cell 10 holds
  // 1024, and cell 11 wraps round to 1. Cells 5 and 6 are then overwritten with negative values.
  for (int i = 0; i < 16; ++i) s.tileValues[static_cast<std::size_t>(i)] = i % 3 == 0 ? 0 : 1 << (i % 11);
  s.tileValues[5] = -1;
  s.tileValues[6] = -2;
  s.currentAdventurer = filledEnemy();
  s.savedState = GameState::Paused;
  s.accumulatedGold = 250;
  return s;
}

inline std::vector<Achievement> filledAchievements() {
  return {{true, "Defeat 10 adventurers", 10, 10, 100, 0, true, GoalType::KillXAmount},
          {false, "", 3, 5, 0, 5, false, GoalType::SpendGem},
          {false, "Earn", -1, 2, 1, 1, false, GoalType::EarnGem}};
}

inline std::vector<DungeonUpgrade> filledUpgrades() {
  DungeonUpgrade a{3,    12.5f, "10:00:00", 20200517, "Sharper spikes", true, true, true, 500, 7, 125, "Spikes", true,
                   UpgradeType::EarnPassiveGem, 2};
  DungeonUpgrade b;
  b.id = 4;
  // 0.1 has no exact binary form, so the float must come back bit for bit to compare equal.
  b.timeToComplete = 0.1f;
  b.type = UpgradeType::SpellsUnlocked;
  return {a, b};
}

inline std::vector<Minion> filledMinions() {
  Minion m{1,  5,     "Bitey", 4, 20, 3, 11, DamageType::fire, DamageType::poison, 25, 2, 3, true, 250, 35, true,
           DamageType::freeze, DamageType::fire, 4, 5, Rarity::gigas};
  Minion n;
  n.id = 2;
  n.name = "\xe5\xb0\x8f\xe9\xac\xbc";
  n.rarity = Rarity::unknown;
  // The last entry keeps its initial values throughout, so a blank record has to survive as an
  // entry too.
  return {m, n, Minion{}};
}

inline std::vector<Spell> filledSpells() {
  return {{0, 1, "Fireball", 5, 13, true, "Hurls fire", SpellType::fireball},
          {1, 2, "Freeze", 10, 350, false, "", SpellType::tileBlowUp}};
}

}  // namespace tk::test
