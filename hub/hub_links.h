#pragma once
// What the hub asks of features that arrive later: the achievements tracker,
// the game service (its leaderboard screen and its achievements) and the
// minion roster. Each hook stays a quiet no-op until its feature lands, so the
// hub works the same with or without it.
#include <string_view>

namespace tk::hublinks {

void openAchievements();         // achievements.ach->OpenPanel()
void closeAchievements();        // achievements.ach->ClosePanel()
void refreshAchievementBadge();  // achievements.ach->MetaBadgeUpdates()
void showLeaderboard();          // PlayGamesScript.ShowLeaderboardsUI()
void openMinionPanel();          // MinionsManager.mm->OpenPanel()
// The game service's achievement `id` is unlocked (every call may repeat one).
void unlockServiceAchievement(std::string_view id);

}  // namespace tk::hublinks
