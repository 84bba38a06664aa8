#include "shell/game_over_screen.h"

#include <string>

#include "board/board_controller.h"
#include "hub/shared_effects.h"
#include "platform/engine.h"
#include "player/player_state.h"
#include "shell/sound_effects.h"

namespace tk {

namespace {

void playSound(int number) {
  if (auto* sfx = SoundEffects::sfxCon) sfx->switchTrack(number);
}

}  // namespace

void GameOverScreen::onStarted() {
  auto* gm = BoardController::gm;
  if (gm) gm->boardState = GameState::GameOver;
  // The player record is written when the gold is paid, not here.
  if (auto* pi = PlayerState::pi) {
    pi->player.currentHP = pi->player.maxHP + pi->player.bonusHP;
    pi->player.currentMana = 0;
  }
  if (gold) gold->text = std::to_string(gm ? gm->runSnapshot.accumulatedGold : 0);
}

void GameOverScreen::watchVideo() {
  playSound(9);
  if (auto* ci = SharedEffects::ci; ci && ci->coinBurst && displayPanel) ci->celebrate(*displayPanel, false, true);
  // One video per game over.
  if (adButton) adButton->setActive(false);
}

void GameOverScreen::loadPlayfield() {
  // The screen goes only at the end of the frame; a second press must not pay twice.
  if (continued_) return;
  continued_ = true;
  playSound(1);
  auto* gm = BoardController::gm;
  if (gm) {
    if (auto* pi = PlayerState::pi) {
      pi->updateMoney(gm->runSnapshot.accumulatedGold, false, false);
      pi->savePlayer();
    }
    gm->runSnapshot.accumulatedGold = 0;
    gm->boardState = GameState::GameOver;
    gm->saveSnapshot();
    gm->loadPlayfield(hubScene);
  }
  engine().destroy(gameObject());
}

}  // namespace tk
