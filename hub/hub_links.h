#pragma once
// What the hub asks of features that arrive later: the achievements tracker,
// the game service's leaderboard screen and the dungeon upgrades. Each hook
// stays a quiet no-op until its feature lands, so the hub works the same with
// or without it.
namespace tk::hublinks {

void openAchievements();         // achievements.ach->OpenPanel()
void closeAchievements();        // achievements.ach->ClosePanel()
void refreshAchievementBadge();  // achievements.ach->MetaBadgeUpdates()
void showLeaderboard();          // PlayGamesScript.ShowLeaderboardsUI()
int dungeonNotifications();      // dungeonUpgrades.dung->notifications, 0 without it

}  // namespace tk::hublinks
