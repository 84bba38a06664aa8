#include "scenes/kept_objects.h"

#include "platform/engine.h"
#include "player/player_state.h"
#include "scenes/audio_players.h"

namespace tk {

void addKeptObjects(tw::Engine& engine) {
  addAudioPlayers(engine);
  engine.createObject("PlayerInfo").addComponent<PlayerState>();
  registerPlayerDump(engine);
}

}  // namespace tk
