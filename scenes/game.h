#pragma once
// Everything the game brings to an engine: its scenes, art, sounds and the
// sections of the headless runner's dump.
#include <string>

namespace tw {
class Engine;
}

namespace tk {

void registerGame(tw::Engine& engine);
// The scene a fresh start opens.
std::string firstScene();

}  // namespace tk
