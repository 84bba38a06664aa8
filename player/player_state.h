#pragma once
// The player state: owns the one live Player record for the whole run of the
// application and holds the rules by which health, mana, experience, money,
// bonuses and story triggers change. Every change is announced through four
// static events; everyone else reaches it through `pi`.
#include <cstdint>

#include "combat/adventurer_record.h"
#include "platform/engine.h"
#include "platform/event.h"
#include "platform/shared_instance.h"
#include "player/player_record.h"
#include "player/xp_table.h"

namespace tk {

class PlayerState : public tw::Shared<PlayerState, tw::Sharing::keptFirst> {
 public:
  using HealthChange = void(int hp, int max, bool heal);
  using ExperienceChange = void(int currentXP, int toNextLevel, bool levelUp);
  using ManaChange = void(int amount, int max, bool added);
  using MoneyChange = void(int gold, int gems, int lifeTimeGold, int lifeTimeGems, int value, bool spent, bool isGem);

  static inline tw::Event<HealthChange> healthChanged;
  static inline tw::Event<ExperienceChange> experienceChanged;
  static inline tw::Event<ManaChange> manaChanged;
  static inline tw::Event<MoneyChange> moneyUpdated;


  Player player;
  XpTable xpTable{};
  tw::Template nearDeathEffect;               // set with the scene
  tw::Ref<tw::GameObject> currentDeathEffect;  // the effect while one is shown
  bool nearDeath = false;

  void addExperience(int xp);
  void changeHealth(int hp, bool heal);
  bool changeMana(int amount, bool addMana);
  bool updateMoney(int value, bool gems, bool spend);
  void changeBonuses(int hp, int mp, int dmg, bool add, bool subtract);
  bool handleTrigger(int triggerID, bool activate, bool deactivate);
  void applyTriggerEffect(int triggerID);
  void refreshListeners();
  void savePlayer();
  void loadPlayer();
  void fillExperienceTable();
  void updateAdventurer(const Adventurer& e);

  // Resets the player's progress: a fresh record is written over the player
  // file, becomes the live one and every display hears the fresh values.
  // The other save files stay as they are.
  static void wipe();

  int effectiveMaxHP() const { return player.maxHP + player.bonusHP; }
  int effectiveMaxMana() const { return player.maxMana + player.bonusMP; }

 protected:
  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;

 private:
  void adopt(const Player& fresh);
  int threshold() const;

  tw::Subscription enemySubscription_;
};

// Adds the "player" section to the headless dump.
void registerPlayerDump(tw::Engine& engine);

}  // namespace tk
