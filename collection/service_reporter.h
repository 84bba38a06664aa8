#pragma once
// Reports the keeper's progress to the game service as it happens: champions
// defeated, the deepest adventurer defeated, level milestones, the gold
// earned in all and the biggest tile. Kept across scenes, so it hears every
// event while the game runs. Summons and finished dungeon upgrades report
// through the two calls below, made where they happen.
#include "collection/minion_record.h"
#include "combat/adventurer_record.h"
#include "hub/dungeon_upgrade_record.h"
#include "platform/event.h"
#include "platform/object.h"

namespace tk {

class ServiceReporter : public tw::Component {
 protected:
  void onEnabled() override;
  void onDisabled() override;

 private:
  void hearAdventurer(const Adventurer& a);
  void hearExperience(int currentXP, int toNextLevel, bool levelUp);
  void hearMoney(int gold, int gems, int lifetimeGold, int lifetimeGems, int value, bool spent, bool isGem);

  tw::Subscription adventurerSub_, experienceSub_, moneySub_;
};

namespace service {

// A summoned minion: rare, epic, legendary and gigas each unlock their own.
void reportSummon(Rarity rarity);
// The upgrade list changed for `upgrade`: an activated one unlocks its achievement.
void reportUpgrade(const DungeonUpgrade& upgrade);

// What the events report, without a component (the reporter calls these).
void reportAdventurer(const Adventurer& adventurer, int highestEnemy);
void reportLevel(int expLevel);
void reportMoney(int lifetimeGold, int highestTile);

}  // namespace service

}  // namespace tk
