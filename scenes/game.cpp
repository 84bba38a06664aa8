/*
 * Gives the engine the game's art, sounds and scenes, and answers questions about the scenes from
 * the same table, so that a scene added there is both registered and listed.
 */
#include "scenes/game.h"

#include "art/register_art.h"
#include "art/register_sounds.h"
#include "platform/engine.h"
#include "scenes/scene_builders.h"

#include <utility>

namespace tk {
namespace {

// Order matters: firstScene returns the first entry's name.
const std::pair<const char*, void (*)(tw::Engine&)> kScenes[] = {
    {"title", buildTitleScene},
    {"warRoom", buildHubScene},
    {"board", buildBoardScene},
};

}  // namespace

void registerGame(tw::Engine& engine) {
  // Registering is cheap: pixels and samples are made on first use.
  art::registerArt(engine.resources());
  art::registerSounds(engine.resources());
  for (const auto& [name, build] : kScenes) engine.registerScene(name, build);
}

std::string firstScene() { return kScenes[0].first; }

std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const auto& scene : kScenes) names.emplace_back(scene.first);
  return names;
}

}  // namespace tk
