#include "scenes/game.h"

#include "platform/engine.h"
#include "scenes/scene_builders.h"

namespace tk {

void registerGame(tw::Engine& engine) {
  engine.registerScene("title", buildTitleScene);
  engine.registerScene("warRoom", buildHubScene);
  engine.registerScene("board", buildBoardScene);
}

std::string firstScene() { return "title"; }

}  // namespace tk
