#include "scenes/kept_objects.h"

#include "platform/engine.h"
#include "player/player_state.h"
#include "scenes/audio_players.h"
#include "scenes/combat_look.h"
#include "scenes/minion_scenes.h"

namespace tk {

void addKeptObjects(tw::Engine& engine) {
  addAudioPlayers(engine);
  engine.createObject("PlayerInfo").addComponent<PlayerState>().nearDeathEffect = combatLook::nearDeathEffect();
  registerPlayerDump(engine);
  addMinionRoster(engine);
}

}  // namespace tk
