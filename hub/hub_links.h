#pragma once
// What the hub asks of a feature that arrives later: the dungeon upgrades.
// The hook stays a quiet no-op until the feature lands, so the hub works the
// same with or without it.
namespace tk::hublinks {

int dungeonNotifications();      // dungeonUpgrades.dung->notifications, 0 without it

}  // namespace tk::hublinks
