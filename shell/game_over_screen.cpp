#include "shell/game_over_screen.h"

#include <string>

#include "board/board_controller.h"
#include "hub/shared_effects.h"
#include "platform/engine.h"
#include "player/player_state.h"
#include "shell/sound_effects.h"

namespace tk {

namespace {


}  // namespace

void GameOverScreen::onStarted() {
  auto* board = BoardController::require("the game-over screen");
  // The player record is written when the gold is paid, not here.
  if (auto* playerState = PlayerState::instance()) {
    playerState->player.currentHP = playerState->player.maxHP + playerState->player.bonusHP;
    playerState->player.currentMana = 0;
  }
  if (gold) gold->text = std::to_string(board ? board->runSnapshot.accumulatedGold : 0);
}

void GameOverScreen::watchVideo() {
  playSound(9);
  if (auto* effects = SharedEffects::instance(); effects && effects->coinBurst && displayPanel) effects->celebrate(*displayPanel, BurstLook::coins);
  // One video per game over.
  if (adButton) adButton->setActive(false);
}

void GameOverScreen::loadPlayfield() {
  // The screen goes only at the end of the frame; a second press must not pay twice.
  if (continued_) return;
  continued_ = true;
  playSound(1);
  if (auto* board = BoardController::require("the game-over screen")) board->finishRun(hubScene);
  engine().destroy(gameObject());
}

}  // namespace tk
