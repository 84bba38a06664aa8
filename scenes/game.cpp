#include "scenes/game.h"

#include "art/register_art.h"
#include "art/register_sounds.h"
#include "platform/engine.h"
#include "scenes/scene_builders.h"

namespace tk {

void registerGame(tw::Engine& engine) {
  // Cheap: pictures and clips are only made when first drawn or played.
  art::registerArt(engine.resources());
  art::registerSounds(engine.resources());
  engine.registerScene("board", buildBoardScene);
}

std::string firstScene() { return "board"; }

}  // namespace tk
