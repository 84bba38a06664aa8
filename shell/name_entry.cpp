#include "shell/name_entry.h"

#include "collection/game_service_bridge.h"
#include "hub/hub_screen.h"
#include "platform/engine.h"
#include "player/player_state.h"
#include "player/story_triggers.h"

namespace tk {

void NameEntry::confirm() {
  if (!nameInput || nameInput->text.empty() || gameObject().pendingDestroy()) return;
  const std::string name = nameInput->text;
  if (PlayerState* info = PlayerState::instance()) {
    info->player.playerName = name;
    info->player.triggers[trigger::nameChosen] = true;  // a name has been chosen: the hub stops asking
  }
  if (auto* hub = engine().findObjectOfType<HubScreen>())
    if (hub->playerName) hub->playerName->text = name;
  if (PlayerState* info = PlayerState::instance()) info->savePlayer();
  // The keeper's scores and trophies go under the name from now on.
  GameServiceBridge::signIn();
  engine().destroy(gameObject());
}

}  // namespace tk
