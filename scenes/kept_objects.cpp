#include "scenes/kept_objects.h"

#include "collection/achievement_catalogue.h"
#include "collection/achievement_tracker.h"
#include "collection/game_service_bridge.h"
#include "collection/service_reporter.h"
#include "hub/server_clock.h"
#include "platform/engine.h"
#include "player/player_state.h"
#include "scenes/achievement_look.h"
#include "scenes/audio_players.h"
#include "scenes/combat_look.h"
#include "scenes/service_screens.h"
#include "scenes/minion_scenes.h"

namespace tk {

namespace {

// The tracker reads the player's triggers when it is created, so it comes
// after the player state. A later scene's copy would remove itself at once:
// it is not built again, which also spares reading the catalogue twice.
void addAchievements(tw::Engine& engine) {
  if (AchievementTracker::instance()) return;
  auto& tracker = engine.createObject("Achievements").addComponent<AchievementTracker>();
  tracker.allAchievements = builtInAchievements(engine.resources());
  tracker.panel = achievementPanelTemplate();
  tracker.row = achievementRowTemplate();
  tracker.celebration = achievementCelebrationTemplate();
  registerAchievementDump(engine);
}

void addGameService(tw::Engine& engine) {
  if (GameServiceBridge::instance()) return;
  auto& service = engine.createObject("GameService");
  auto& bridge = service.addComponent<GameServiceBridge>();
  bridge.leaderboardScreen = leaderboardScreenTemplate();
  bridge.achievementsScreen = serviceAchievementsScreenTemplate();
  // Kept with the bridge, so it hears every event in every scene.
  service.addComponent<ServiceReporter>();
  registerServiceDump(engine);
}

}  // namespace

void addKeptObjects(tw::Engine& engine) {
  addAudioPlayers(engine);
  engine.createObject("PlayerInfo").addComponent<PlayerState>().nearDeathEffect = combatLook::nearDeathEffect();
  registerPlayerDump(engine);
  engine.createObject("ServerClock").addComponent<ServerClock>();
  registerServerClockDump(engine);
  addAchievements(engine);
  addGameService(engine);
  addMinionRoster(engine);
}

}  // namespace tk
