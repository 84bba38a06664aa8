/*
 * Passes the game's reports and screen requests on to the game service. The static calls need no
 * bridge object: they look up the running engine's service and do nothing when there is no engine.
 * Opening a screen does need the object, since it holds the templates. The bridge's life sets the
 * order: sign-in at the start, warnings on each update, a flush at quitting. The dump section
 * reads the same service and looks for open screens.
 */
#include "collection/game_service_bridge.h"

#include <nlohmann/json.hpp>

#include "collection/leaderboard_screen.h"
#include "collection/service_achievements_screen.h"
#include "collection/service_ids.h"
#include "platform/game_service/game_service.h"
#include "platform/headless/dump_sections.h"
#include "player/player_state.h"
#include "shell/sound_effects.h"

namespace tk {

namespace {

constexpr int openSound = 9;

// The running game's service, or nothing outside a running game.
tw::GameService* runningService() { return tw::Engine::exists() ? &tw::GameService::of(tw::Engine::current()) : nullptr; }

}  // namespace

void GameServiceBridge::signIn() {
  // The name comes from the player's state, so without a PlayerState no sign-in is tried;
  // onStarted() needs it to exist already.
  const PlayerState* player = PlayerState::instance();
  if (auto* s = runningService(); s && player) s->signIn(player->player.playerName);
}

void GameServiceBridge::unlockAchievement(std::string_view id) {
  if (auto* s = runningService()) s->unlockAchievement(id);
}

void GameServiceBridge::incrementAchievement(std::string_view id, int stepsToIncrement) {
  if (auto* s = runningService()) s->incrementAchievement(id, stepsToIncrement);
}

void GameServiceBridge::addScoreToLeaderboard(std::string_view leaderboardId, std::int64_t score) {
  if (auto* s = runningService()) s->submitScore(leaderboardId, score);
}

void GameServiceBridge::showLeaderboards() {
  // Both checks come before the sound, so a press with the screen already open, or with no
  // template set, stays silent and adds no second copy.
  if (!leaderboardScreen || engine().findObjectOfType<LeaderboardScreen>()) return;
  playSound(openSound);
  engine().instantiate(leaderboardScreen);
}

void GameServiceBridge::showAchievements() {
  if (!achievementsScreen || engine().findObjectOfType<ServiceAchievementsScreen>()) return;
  playSound(openSound);
  engine().instantiate(achievementsScreen);
}

void GameServiceBridge::onStarted() { signIn(); }

void GameServiceBridge::onUpdate() { tw::GameService::of(engine()).deliverWarnings(); }

// Everything reported is stored before the game goes.
void GameServiceBridge::onQuitting() { tw::GameService::of(engine()).flush(); }

void registerServiceDump(tw::Engine& engine) {
  engine.extension<tw::DumpSections>().add("service", [](tw::Engine& e, nlohmann::json& out) {
    const tw::GameService& s = tw::GameService::of(e);
    nlohmann::json best = nlohmann::json::object();
    for (const service::LeaderboardInfo* board : service::kLeaderboards) {
      const auto score = s.bestScore(board->id);
      // A board without a score is written as null, so its ID still appears in the dump.
      best[std::string(board->id)] = score ? nlohmann::json(*score) : nlohmann::json(nullptr);
    }
    // Which of the service's screens are open: the leaderboard by the board it shows.
    nlohmann::json leaderboard = nullptr;
    // show() refuses numbers past the table's end, so shownBoard() can index it unchecked.
    if (const auto* shown = e.findObjectOfType<LeaderboardScreen>())
      leaderboard = std::string(service::kLeaderboards[shown->shownBoard()]->id);
    out["service"] = {{"signedIn", s.signedIn()},
                      {"player", s.playerName()},
                      {"unlocked", s.unlockedAchievements()},
                      {"best", best},
                      {"leaderboardScreen", leaderboard},
                      {"achievementsScreen", e.findObjectOfType<ServiceAchievementsScreen>() != nullptr}};
  });
}

}  // namespace tk
