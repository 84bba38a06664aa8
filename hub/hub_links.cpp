#include "hub/hub_links.h"

// SEAM: each body below is filled in when its feature is merged; until then
// the hub's buttons and badges do nothing rather than fail.
namespace tk::hublinks {

void openAchievements() {}
void closeAchievements() {}
void refreshAchievementBadge() {}
void showLeaderboard() {}
void openMinionPanel() {}
void unlockServiceAchievement(std::string_view) {}

}  // namespace tk::hublinks
