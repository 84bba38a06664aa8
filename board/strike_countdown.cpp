#include "board/strike_countdown.h"

#include "board/board_input.h"
#include "combat/bar_figures.h"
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
  // Looked up once for the count itself, which every move makes.
  tw::Bar* const bar = countdownBar.get();
  if (!bar) return;
  bar->setValue(bar->value() - 1.0f);
  auto* adventurers = AdventurerController::instance();
  if (adventurers) adventurers->currentAdventurer.currentATValue -= 1;
  if (bar->value() == 0.0f && !enemyTurn) {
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
  // Every hit is heard here, and a hit leaves the countdown as it was: the
  // bar is looked up once.
  tw::Bar* const bar = countdownBar.get();
  if (!bar) return;
  setBarMax(*bar, static_cast<float>(e.attackTimer));
  setBarValue(*bar, static_cast<float>(e.currentATValue));
  damage = e.damage;
  if (e.hp == e.maxHP) setBarValue(*bar, bar->maxValue());
}

}  // namespace tk
