#pragma once
// What the hub asks of features that arrive later: the minion roster and the
// dungeon upgrades. Each hook stays a quiet no-op until its feature lands, so
// the hub works the same with or without it.
namespace tk::hublinks {

void openMinionPanel();          // MinionsManager.mm->OpenPanel()
int dungeonNotifications();      // dungeonUpgrades.dung->notifications, 0 without it

}  // namespace tk::hublinks
