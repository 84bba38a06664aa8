#include "scenes/game.h"

#include "art/register_art.h"
#include "art/register_sounds.h"
#include "platform/engine.h"
#include "scenes/scene_builders.h"

namespace tk {

void registerGame(tw::Engine& engine) {
  // Registering is cheap: pixels and samples are made on first use.
  art::registerArt(engine.resources());
  art::registerSounds(engine.resources());
  engine.registerScene("title", buildTitleScene);
  engine.registerScene("warRoom", buildHubScene);
  engine.registerScene("board", buildBoardScene);
}

std::string firstScene() { return "title"; }

}  // namespace tk
