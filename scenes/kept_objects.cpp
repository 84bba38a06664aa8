#include "scenes/kept_objects.h"

#include "platform/engine.h"
#include "scenes/audio_players.h"

namespace tk {

void addKeptObjects(tw::Engine& engine) {
  addAudioPlayers(engine);
  // SEAM: the player state joins here once it is merged.
}

}  // namespace tk
