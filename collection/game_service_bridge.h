#pragma once
// The game's side of the game service: it signs the keeper in when the game
// starts, forwards reports, and opens the service's screens, which the game
// draws itself. Every report is safe at any time, signed in or not, and never
// waits for the store. Kept across scenes.
#include <cstdint>
#include <string_view>

#include "platform/engine.h"
#include "platform/shared_instance.h"

namespace tk {

class GameServiceBridge : public tw::Shared<GameServiceBridge, tw::Sharing::keptFirst> {
 public:
  tw::Template leaderboardScreen;    // carries a LeaderboardScreen
  tw::Template achievementsScreen;  // carries a ServiceAchievementsScreen

  // Signs in under the keeper's name (a new name signs in to a profile of its own).
  static void signIn();
  static void unlockAchievement(std::string_view id);
  static void incrementAchievement(std::string_view id, int stepsToIncrement);
  static void addScoreToLeaderboard(std::string_view leaderboardId, std::int64_t score);

  // Open the service's screens over the current scene; one of each at a time.
  void showLeaderboards();
  void showAchievements();

 protected:
  void onStarted() override;
  void onUpdate() override;
  void onQuitting() override;
};

// Adds the "service" section to the headless dump.
void registerServiceDump(tw::Engine& engine);

}  // namespace tk
