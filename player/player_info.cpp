#include "player/player_info.h"

#include <algorithm>
#include <string>

#include "combat/enemy_events.h"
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

void playerInfo::onCreated() {
  if (pi && pi != this) {
    // The live one came with an earlier scene. This copy still reads the file
    // and announces, as every copy does, but leaves at the end of the frame.
    engine().destroy(gameObject());
  } else {
    pi = this;
    engine().keepAcrossScenes(gameObject());
  }
  LevelXPSetUp();
  LoadPlayer();
}

void playerInfo::onEnabled() {
  // A copy on its way out must not heal a second time on a defeat.
  if (pi != this) return;
  enemySubscription_ = enemyEvents::enemyUpdate.subscribe([this](const enemy& e) { UpdateEnemy(e); });
}

void playerInfo::onDisabled() { enemySubscription_.reset(); }

void playerInfo::onDestroyed() {
  if (pi == this) pi = nullptr;
}

void playerInfo::LevelXPSetUp() { fillXpTable(xpTable); }

int playerInfo::threshold() const { return xpTable[std::clamp(player.expLevel, 0, kLastLevel)]; }

void playerInfo::XpAdded(int xp) {
  player.currentXP += xp;
  bool levelUp = false;
  // The table ends at its last level; experience beyond it just accumulates.
  if (player.currentXP > threshold() && player.expLevel < kLastLevel) {
    const SaveSystem::PlayerSaveHold climb;  // however many levels this gain climbs, one save
    levelUp = true;
    player.expLevel += 1;
    if (player.expLevel % 2 == 0) {
      UpdateMoney(2, true, false);
      player.savedStatsToAdd += 3;
    } else {
      player.savedStatsToAdd += 2;
    }
    if (player.expLevel == 2) player.triggers[2] = true;
    SaveSystem::SaveData(player);
    // The refresh's own XpAdded(0) takes the next level if the gain covers it.
    RequestPlayerInfo();
  }
  XPValueChanged.raise(player.currentXP, threshold(), levelUp);
}

void playerInfo::PlayerHealthChange(int hp, bool heal) {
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
  ValueChanged.raise(player.currentHP, maxHealth, heal);

  if (hp == 0) return;
  PlayerEffects& effects = playerEffects(engine());
  if (const tw::Template* floating = effects.floatingText.get()) {
    tw::GameObject& copy = engine().instantiate(*floating, gameObject().position());
    if (effects.showFloatingText) effects.showFloatingText(copy, hp, heal);
  }
}

bool playerInfo::ManaUpdater(int amount, bool addMana) {
  if (!addMana && player.currentMana < amount) {
    manaValueChanged.raise(player.currentMana, effectiveMaxMana(), false);
    return false;
  }
  if (addMana)
    player.currentMana = std::min(player.currentMana + amount, effectiveMaxMana());
  else
    player.currentMana -= amount;
  manaValueChanged.raise(player.currentMana, effectiveMaxMana(), addMana);
  return true;
}

bool playerInfo::UpdateMoney(int value, bool gems, bool spend) {
  Player& p = player;
  if (spend && gems) {
    if (p.gems < value) {
      tw::log::info("Player tried to spend gems they didn't have.");
      return false;
    }
    p.gems -= value;
    moneyUpdated.raise(p.gold, p.gems, p.lifetimeGold, p.lifetimeGems, value, true, true);
    SaveSystem::SaveData(p);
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
    SaveSystem::SaveData(p);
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
  SaveSystem::SaveData(p);
  return true;
}

void playerInfo::BonusValuesChange(int hp, int mp, int dmg, bool add, bool subtract) {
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
  RequestPlayerInfo();
  SaveSystem::SaveData(player);
}

bool playerInfo::TriggerHandler(int triggerID, bool activate, bool deactivate) {
  const bool known = validTrigger(triggerID);
  const bool state = known && player.triggers[triggerID];
  tw::log::info("Trigger " + std::to_string(triggerID) + " is " + (state ? "True" : "False"));
  // An id outside the record reads as unset and can be neither set nor cleared.
  if (!known || (!activate && !deactivate)) return state;
  if (activate) {
    player.triggers[triggerID] = true;
    TriggeredEvents(triggerID);
    SaveSystem::SaveData(player);
    return true;
  }
  player.triggers[triggerID] = false;
  SaveSystem::SaveData(player);
  return false;
}

void playerInfo::TriggeredEvents(int triggerID) {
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
  SaveSystem::SaveData(player);
}

void playerInfo::RequestPlayerInfo() {
  XpAdded(0);
  PlayerHealthChange(0, true);
  ManaUpdater(0, false);
}

void playerInfo::SavePlayer() {
  SaveSystem::SaveData(player);
  RequestPlayerInfo();
}

void playerInfo::LoadPlayer() {
  // With no player file the save system wipes; the wiped record goes live on
  // the copy doing the loading, so a copy on its way out never resets the
  // live player.
  player = SaveSystem::LoadPlayer([this](const Player& wiped) { adopt(wiped); });
  RequestPlayerInfo();
}

void playerInfo::adopt(const Player& fresh) {
  player = fresh;
  RequestPlayerInfo();
}

void playerInfo::Wipe() {
  const Player fresh = SaveSystem::WipeData();
  if (pi) pi->adopt(fresh);
}

void playerInfo::UpdateEnemy(const enemy& e) {
  if (e.hp > 0) return;
  // Five per cent of the current health, not the maximum.
  PlayerHealthChange(tw::roundedProduct(player.currentHP, kDefeatHealShare), true);
  player.highestEnemy = std::max(player.highestEnemy, e.level);
}

void registerPlayerDump(tw::Engine& engine) {
  engine.extension<tw::DumpSections>().add("player", [](tw::Engine&, nlohmann::json& out) {
    if (!playerInfo::pi) {
      out["player"] = nullptr;
      return;
    }
    const playerInfo& info = *playerInfo::pi;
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
