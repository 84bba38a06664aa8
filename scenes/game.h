#pragma once
// Everything the game brings to an engine: its scenes, art, sounds and the
// sections of the headless runner's dump.
#include <string>
#include <vector>

namespace tw {
class Engine;
}

namespace tk {

void registerGame(tw::Engine& engine);
// The scene a fresh start opens.
std::string firstScene();
// Every scene registerGame brings, in the order a player meets them.
std::vector<std::string> sceneNames();

}  // namespace tk
