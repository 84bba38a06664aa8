/*
 * Puts the fight on screen: the player's health, mana and experience, the enemy's health, shields
 * and status icon, and the game over canvas. Events drive it: onEnabled subscribes the Update
 * handlers, the handlers write the widgets, and onDisabled drops the subscriptions again. One
 * instance holds the uiman pointer, and onStarted does its setup for that instance alone. A health
 * report also starts a text pulse that finishes after its handler has returned. Labels and sliders
 * are optional and tested before use.
 */
#include "combat/ui_manager.h"

#include "board/game_manager.h"
#include "combat/combat_labels.h"
#include "combat/effects/floating_numbers.h"
#include "combat/enemy_manager.h"
#include "player/lent_effects.h"
#include "player/player_info.h"

namespace tk {

void uiManager::onCreated() {
  if (uiman && uiman != this) {
    engine().destroy(gameObject());
    return;
  }
  uiman = this;
}

void uiManager::onDestroyed() {
  // A duplicate destroyed by onCreated also ends up here, and must not clear the pointer to the
  // instance that stays.
  if (uiman == this) uiman = nullptr;
}

void uiManager::onEnabled() {
  health_ = playerInfo::ValueChanged.subscribe([this](int hp, int max, bool heal) { UpdatePlayer(hp, max, heal); });
  mana_ = playerInfo::manaValueChanged.subscribe([this](int a, int max, bool added) { UpdateMana(a, max, added); });
  xp_ = playerInfo::XPValueChanged.subscribe([this](int xp, int next, bool up) { UpdateXPBar(xp, next, up); });
  enemy_ = enemyManager::enemyUpdate.subscribe([this](const enemy& e) { UpdateEnemy(e); });
  // The player state shows its heals and losses on our floating numbers.
  auto& lent = playerEffects(engine());
  // The loan pairs with the withdraw in onDisabled.
  lent.floatingText.lend(gameObject(), floatingText);
  lent.showFloatingText = [](tw::GameObject& copy, int value, bool add) {
    auto* n = copy.getComponent<FloatingNumbers>();
    if (!n) n = copy.getComponentInChildren<FloatingNumbers>(true);
    if (n) n->FloatingText(value, add);
  };
}

void uiManager::onDisabled() {
  health_.reset();
  mana_.reset();
  xp_.reset();
  enemy_.reset();
  playerEffects(engine()).floatingText.withdraw();
}

void uiManager::showHighestTile() {
  if (highScore && playerInfo::pi) highScore->text = std::to_string(playerInfo::pi->player.highestTile);
}

void uiManager::onStarted() {
  if (uiman != this) return;
  auto* pi = playerInfo::pi;
  if (playerName && pi) playerName->text = pi->player.playerName;
  showHighestTile();
  if (pi) {
    // The amounts are zero, so these calls ask for no gain or loss. onStarted writes no slider
    // itself; the Update handlers do that.
    pi->PlayerHealthChange(0, true);
    pi->ManaUpdater(0, true);
    pi->XpAdded(0);
  }
  showHighestTile();
  // Without a player record this is false, so the spell panel is hidden.
  const bool panelShown = pi && pi->TriggerHandler(8, false, false);
  if (!panelShown && spellPanel) spellPanel->setActive(false);
}

void uiManager::UpdatePlayer(int hp, int max, bool /*heal*/) {
  if (playerSlider) {
    // The range first: a value set against the old maximum would be clamped to it.
    playerSlider->setMaxValue(static_cast<float>(max));
    playerSlider->setValue(static_cast<float>(hp));
  }
  if (playerHPDisplay) playerHPDisplay->text = labels::health(hp, max);
  startSequence(PlayerTextScaler(hp, max));
  auto* gm = gameManager::gm;
  // The state is set to GameOver inside this branch, so further reports of zero health neither
  // repeat the death animation nor add a second canvas.
  if (hp == 0 && gm && gm->State != GameState::GameOver) {
    if (playerAnimator) playerAnimator->setTrigger("dead");
    gm->State = GameState::GameOver;
    if (gameOverCanvas) engine().instantiate(gameOverCanvas);
  }
}

void uiManager::UpdateMana(int currentAmount, int max, bool /*added*/) {
  if (playerManaDisplay) playerManaDisplay->text = labels::health(currentAmount, max);
  if (playerManaSlider) {
    playerManaSlider->setMaxValue(static_cast<float>(max));
    playerManaSlider->setValue(static_cast<float>(currentAmount));
  }
}

void uiManager::UpdateXPBar(int currentXP, int toNextLevel, bool leveledUp) {
  if (playerXPBar) {
    playerXPBar->setMaxValue(static_cast<float>(toNextLevel));
    playerXPBar->setValue(static_cast<float>(currentXP));
    // After a level-up the bar starts from the present experience: with 120 now and 300 for the
    // next level it runs from 120 to 300 and looks empty. Later reports leave this lower end
    // alone.
    if (leveledUp) playerXPBar->setMinValue(static_cast<float>(currentXP));
  }
  if (leveledUp && LevelUpMessage) engine().instantiate(LevelUpMessage);
}

void uiManager::UpdateEnemy(const enemy& e) {
  showHighestTile();
  if (goldAmnt && gameManager::gm) goldAmnt->text = std::to_string(gameManager::gm->currentState.accumulatedGold);
  if (enemyName) enemyName->text = e.name;
  if (enemySlider) {
    enemySlider->setMaxValue(static_cast<float>(e.maxHP));
    enemySlider->setValue(static_cast<float>(e.hp));
  }
  if (enemyHPDisplay) enemyHPDisplay->text = labels::enemyHealth(e.hp, e.maxHP);
  startSequence(EnemyTextScale());

  // Shields are built only while the list is empty. An enemy with three gets three on its first
  // report, and later reports add none.
  if (e.numberOfShields > 0 && eShields.empty() && shield) {
    for (int i = 0; i < e.numberOfShields; ++i)
      eShields.emplace_back(&engine().instantiate(shield, enemyShieldHolder.get()));
  }
  if (e.hp == 0) {
    if (enemyHPDisplay) enemyHPDisplay->text = labels::enemyDefeated(e.hp, e.maxHP);
    for (auto& s : eShields)
      if (s) engine().destroy(*s);
    // An empty list lets the next shielded enemy build its own set.
    eShields.clear();
  }

  if (enemyStatusEffect) {
    // A status no member names (kept from an edited file) has no icon either.
    bool shown = true;
    switch (e.damageStatus) {
      case DamageType::fire: enemyStatusEffect->sprite = statusEffects[0]; break;
      case DamageType::poison: enemyStatusEffect->sprite = statusEffects[1]; break;
      case DamageType::freeze: enemyStatusEffect->sprite = statusEffects[2]; break;
      default: shown = false; break;
    }
    // An unmatched status hides the icon but keeps its old sprite; the next fire, poison or freeze
    // replaces it and shows the object again.
    enemyStatusEffect->gameObject().setActive(shown);
  }
}

// The numbers are taken by value because the sequence still needs them after the pause, when the
// handler's arguments are gone.
tw::Sequence uiManager::PlayerTextScaler(int currentHP, int maxHP) {
  if (playerHPDisplay) playerHPDisplay->text = labels::playerPulseFirst(currentHP, maxHP);
  co_await tw::seconds(pulseSeconds);
  if (playerHPDisplay) playerHPDisplay->text = labels::playerPulseSecond(currentHP, maxHP);
}

tw::Sequence uiManager::EnemyTextScale() {
  // Reads the current enemy at each call instead of keeping the handler's reference, so the second
  // text shows the health as it stands after the pause. The pointers are tested each time, since
  // they may have changed meanwhile.
  const auto show = [this](bool first) {
    if (!enemyHPDisplay || !enemyManager::em) return;
    const enemy& e = enemyManager::em->currentEnemy;
    enemyHPDisplay->text = first ? labels::enemyPulseFirst(e.hp, e.maxHP) : labels::enemyPulseSecond(e.hp, e.maxHP);
  };
  show(true);
  co_await tw::seconds(pulseSeconds);
  show(false);
}

}  // namespace tk
