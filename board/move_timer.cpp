/*
 * Takes one off the bar and the enemy's own count for each inputManager::mm, and at 0 runs the
 * enemy's attack and refills both. Enemy updates overwrite the bar in between. Both subscriptions
 * last only while the component is enabled.
 */
#include "board/move_timer.h"

#include "board/input_manager.h"
#include "combat/enemy_manager.h"

namespace tk {

void moveTimer::onCreated() {
  if (timerUI) timerUI->setMinValue(0.0f);
}

void moveTimer::onEnabled() {
  enemySubscription_ = enemyManager::enemyUpdate.subscribe([this](const enemy& e) { UpdateTimer(e); });
  moveSubscription_ = inputManager::mm.subscribe([this] { TimerCountdown(); });
}

void moveTimer::onDisabled() {
  enemySubscription_.reset();
  moveSubscription_.reset();
}

void moveTimer::TimerCountdown() {
  if (!timerUI) return;
  timerUI->setValue(timerUI->value() - 1.0f);
  auto* em = enemyManager::em;
  if (em) em->currentEnemy.currentATValue -= 1;
  // enemyTurn keeps a move counted during the attack from starting a second one.
  if (timerUI->value() == 0.0f && !enemyTurn) {
    enemyTurn = true;
    if (em) em->EnemyAttack();
    timerUI->setValue(timerUI->maxValue());
    // The attack may have ended the run and with it this adventurer's manager.
    if ((em = enemyManager::em)) em->currentEnemy.currentATValue = em->currentEnemy.attackTimer;
    enemyTurn = false;
  }
}

void moveTimer::UpdateTimer(const enemy& e) {
  if (!timerUI) return;
  timerUI->setMaxValue(static_cast<float>(e.attackTimer));
  timerUI->setValue(static_cast<float>(e.currentATValue));
  damage = e.damage;
  // An unhurt enemy shows a full bar: with attackTimer 3 and currentATValue 1 it reads 3.
  if (e.hp == e.maxHP) timerUI->setValue(timerUI->maxValue());
}

}  // namespace tk
