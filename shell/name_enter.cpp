/*
 * Puts the typed name into the player's record and on the hub's label, saves the record, then
 * removes its own object.
 */
#include "shell/name_enter.h"

#include "hub/meta_manager.h"
#include "platform/engine.h"
#include "player/player_info.h"

namespace tk {

void nameEnter::buttonOnClick() {
  // Once removal is pending further presses do nothing, so a name is confirmed a single time.
  if (!nameInput || nameInput->text.empty() || gameObject().pendingDestroy()) return;
  const std::string name = nameInput->text;
  if (playerInfo* info = playerInfo::pi) {
    info->player.playerName = name;
    info->player.triggers[1] = true;  // a name has been chosen: the hub stops asking
  }
  if (auto* hub = engine().findObjectOfType<metaManager>())
    if (hub->playerName) hub->playerName->text = name;
  if (playerInfo* info = playerInfo::pi) info->SavePlayer();
  engine().destroy(gameObject());
}

}  // namespace tk
