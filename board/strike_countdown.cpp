#include "board/strike_countdown.h"

#include "board/board_input.h"
#include "combat/adventurer_controller.h"

namespace tk {

void StrikeCountdown::onCreated() {
  if (countdownBar) countdownBar->setMinValue(0.0f);
}

void StrikeCountdown::onEnabled() {
  enemySubscription_ = AdventurerController::adventurerChanged.subscribe<&StrikeCountdown::updateFromAdventurer>(*this);
  moveSubscription_ = BoardInput::moveCounted.subscribe<&StrikeCountdown::countMove>(*this);
}

void StrikeCountdown::onDisabled() {
  enemySubscription_.reset();
  moveSubscription_.reset();
}

void StrikeCountdown::countMove() {
  if (!countdownBar) return;
  countdownBar->setValue(countdownBar->value() - 1.0f);
  auto* adventurers = AdventurerController::instance();
  if (adventurers) adventurers->currentAdventurer.currentATValue -= 1;
  if (countdownBar->value() == 0.0f && !enemyTurn) {
    enemyTurn = true;
    if (adventurers) adventurers->attackPlayer();
    countdownBar->setValue(countdownBar->maxValue());
    // The attack may have ended the run and with it this adventurer's manager.
    if ((adventurers = AdventurerController::instance())) adventurers->currentAdventurer.currentATValue = adventurers->currentAdventurer.attackTimer;
    enemyTurn = false;
  }
}

void StrikeCountdown::refill() {
  if (countdownBar) countdownBar->setValue(countdownBar->maxValue());
  if (auto* adventurers = AdventurerController::instance())
    adventurers->currentAdventurer.currentATValue = adventurers->currentAdventurer.attackTimer;
}

void StrikeCountdown::updateFromAdventurer(const Adventurer& e) {
  if (!countdownBar) return;
  countdownBar->setMaxValue(static_cast<float>(e.attackTimer));
  countdownBar->setValue(static_cast<float>(e.currentATValue));
  damage = e.damage;
  if (e.hp == e.maxHP) countdownBar->setValue(countdownBar->maxValue());
}

}  // namespace tk
