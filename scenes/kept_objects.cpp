#include "scenes/kept_objects.h"

#include "hub/server_clock.h"
#include "platform/engine.h"
#include "player/player_info.h"
#include "scenes/audio_players.h"

namespace tk {

void addKeptObjects(tw::Engine& engine) {
  addAudioPlayers(engine);
  engine.createObject("PlayerInfo").addComponent<playerInfo>();
  registerPlayerDump(engine);
  engine.createObject("ServerClock").addComponent<ServerClock>();
  registerServerClockDump(engine);
}

}  // namespace tk
