#pragma once
// Where the story pieces reach into the board, the player record and the sound
// effects. Every call does nothing (or answers the harmless default) when that
// part is not in the current scene, so a dialog or tutorial works on any screen.
#include <string>

#include "board/board_controller.h"

namespace tk::story {

// Holds the board still until the returned hold is let go; an empty hold
// without a board.
[[nodiscard]] BoardController::Hold holdBoard(std::string reason);

// A story trigger's state as the player record knows it; false without a player.
bool triggerSet(int id);
// A trigger read straight off the record, without the trigger's log line.
bool recordTrigger(int id);
// Fires a trigger: sets it, applies its effect, saves the player.
void fireTrigger(int id);
// Sets a trigger on the record without its effect, then writes the player file.
void setTriggerQuietly(int id);

// Fills the adventurer's move countdown in `engine`'s scene, as a new
// adventurer's is; nothing without one.
void refillStrikeCountdown(tw::Engine& engine);

std::string playerName();
int playerLevel();


}  // namespace tk::story
