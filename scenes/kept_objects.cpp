#include "scenes/kept_objects.h"

#include "platform/engine.h"

namespace tk {

void addKeptObjects(tw::Engine& engine) {
  // SEAM: the player state and the music and sound players are added here as
  // soon as they are merged.
  (void)engine;
}

}  // namespace tk
