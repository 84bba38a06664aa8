#include "story/story_links.h"

#include <cstddef>

#include "board/board_controller.h"
#include "player/player_state.h"
#include "player/save/save_system.h"
#include "shell/sound_effects.h"

namespace tk::story {

namespace {

bool validTrigger(int id) { return id >= 0 && static_cast<std::size_t>(id) < Player{}.triggers.size(); }

}  // namespace

BoardController::Hold holdBoard(std::string reason) {
  auto* board = BoardController::instance();
  return board ? board->hold(std::move(reason)) : BoardController::Hold();
}

bool triggerSet(int id) { return PlayerState::instance() && PlayerState::instance()->handleTrigger(id, false, false); }

bool recordTrigger(int id) {
  return PlayerState::instance() && validTrigger(id) && PlayerState::instance()->player.triggers[static_cast<std::size_t>(id)];
}

void fireTrigger(int id) {
  if (PlayerState::instance()) PlayerState::instance()->handleTrigger(id, true, false);
}

void setTriggerQuietly(int id) {
  auto* playerState = PlayerState::instance();
  if (!playerState || !validTrigger(id)) return;
  playerState->player.triggers[static_cast<std::size_t>(id)] = true;
  SaveSystem::saveData(playerState->player);
}

std::string playerName() { return PlayerState::instance() ? PlayerState::instance()->player.playerName : Player{}.playerName; }

int playerLevel() { return PlayerState::instance() ? PlayerState::instance()->player.expLevel : Player{}.expLevel; }

void playSound(int number) {
  if (SoundEffects::instance()) SoundEffects::instance()->switchTrack(number);
}

}  // namespace tk::story
