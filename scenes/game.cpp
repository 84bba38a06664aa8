#include "scenes/game.h"

#include "art/register_art.h"
#include "platform/engine.h"
#include "scenes/scene_builders.h"

namespace tk {

void registerGame(tw::Engine& engine) {
  art::registerArt(engine.resources());
  engine.registerScene("board", buildBoardScene);
}

std::string firstScene() { return "board"; }

}  // namespace tk
