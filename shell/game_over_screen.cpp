#include "shell/game_over_screen.h"

#include <string>

#include "board/board_controller.h"
#include "hub/shared_effects.h"
#include "platform/engine.h"
#include "player/player_state.h"
#include "shell/sound_effects.h"

namespace tk {

void GameOverScreen::onStarted() {
  auto* board = BoardController::require("the game-over screen");
  // The player record is written when the gold is paid, not here.
  if (auto* playerState = PlayerState::instance()) {
    playerState->player.currentHP = playerState->player.maxHP + playerState->player.bonusHP;
    playerState->player.currentMana = 0;
  }
  const int won = board ? board->runSnapshot.accumulatedGold : 0;
  if (gold) gold->text = std::to_string(won);
  // Doubling nothing is no offer.
  if (won <= 0) hideVideo();

  const bool fell = !board || board->howRunEnded() == RunEnd::keeperFell;
  if (headline) headline->text = fell ? fallenHeadline : gaveUpHeadline;
  if (!fell) {
    if (entrance) entrance->play("open");
    return;
  }
  // Nothing on the screen can be pressed before it is seen.
  std::vector<tw::Ref<tw::Button>> buttons;
  for (auto* b : gameObject().getComponentsInChildren<tw::Button>())
    if (b->interactable) {
      b->interactable = false;
      buttons.emplace_back(b);
    }
  if (entrance) entrance->play("afterFall");
  startSequence(revealAfterTheFall(std::move(buttons)));
}

tw::Sequence GameOverScreen::revealAfterTheFall(std::vector<tw::Ref<tw::Button>> buttons) {
  co_await tw::seconds(fallSeconds);
  for (auto& b : buttons)
    if (b) b->interactable = true;
}

void GameOverScreen::hideVideo() {
  if (adButton) adButton->setActive(false);
  // With the video gone, the way out moves up into the gap it leaves.
  if (continueButton) continueButton->transform.localPosition.y = continueAloneY;
}

void GameOverScreen::watchVideo() {
  playSound(9);
  if (auto* effects = SharedEffects::instance(); effects && effects->coinBurst && displayPanel) effects->celebrate(*displayPanel, BurstLook::coins);
  // One video per game over.
  hideVideo();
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
