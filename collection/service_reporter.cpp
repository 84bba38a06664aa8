#include "collection/service_reporter.h"

#include "collection/game_service_bridge.h"
#include "collection/service_ids.h"
#include "combat/adventurer_events.h"
#include "player/player_state.h"

namespace tk {

void ServiceReporter::onEnabled() {
  adventurerSub_ = AdventurerEvents::adventurerChanged.subscribe<&ServiceReporter::hearAdventurer>(*this);
  experienceSub_ = PlayerState::experienceChanged.subscribe<&ServiceReporter::hearExperience>(*this);
  moneySub_ = PlayerState::moneyUpdated.subscribe<&ServiceReporter::hearMoney>(*this);
}

void ServiceReporter::hearAdventurer(const Adventurer& a) {
  if (const PlayerState* player = PlayerState::instance()) service::reportAdventurer(a, player->player.highestEnemy);
}

void ServiceReporter::hearExperience(int, int, bool levelUp) {
  if (const PlayerState* player = PlayerState::instance(); player && levelUp) service::reportLevel(player->player.expLevel);
}

void ServiceReporter::hearMoney(int, int, int lifetimeGold, int, int, bool, bool) {
  if (const PlayerState* player = PlayerState::instance()) service::reportMoney(lifetimeGold, player->player.highestTile);
}

void ServiceReporter::onDisabled() {
  adventurerSub_.reset();
  experienceSub_.reset();
  moneySub_.reset();
}

namespace service {

void reportSummon(Rarity rarity) {
  switch (rarity) {
    case Rarity::rare: GameServiceBridge::unlockAchievement(achievement::summonRareMinion.id); break;
    case Rarity::epic: GameServiceBridge::unlockAchievement(achievement::summonEpicMinion.id); break;
    case Rarity::legendary: GameServiceBridge::unlockAchievement(achievement::summonLegendaryMinion.id); break;
    case Rarity::gigas: GameServiceBridge::unlockAchievement(achievement::summonGigasMinion.id); break;
    case Rarity::common:
    case Rarity::unknown: break;
  }
}

void reportUpgrade(const DungeonUpgrade& upgrade) {
  if (upgrade.activated) GameServiceBridge::unlockAchievement(achievement::homeImprovement.id);
}

void reportAdventurer(const Adventurer& adventurer, int highestEnemy) {
  // Both reports are about a defeat, so they wait for one: every other update
  // is a champion arriving or an adventurer being made, beaten by nobody yet.
  if (adventurer.hp != 0) return;
  if (adventurer.isBoss) GameServiceBridge::unlockAchievement(achievement::defeatAHero.id);
  // The player's record may already hold this level when it heard of the
  // defeat first; the service keeps only the best anyway.
  if (adventurer.level >= highestEnemy)
    GameServiceBridge::addScoreToLeaderboard(leaderboard::highestHeroDefeated.id, adventurer.level);
}

void reportLevel(int expLevel) {
  // A gain of several levels at once passes milestones without stopping on
  // them: every milestone at or below the level is reported.
  for (const LevelMilestone& m : kLevelMilestones)
    if (expLevel >= m.level) GameServiceBridge::unlockAchievement(m.unlocks.id);
}

void reportMoney(int lifetimeGold, int highestTile) {
  GameServiceBridge::addScoreToLeaderboard(leaderboard::goldHoarded.id, lifetimeGold);
  GameServiceBridge::addScoreToLeaderboard(leaderboard::biggestTile.id, highestTile);
}

}  // namespace service

}  // namespace tk
