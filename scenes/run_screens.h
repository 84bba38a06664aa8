#pragma once
// The board screen's run pieces: the return button, the board's own video, the
// game-over screen with its gold, video and continue buttons, and the "run"
// section of the headless dump.
namespace tw {
class Engine;
class GameObject;
}  // namespace tw

namespace tk {

class BoardController;

// Call after the fight is on the board screen (it finishes the combat
// display's game-over template).
void addRunScreens(tw::Engine& engine, BoardController& board, tw::GameObject& hud);

}  // namespace tk
