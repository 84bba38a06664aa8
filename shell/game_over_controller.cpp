#include "shell/game_over_controller.h"

#include <string>

#include "board/game_manager.h"
#include "hub/common_items.h"
#include "platform/engine.h"
#include "player/player_info.h"
#include "shell/sfx_controller.h"

namespace tk {

namespace {

void playSound(int number) {
  if (auto* sfx = sfxController::sfxCon) sfx->SwitchTrack(number);
}

}  // namespace

void gameOverController::onStarted() {
  auto* gm = gameManager::gm;
  if (gm) gm->State = GameState::GameOver;
  // The player record is written when the gold is paid, not here.
  if (auto* pi = playerInfo::pi) {
    pi->player.currentHP = pi->player.maxHP + pi->player.bonusHP;
    pi->player.currentMana = 0;
  }
  if (gold) gold->text = std::to_string(gm ? gm->currentState.accumulatedGold : 0);
}

void gameOverController::AdButton() {
  playSound(9);
  if (auto* ci = CommonItems::ci; ci && ci->coinBurst && displayPanel) ci->CelebrationReward(*displayPanel, false, true);
  // One video per game over.
  if (adButton) adButton->setActive(false);
}

void gameOverController::LoadPlayfield() {
  // The screen goes only at the end of the frame; a second press must not pay twice.
  if (continued_) return;
  continued_ = true;
  playSound(1);
  auto* gm = gameManager::gm;
  if (gm) {
    if (auto* pi = playerInfo::pi) {
      pi->UpdateMoney(gm->currentState.accumulatedGold, false, false);
      pi->SavePlayer();
    }
    gm->currentState.accumulatedGold = 0;
    gm->State = GameState::GameOver;
    gm->SaveCurrentTileSetup();
    gm->LoadPlayfield(hubScene);
  }
  engine().destroy(gameObject());
}

}  // namespace tk
