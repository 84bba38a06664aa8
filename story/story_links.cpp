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

bool boardPresent() { return BoardController::gm != nullptr; }

void setBoardPaused(bool paused) {
  if (auto* gm = BoardController::gm) gm->boardState = paused ? GameState::Paused : GameState::Playing;
}

bool boardPaused() { return BoardController::gm && BoardController::gm->boardState == GameState::Paused; }

bool triggerSet(int id) { return PlayerState::pi && PlayerState::pi->handleTrigger(id, false, false); }

bool recordTrigger(int id) {
  return PlayerState::pi && validTrigger(id) && PlayerState::pi->player.triggers[static_cast<std::size_t>(id)];
}

void fireTrigger(int id) {
  if (PlayerState::pi) PlayerState::pi->handleTrigger(id, true, false);
}

void setTriggerQuietly(int id) {
  auto* pi = PlayerState::pi;
  if (!pi || !validTrigger(id)) return;
  pi->player.triggers[static_cast<std::size_t>(id)] = true;
  SaveSystem::saveData(pi->player);
}

std::string playerName() { return PlayerState::pi ? PlayerState::pi->player.playerName : Player{}.playerName; }

int playerLevel() { return PlayerState::pi ? PlayerState::pi->player.expLevel : Player{}.expLevel; }

void playSound(int number) {
  if (SoundEffects::sfxCon) SoundEffects::sfxCon->switchTrack(number);
}

}  // namespace tk::story
