#include "player/player_state.h"

#include <algorithm>
#include <string>

#include "combat/adventurer_events.h"
#include "platform/headless/dump_sections.h"
#include "platform/log.h"
#include "platform/rounding.h"
#include "player/lent_effects.h"
#include "player/save/save_system.h"

namespace tk {

namespace {

constexpr int kLastLevel = kLevelCount - 1;
constexpr float kNearDeathShare = 0.25f;
constexpr float kDefeatHealShare = 0.05f;

bool validTrigger(int id) { return id >= 0 && id < static_cast<int>(Player{}.triggers.size()); }

}  // namespace

void PlayerState::onCreated() {
  fillExperienceTable();
  loadPlayer();
}

void PlayerState::onEnabled() {
  enemySubscription_ = AdventurerEvents::adventurerChanged.subscribe([this](const Adventurer& e) { updateAdventurer(e); });
}

void PlayerState::onDisabled() { enemySubscription_.reset(); }

void PlayerState::fillExperienceTable() { fillXpTable(xpTable); }

int PlayerState::threshold() const { return xpTable[std::clamp(player.expLevel, 0, kLastLevel)]; }

void PlayerState::addExperience(int xp) {
  player.currentXP += xp;
  bool levelUp = false;
  // The table ends at its last level; experience beyond it just accumulates.
  if (player.currentXP > threshold() && player.expLevel < kLastLevel) {
    levelUp = true;
    player.expLevel += 1;
    if (player.expLevel % 2 == 0) {
      updateMoney(2, true, false);
      player.savedStatsToAdd += 3;
    } else {
      player.savedStatsToAdd += 2;
    }
    if (player.expLevel == 2) player.triggers[2] = true;
    SaveSystem::saveData(player);
    // The refresh's own addExperience(0) takes the next level if the gain covers it.
    refreshListeners();
  }
  experienceChanged.raise(player.currentXP, threshold(), levelUp);
}

void PlayerState::changeHealth(int hp, bool heal) {
  const int maxHealth = effectiveMaxHP();
  if (heal) {
    player.currentHP = player.currentHP + hp < maxHealth ? player.currentHP + hp : maxHealth;
    // Leaving the danger zone is measured against the base maximum, entering
    // it against the effective one.
    if (nearDeath && static_cast<float>(player.currentHP) > kNearDeathShare * static_cast<float>(player.maxHP)) {
      nearDeath = false;
      engine().destroy(currentDeathEffect.get());
      currentDeathEffect.reset();
    }
  } else if (player.currentHP - hp <= 0) {
    player.currentHP = 0;
  } else {
    if (const tw::Template* slash = playerEffects(engine()).slashEffect.get())
      engine().instantiate(*slash, gameObject().position());
    player.currentHP -= hp;
    if (!nearDeath && static_cast<float>(player.currentHP) <= kNearDeathShare * static_cast<float>(maxHealth)) {
      nearDeath = true;
      if (nearDeathEffect) currentDeathEffect = tw::Ref<tw::GameObject>(engine().instantiate(nearDeathEffect));
    }
  }
  healthChanged.raise(player.currentHP, maxHealth, heal);

  if (hp == 0) return;
  PlayerEffects& effects = playerEffects(engine());
  if (const tw::Template* floating = effects.floatingText.get()) {
    tw::GameObject& copy = engine().instantiate(*floating, gameObject().position());
    if (effects.showFloatingText) effects.showFloatingText(copy, hp, heal);
  }
}

bool PlayerState::changeMana(int amount, bool addMana) {
  if (!addMana && player.currentMana < amount) {
    manaChanged.raise(player.currentMana, effectiveMaxMana(), false);
    return false;
  }
  if (addMana)
    player.currentMana = std::min(player.currentMana + amount, effectiveMaxMana());
  else
    player.currentMana -= amount;
  manaChanged.raise(player.currentMana, effectiveMaxMana(), addMana);
  return true;
}

bool PlayerState::updateMoney(int value, bool gems, bool spend) {
  Player& p = player;
  if (spend && gems) {
    if (p.gems < value) {
      tw::log::info("Player tried to spend gems they didn't have.");
      return false;
    }
    p.gems -= value;
    moneyUpdated.raise(p.gold, p.gems, p.lifetimeGold, p.lifetimeGems, value, true, true);
    SaveSystem::saveData(p);
    tw::log::info("Player spent " + std::to_string(value) + " gems.");
    return true;
  }
  if (spend) {
    if (p.gold < value) {
      tw::log::info("Player tried to spend coin they didn't have.");
      return false;
    }
    p.gold -= value;
    moneyUpdated.raise(p.gold, p.gems, p.lifetimeGold, p.lifetimeGems, value, true, false);
    SaveSystem::saveData(p);
    return true;
  }
  if (gems) {
    p.gems += value;
    p.lifetimeGems += value;
  } else {
    p.gold += value;
    p.lifetimeGold += value;
  }
  moneyUpdated.raise(p.gold, p.gems, p.lifetimeGold, p.lifetimeGems, value, false, gems);
  SaveSystem::saveData(p);
  return true;
}

void PlayerState::changeBonuses(int hp, int mp, int dmg, bool add, bool subtract) {
  if (add) {
    player.bonusMP += mp;
    player.bonusHP += hp;
    player.bonusDMG += dmg;
  } else {
    player.bonusMP = mp;
    player.bonusHP = hp;
    player.bonusDMG = dmg;
  }
  if (subtract) {
    player.bonusMP -= mp;
    player.bonusHP -= hp;
    player.bonusDMG -= dmg;
  }
  refreshListeners();
  SaveSystem::saveData(player);
}

bool PlayerState::handleTrigger(int triggerID, bool activate, bool deactivate) {
  const bool known = validTrigger(triggerID);
  const bool state = known && player.triggers[triggerID];
  tw::log::info("Trigger " + std::to_string(triggerID) + " is " + (state ? "True" : "False"));
  // An id outside the record reads as unset and can be neither set nor cleared.
  if (!known || (!activate && !deactivate)) return state;
  if (activate) {
    player.triggers[triggerID] = true;
    applyTriggerEffect(triggerID);
    SaveSystem::saveData(player);
    return true;
  }
  player.triggers[triggerID] = false;
  SaveSystem::saveData(player);
  return false;
}

void PlayerState::applyTriggerEffect(int triggerID) {
  switch (triggerID) {
    case 11:
      player.slowEnemyAmount += 1;
      break;
    case 8:
      player.maxMana += 5;
      break;
    case 7:
      player.maxHP += 10;
      break;
    default:
      break;
  }
  SaveSystem::saveData(player);
}

void PlayerState::refreshListeners() {
  addExperience(0);
  changeHealth(0, true);
  changeMana(0, false);
}

void PlayerState::savePlayer() {
  SaveSystem::saveData(player);
  refreshListeners();
}

void PlayerState::loadPlayer() {
  // With no player file the save system wipes; the wiped record goes live on
  // the copy doing the loading, so a copy on its way out never resets the
  // live player.
  player = SaveSystem::loadPlayer([this](const Player& wiped) { adopt(wiped); });
  refreshListeners();
}

void PlayerState::adopt(const Player& fresh) {
  player = fresh;
  refreshListeners();
}

void PlayerState::wipe() {
  const Player fresh = SaveSystem::wipeData();
  if (auto* state = instance()) state->adopt(fresh);
}

void PlayerState::updateAdventurer(const Adventurer& e) {
  if (e.hp > 0) return;
  // Five per cent of the current health, not the maximum.
  changeHealth(tw::roundedProduct(player.currentHP, kDefeatHealShare), true);
  player.highestEnemy = std::max(player.highestEnemy, e.level);
}

void registerPlayerDump(tw::Engine& engine) {
  engine.extension<tw::DumpSections>().add("player", [](tw::Engine&, nlohmann::json& out) {
    if (!PlayerState::instance()) {
      out["player"] = nullptr;
      return;
    }
    const PlayerState& info = *PlayerState::instance();
    const Player& p = info.player;
    nlohmann::json triggers = nlohmann::json::array();
    for (int id = 0; id < static_cast<int>(p.triggers.size()); ++id)
      if (p.triggers[id]) triggers.push_back(id);
    out["player"] = {
        {"health", p.currentHP}, {"maxHealth", info.effectiveMaxHP()}, {"mana", p.currentMana},
        {"maxMana", info.effectiveMaxMana()}, {"xp", p.currentXP}, {"level", p.expLevel},
        {"gold", p.gold}, {"gems", p.gems}, {"name", p.playerName}, {"triggers", triggers},
    };
  });
}

}  // namespace tk
