#include "story/story_links.h"

#include <cstddef>

#include "board/game_manager.h"
#include "player/player_info.h"
#include "player/save/save_system.h"
#include "shell/sfx_controller.h"

namespace tk::story {

namespace {

bool validTrigger(int id) { return id >= 0 && static_cast<std::size_t>(id) < Player{}.triggers.size(); }

}  // namespace

bool boardPresent() { return gameManager::gm != nullptr; }

void setBoardPaused(bool paused) {
  if (auto* gm = gameManager::gm) gm->State = paused ? GameState::Paused : GameState::Playing;
}

bool boardPaused() { return gameManager::gm && gameManager::gm->State == GameState::Paused; }

bool triggerSet(int id) { return playerInfo::pi && playerInfo::pi->TriggerHandler(id, false, false); }

bool recordTrigger(int id) {
  return playerInfo::pi && validTrigger(id) && playerInfo::pi->player.triggers[static_cast<std::size_t>(id)];
}

void fireTrigger(int id) {
  if (playerInfo::pi) playerInfo::pi->TriggerHandler(id, true, false);
}

void setTriggerQuietly(int id) {
  auto* pi = playerInfo::pi;
  if (!pi || !validTrigger(id)) return;
  pi->player.triggers[static_cast<std::size_t>(id)] = true;
  SaveSystem::SaveData(pi->player);
}

std::string playerName() { return playerInfo::pi ? playerInfo::pi->player.playerName : Player{}.playerName; }

int playerLevel() { return playerInfo::pi ? playerInfo::pi->player.expLevel : Player{}.expLevel; }

void playSound(int number) {
  if (sfxController::sfxCon) sfxController::sfxCon->SwitchTrack(number);
}

}  // namespace tk::story
