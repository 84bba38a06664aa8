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

// What a call does, said at the call: changeHealth(5, Health::heal).
enum class Health { heal, damage };
enum class Mana { add, spend };
enum class Currency { gold, gems };
enum class Money { earn, spend };
// add: the values are added; set: they replace the bonuses; clear: all three become 0.
enum class Bonus { add, set, clear };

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
  void changeHealth(int amount, Health how);
  // A spend the keeper cannot afford changes nothing and returns false.
  bool changeMana(int amount, Mana how);
  bool updateMoney(int value, Currency currency, Money how);
  void changeBonuses(int hp, int mp, int dmg, Bonus how);
  // Each writes the line "Trigger N is True|False" with the state before the
  // call. An id outside the record reads as unset and changes nothing.
  bool triggerState(int id);
  // Sets the trigger, applies its effect (again, if it was already set) and saves.
  bool fireTrigger(int id);
  void clearTrigger(int id);
  void applyTriggerEffect(int id);
  // A trigger's state as the live record knows it (with its log line); false
  // without a player state.
  static bool isTriggerSet(int id) {
    auto* state = instance();
    return state && state->triggerState(id);
  }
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
