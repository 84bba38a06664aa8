#pragma once
// The player state: owns the one live Player record for the whole run of the
// application and holds the rules by which health, mana, experience, money,
// bonuses and story triggers change. Every change is announced through four
// static events; everyone else reaches it through `pi`.
#include <cstdint>

#include "combat/enemy_record.h"
#include "platform/engine.h"
#include "platform/event.h"
#include "player/player_record.h"
#include "player/xp_table.h"

namespace tk {

class playerInfo : public tw::Component {
 public:
  using PlayerHealth = void(int hp, int max, bool heal);
  using xpChange = void(int currentXP, int toNextLevel, bool levelUp);
  using manaUpdate = void(int amount, int max, bool added);
  using MoneyUpdate = void(int gold, int gems, int lifeTimeGold, int lifeTimeGems, int value, bool spent, bool isGem);

  static inline tw::Event<PlayerHealth> ValueChanged;
  static inline tw::Event<xpChange> XPValueChanged;
  static inline tw::Event<manaUpdate> manaValueChanged;
  static inline tw::Event<MoneyUpdate> moneyUpdated;

  // The shared instance; it outlives every scene load.
  static inline playerInfo* pi = nullptr;

  Player player;
  XpTable xpTable{};
  tw::Template nearDeathEffect;               // set with the scene
  tw::Ref<tw::GameObject> currentDeathEffect;  // the effect while one is shown
  bool nearDeath = false;

  void XpAdded(int xp);
  void PlayerHealthChange(int hp, bool heal);
  bool ManaUpdater(int amount, bool addMana);
  bool UpdateMoney(int value, bool gems, bool spend);
  void BonusValuesChange(int hp, int mp, int dmg, bool add, bool subtract);
  bool TriggerHandler(int triggerID, bool activate, bool deactivate);
  void TriggeredEvents(int triggerID);
  void RequestPlayerInfo();
  void SavePlayer();
  void LoadPlayer();
  void LevelXPSetUp();
  void UpdateEnemy(const enemy& e);

  // Resets the player's progress: a fresh record is written over the player
  // file, becomes the live one and every display hears the fresh values.
  // The other save files stay as they are.
  static void Wipe();

  int effectiveMaxHP() const { return player.maxHP + player.bonusHP; }
  int effectiveMaxMana() const { return player.maxMana + player.bonusMP; }

 protected:
  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;
  void onDestroyed() override;

 private:
  void adopt(const Player& fresh);
  int threshold() const;

  tw::Subscription enemySubscription_;
};

// Adds the "player" section to the headless dump.
void registerPlayerDump(tw::Engine& engine);

}  // namespace tk
