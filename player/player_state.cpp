/*
 * Changes the live Player record, raises an event with the new values and hands the record to the
 * save system where the change must last. Loading, wiping, bonus changes and level gains go
 * through refreshListeners(), which announces experience, health and mana again by calling the
 * ordinary change methods with an amount of 0. Those methods must therefore treat 0 as a quiet
 * call, without slash or floating number, that still trims health and checks for a level. Several
 * levels are climbed by recursion through that same refresh, one level per pass.
 */
#include "player/player_state.h"
#include "player/story_triggers.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "art/sound_names.h"
#include "combat/adventurer_events.h"
#include "platform/headless/dump_sections.h"
#include "platform/log.h"
#include "platform/rounding.h"
#include "combat/combat_display.h"
#include "combat/effects/floating_numbers.h"
#include "hub/shared_effects.h"
#include "player/save/save_system.h"
#include "shell/sound_effects.h"

namespace tk {

namespace {

constexpr int kLastLevel = kLevelCount - 1;
constexpr float kNearDeathShare = 0.25f;
constexpr float kDefeatHealShare = 0.05f;

}  // namespace

void PlayerState::onCreated() {
  // The table comes first, because loading refreshes the listeners and that already compares
  // experience with it.
  fillExperienceTable();
  loadPlayer();
}

void PlayerState::onEnabled() {
  // Held only while enabled, so a disabled state neither heals on a defeat nor records the enemy's
  // level.
  enemySubscription_ = AdventurerEvents::adventurerChanged.subscribe<&PlayerState::updateAdventurer>(*this);
}

void PlayerState::onDisabled() { enemySubscription_.reset(); }

void PlayerState::fillExperienceTable() { fillXpTable(xpTable); }

// The clamp keeps a level from the save file that lies outside the table from reading past its
// ends.
int PlayerState::threshold() const { return xpTable[std::clamp(player.expLevel, 0, kLastLevel)]; }

// Experience is a running total that a level does not use up, and the threshold must be passed,
// not just met.
void PlayerState::addExperience(int xp) {
  player.currentXP += xp;
  bool levelUp = false;
  // The table ends at its last level; experience beyond it just accumulates.
  if (player.currentXP > threshold() && player.expLevel < kLastLevel) {
    const SaveSystem::PlayerSaveHold climb;  // however many levels this gain climbs, one save
    levelUp = true;
    player.expLevel += 1;
    // Climbing from level 1 to 3 pays 2 gems and 3 stat points for level 2, then 2 points for
    // level 3.
    if (player.expLevel % 2 == 0) {
      updateMoney(2, Currency::gems, Money::earn);
      player.savedStatsToAdd += 3;
    } else {
      player.savedStatsToAdd += 2;
    }
    if (player.expLevel == 2) player.triggers[trigger::reachedLevelTwo] = true;
    SaveSystem::saveData(player);
    // The refresh's own addExperience(0) takes the next level if the gain covers it.
    refreshListeners();
  }
  // Inner passes raise first. A climb of two levels is heard as levelUp false, true, true, each
  // time with the final experience and threshold.
  experienceChanged.raise(player.currentXP, threshold(), levelUp);
}

void PlayerState::changeHealth(int hp, Health how) {
  const bool heal = how == Health::heal;
  const int maxHealth = effectiveMaxHP();
  if (heal) {
    // Healing by 0 still trims: with 200 health and the maximum back at 180, it gives 180.
    player.currentHP = player.currentHP + hp < maxHealth ? player.currentHP + hp : maxHealth;
    // Leaving the danger zone is measured against the base maximum, entering
    // it against the effective one.
    if (nearDeath && static_cast<float>(player.currentHP) > kNearDeathShare * static_cast<float>(player.maxHP)) {
      nearDeath = false;
      engine().destroy(currentDeathEffect.get());
      currentDeathEffect.reset();
    }
  } else if (player.currentHP - hp <= 0) {
    // The last blow shows no slash and leaves the near-death state as it was.
    player.currentHP = 0;
  } else {
    // The same slash as every other hit, where the scene has shared effects.
    if (const auto* effects = SharedEffects::instance(); effects && effects->slashEffect)
      engine().instantiate(effects->slashEffect, gameObject().position());
    player.currentHP -= hp;
    // With a base maximum of 180 and a bonus of 20, the effect starts at 50 health or less and
    // ends above 45.
    if (!nearDeath && static_cast<float>(player.currentHP) <= kNearDeathShare * static_cast<float>(maxHealth)) {
      nearDeath = true;
      if (nearDeathEffect) currentDeathEffect = tw::Ref<tw::GameObject>(engine().instantiate(nearDeathEffect));
    }
  }
  healthChanged.raise(player.currentHP, maxHealth, heal);

  // A refresh passes 0 and must not leave a number on the screen.
  if (hp == 0) return;
  // Shown on the combat display's floating numbers, on a screen that has one.
  const auto* display = CombatDisplay::instance();
  if (!display || !display->floatingText) return;
  tw::GameObject& copy = engine().instantiate(display->floatingText, gameObject().position());
  auto* numbers = copy.getComponent<FloatingNumbers>();
  if (!numbers) numbers = copy.getComponentInChildren<FloatingNumbers>(true);
  if (numbers) numbers->show(hp, heal ? Sign::plus : Sign::minus);
}

bool PlayerState::changeMana(int amount, Mana how) {
  const bool addMana = how == Mana::add;
  // Spending is all or nothing. A refusal still announces the unchanged mana, so listeners hear of
  // the attempt.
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

// The lifetime totals grow with earnings and are untouched by spending. A refused purchase changes
// nothing, raises no event and saves nothing; otherwise listeners hear the new amounts before the
// record is saved.
bool PlayerState::updateMoney(int value, Currency currency, Money how) {
  const bool gems = currency == Currency::gems;
  const bool spend = how == Money::spend;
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
  // Money paid in is heard; earning 0 is only a refresh of the listeners.
  if (value > 0) playSound(gems ? art::sound::sfx::gem : art::sound::sfx::coin);
  return true;
}

void PlayerState::changeBonuses(int hp, int mp, int dmg, Bonus how) {
  switch (how) {
    case Bonus::add:
      player.bonusMP += mp;
      player.bonusHP += hp;
      player.bonusDMG += dmg;
      break;
    case Bonus::set:
      player.bonusMP = mp;
      player.bonusHP = hp;
      player.bonusDMG = dmg;
      break;
    case Bonus::clear:
      player.bonusMP = player.bonusHP = player.bonusDMG = 0;
      break;
  }
  // Refreshing comes before saving, so that health trimmed to a lowered maximum is what gets
  // saved.
  refreshListeners();
  SaveSystem::saveData(player);
}

bool PlayerState::triggerState(int id) {
  const bool state = trigger::valid(id) && player.triggers[static_cast<std::size_t>(id)];
  // Asked on every boss hit: the line is put together in place.
  char line[40];
  // The longest line, with the lowest int and False, is 28 characters, so the length never runs
  // past the buffer. A failed format logs an empty line.
  const int length = std::snprintf(line, sizeof line, "Trigger %d is %s", id, state ? "True" : "False");
  tw::log::info(std::string_view(line, length > 0 ? static_cast<std::size_t>(length) : 0));
  return state;
}

// The result tells whether the id is valid, not whether the trigger was unset before. The effect
// is applied on each call: firing moreHealth twice adds 20 to the base maximum.
bool PlayerState::fireTrigger(int id) {
  triggerState(id);
  if (!trigger::valid(id)) return false;
  player.triggers[static_cast<std::size_t>(id)] = true;
  applyTriggerEffect(id);
  SaveSystem::saveData(player);
  return true;
}

// Clears the flag only; maximums raised by the trigger's effect stay raised.
void PlayerState::clearTrigger(int id) {
  triggerState(id);
  if (!trigger::valid(id)) return;
  player.triggers[static_cast<std::size_t>(id)] = false;
  SaveSystem::saveData(player);
}

// Raises no event itself, so displays learn of a new maximum with the next health or mana change
// or refresh.
void PlayerState::applyTriggerEffect(int id) {
  switch (id) {
    case trigger::slowerAdventurers:
      player.slowEnemyAmount += 1;
      break;
    case trigger::moreMana:
      player.maxMana += 5;
      break;
    case trigger::moreHealth:
      player.maxHP += 10;
      break;
    default:
      break;
  }
  SaveSystem::saveData(player);
}

void PlayerState::refreshListeners() {
  addExperience(0);
  // Sent as a heal because a hit of 0 would show the slash on a living player.
  changeHealth(0, Health::heal);
  changeMana(0, Mana::spend);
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
  // The refresh also grants any level that the loaded experience already covers.
  refreshListeners();
}

void PlayerState::adopt(const Player& fresh) {
  player = fresh;
  refreshListeners();
}

void PlayerState::wipe() {
  const Player fresh = SaveSystem::wipeData();
  // Without a live state only the saved record is reset.
  if (auto* state = instance()) state->adopt(fresh);
}

// Runs for each change announced with hp at 0 or below. At 100 health it heals 5; near the maximum
// the gain is capped, but the floating number shows the full share.
void PlayerState::updateAdventurer(const Adventurer& e) {
  if (e.hp > 0) return;
  // Five per cent of the current health, not the maximum.
  changeHealth(tw::roundedProduct(player.currentHP, kDefeatHealShare), Health::heal);
  // Changed in memory only; it reaches the file with the next save.
  player.highestEnemy = std::max(player.highestEnemy, e.level);
}

void registerPlayerDump(tw::Engine& engine) {
  // The state is looked up when the section is written, so registering needs no live player.
  engine.extension<tw::DumpSections>().add("player", [](tw::Engine&, nlohmann::json& out) {
    if (!PlayerState::instance()) {
      out["player"] = nullptr;
      return;
    }
    const PlayerState& info = *PlayerState::instance();
    const Player& p = info.player;
    nlohmann::json triggers = nlohmann::json::array();
    // Lists the ids that are set, so triggers 2 and 8 give [2, 8].
    for (int id = 0; id < static_cast<int>(p.triggers.size()); ++id)
      if (p.triggers[id]) triggers.push_back(id);
    out["player"] = {
        {"health", p.currentHP}, {"maxHealth", info.effectiveMaxHP()}, {"mana", p.currentMana},
        {"maxMana", info.effectiveMaxMana()}, {"xp", p.currentXP}, {"level", p.expLevel},
        {"gold", p.gold}, {"gems", p.gems}, {"name", p.playerName}, {"triggers", triggers},
        {"lastRewardDate", p.lastRewardDate},
    };
  });
}

}  // namespace tk
