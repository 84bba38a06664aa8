/*
 * Holds the upgrades' rules as functions without state of their own: prices, waits, texts, the
 * effect of a claim and the matching of saved entries to the authored table. The list functions
 * build on one another: `markFinished` uses the build times that `refreshAuthoredFields` renews,
 * and `waitingClaims` counts the `completed` flags that `markFinished` sets.
 */
#include "hub/upgrade_rules.h"

#include <algorithm>
#include <cstdio>

#include "platform/rounding.h"

namespace tk {

bool isPassive(UpgradeType type) { return type == UpgradeType::EarnPassiveCoin || type == UpgradeType::EarnPassiveGem; }

// A quarter of the gold price: 200 gold make 50 gems.
int gemPrice(int goldPrice) { return tw::roundedProduct(goldPrice, 0.25f); }

int finishEarlyPrice(int gemCost) { return tw::roundedProduct(gemCost, 0.75f); }

Duration passivePeriod(UpgradeType type, PassiveWait wait) {
  using namespace std::chrono_literals;
  switch (type) {
    case UpgradeType::EarnPassiveCoin: return wait == PassiveWait::whenRowBuilt ? Duration(1h) : Duration(3h);
    case UpgradeType::EarnPassiveGem: return 24h;
    // Upgrades that are not passive have no wait.
    default: return Duration::zero();
  }
}

RewardLine rewardLine(UpgradeType type, int valueToAdd) {
  const std::string n = std::to_string(valueToAdd);
  switch (type) {
    case UpgradeType::IncreaseDamagePerTile: return {"+" + n + " dmg per tile merge", 0};
    case UpgradeType::SlowEnemies: return {"Slower enemies", 1};
    case UpgradeType::HealthBoost: return {"Permanent " + n + " HP boost", 2};
    case UpgradeType::ManaBoost: return {"Permanent " + n + "MP boost", 3};
    case UpgradeType::Revive: return {"Revive once per run", 4};
    case UpgradeType::EarnPassiveCoin: return {"Collect " + n + " passive gold", 5};
    case UpgradeType::EarnPassiveGem: return {"Collect " + n + " passive gems", 6};
    case UpgradeType::SpeedUpBuilding: return {"Build new Dungeon Wings Faster", 1};
    case UpgradeType::MinionHousing: return {"Minion Housing", 1};
    case UpgradeType::SpellsUnlocked: return {"Spells Unlocked", 3};
  }
  return {"???", std::nullopt};
}

std::string buildTimeText(float minutes) {
  char text[32];
  // This format drops trailing zeros: 90 gives "90m" and 1.5 gives "1.5m".
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(minutes));
  return std::string(text) + "m";
}

Duration constructionEnd(Duration start, float minutes) { return start + minutesToDuration(minutes); }

void applyClaim(Player& player, const DungeonUpgrade& upgrade) {
  switch (upgrade.type) {
    case UpgradeType::IncreaseDamagePerTile: player.bonusDamage += upgrade.valueToAdd; break;
    case UpgradeType::SlowEnemies: player.slowEnemyAmount += upgrade.valueToAdd; break;
    case UpgradeType::HealthBoost: player.maxHP += upgrade.valueToAdd; break;
    case UpgradeType::ManaBoost: player.maxMana += upgrade.valueToAdd; break;
    // The remaining types change no player figure here.
    default: break;
  }
}

FollowedTable followTable(const UpgradeSlots& saved, const std::vector<DungeonUpgrade>& authored) {
  FollowedTable out;
  // Negative when the save holds more slots than the table. Either way a difference asks for a
  // rewrite: 5 saved and 7 authored give 2.
  out.newUpgrades = static_cast<int>(authored.size()) - static_cast<int>(saved.size());
  out.rewrite = out.newUpgrades != 0;
  out.list.reserve(std::max(saved.size(), authored.size()));
  for (std::size_t i = 0; i < saved.size(); ++i) {
    if (saved[i]) {
      out.list.push_back(*saved[i]);
      continue;
    }
    out.rewrite = true;
    // An empty slot takes the authored entry at its own index, or disappears when the table is
    // shorter.
    if (i < authored.size()) out.list.push_back(authored[i]);
  }
  for (std::size_t i = saved.size(); i < authored.size(); ++i) out.list.push_back(authored[i]);
  return out;
}

void refreshAuthoredFields(std::vector<DungeonUpgrade>& live, const std::vector<DungeonUpgrade>& authored) {
  for (DungeonUpgrade& entry : live)
    for (const DungeonUpgrade& table : authored) {
      // Matched by id, not position. Progress is left alone, and an entry whose id is not in the
      // table keeps its old fields.
      if (table.id != entry.id) continue;
      entry.text = table.text;
      entry.title = table.title;
      entry.timeToComplete = table.timeToComplete;
      entry.valueToAdd = table.valueToAdd;
      entry.type = table.type;
      entry.value = table.value;
      entry.triggerID = table.triggerID;
    }
}

void markFinished(std::vector<DungeonUpgrade>& live, int today, Duration now) {
  for (DungeonUpgrade& entry : live) {
    // Zero means not started. Without this skip, 0 would count as earlier than today and complete
    // the upgrade.
    if (entry.startDate == 0) continue;
    const auto start = readTimeOfDay(entry.startTime);
    // The date alone is enough, so an entry with an unreadable start still finishes on a later
    // day.
    if ((start && now >= constructionEnd(*start, entry.timeToComplete)) || entry.startDate < today) entry.completed = true;
  }
}

int waitingClaims(const std::vector<DungeonUpgrade>& live) {
  int waiting = 0;
  for (const DungeonUpgrade& entry : live)
    if (entry.completed && !entry.activated) ++waiting;
  return waiting;
}

}  // namespace tk
