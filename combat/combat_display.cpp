#include "combat/combat_display.h"

#include "art/sound_names.h"
#include "board/board_controller.h"
#include "combat/combat_labels.h"
#include "combat/effects/floating_numbers.h"
#include "combat/adventurer_controller.h"
#include "player/player_state.h"
#include "player/story_triggers.h"
#include "shell/sound_effects.h"

namespace tk {

void CombatDisplay::onEnabled() {
  health_ = PlayerState::healthChanged.subscribe<&CombatDisplay::updateHealth>(*this);
  mana_ = PlayerState::manaChanged.subscribe<&CombatDisplay::updateMana>(*this);
  xp_ = PlayerState::experienceChanged.subscribe<&CombatDisplay::updateExperienceBar>(*this);
  enemy_ = AdventurerController::adventurerChanged.subscribe<&CombatDisplay::updateAdventurer>(*this);
}

void CombatDisplay::onDisabled() {
  health_.reset();
  mana_.reset();
  xp_.reset();
  enemy_.reset();
}

void CombatDisplay::showHighestTile() {
  if (!highestTileLabel) return;
  if (const auto* playerState = PlayerState::instance()) labels::number(highestTileLabel->text, playerState->player.highestTile);
}

void CombatDisplay::onStarted() {
  auto* playerState = PlayerState::instance();
  if (playerName && playerState) playerName->text = playerState->player.playerName;
  showHighestTile();
  if (playerState) {
    playerState->changeHealth(0, Health::heal);
    playerState->changeMana(0, Mana::add);
    playerState->addExperience(0);
  }
  showHighestTile();
  const bool panelShown = playerState && playerState->triggerState(trigger::moreMana);
  if (!panelShown && spellPanel) spellPanel->setActive(false);
}

void CombatDisplay::updateHealth(int hp, int max, bool heal) {
  if (playerSlider) {
    // The range first: a value set against the old maximum would be clamped to it.
    playerSlider->setMaxValue(static_cast<float>(max));
    playerSlider->setValue(static_cast<float>(hp));
  }
  // The pulse writes the label at once; the plain figures are only for a
  // display that cannot pulse (one on its way out).
  if (!startSequence(pulsePlayerHealth(hp, max)) && playerHPDisplay) labels::health(playerHPDisplay->text, hp, max);
  // A blow the keeper survives is felt: the keeper flinches red and the
  // fight jolts. The fatal one has its own fall below.
  const bool struck = !heal && hp > 0 && shownHealth_ >= 0 && hp < shownHealth_;
  shownHealth_ = hp;
  if (struck) {
    if (playerAnimator) playerAnimator->setTrigger("hurt");
    if (fightAnimator) fightAnimator->play("shake");
  }
  auto* board = BoardController::instance();
  if (hp == 0 && board && !board->runEnded()) {
    if (playerAnimator) playerAnimator->setTrigger("dead");
    playSound(art::sound::sfx::defeat);
    board->endRun(RunEnd::keeperFell);
  }
}

void CombatDisplay::updateMana(int currentAmount, int max, bool /*added*/) {
  if (playerManaDisplay) labels::health(playerManaDisplay->text, currentAmount, max);
  if (playerManaSlider) {
    playerManaSlider->setMaxValue(static_cast<float>(max));
    playerManaSlider->setValue(static_cast<float>(currentAmount));
  }
}

void CombatDisplay::updateExperienceBar(int currentXP, int toNextLevel, bool leveledUp) {
  if (playerXPBar) {
    playerXPBar->setMaxValue(static_cast<float>(toNextLevel));
    playerXPBar->setValue(static_cast<float>(currentXP));
    if (leveledUp) playerXPBar->setMinValue(static_cast<float>(currentXP));
  }
  if (!leveledUp) return;
  if (levelUpMessage) engine().instantiate(levelUpMessage);
  playSound(art::sound::sfx::levelUp);
}

void CombatDisplay::updateAdventurer(const Adventurer& e) {
  showHighestTile();
  if (runGoldLabel)
    if (const auto* board = BoardController::instance()) labels::number(runGoldLabel->text, board->runSnapshot.accumulatedGold);
  if (enemyName) labels::plain(enemyName->text, e.name);
  if (enemySlider) {
    enemySlider->setMaxValue(static_cast<float>(e.maxHP));
    enemySlider->setValue(static_cast<float>(e.hp));
  }
  // The pulse's first step writes the label at once, from the adventurer
  // being fought; the plain figures are for a display with nothing to pulse.
  const bool pulsed = startSequence(pulseAdventurerHealth()) != 0 && AdventurerController::instance();
  if (enemyHPDisplay && !pulsed) labels::enemyHealth(enemyHPDisplay->text, e.hp, e.maxHP);

  if (e.numberOfShields > 0 && shieldIcons.empty() && shield) {
    for (int i = 0; i < e.numberOfShields; ++i)
      shieldIcons.emplace_back(&engine().instantiate(shield, enemyShieldHolder.get()));
  }
  if (e.hp == 0) {
    if (enemyHPDisplay) labels::enemyDefeated(enemyHPDisplay->text, e.hp, e.maxHP);
    for (auto& s : shieldIcons)
      if (s) engine().destroy(*s);
    shieldIcons.clear();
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
    enemyStatusEffect->gameObject().setActive(shown);
  }
}

tw::Sequence CombatDisplay::pulsePlayerHealth(int currentHP, int maxHP) {
  if (playerHPDisplay) labels::playerPulseFirst(playerHPDisplay->text, currentHP, maxHP);
  co_await tw::seconds(pulseSeconds);
  if (playerHPDisplay) labels::playerPulseSecond(playerHPDisplay->text, currentHP, maxHP);
}

tw::Sequence CombatDisplay::pulseAdventurerHealth() {
  const auto show = [this](bool first) {
    if (!enemyHPDisplay || !AdventurerController::instance()) return;
    const Adventurer& e = AdventurerController::instance()->currentAdventurer;
    if (first)
      labels::enemyPulseFirst(enemyHPDisplay->text, e.hp, e.maxHP);
    else
      labels::enemyPulseSecond(enemyHPDisplay->text, e.hp, e.maxHP);
  };
  show(true);
  co_await tw::seconds(pulseSeconds);
  show(false);
}

}  // namespace tk
