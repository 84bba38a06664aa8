#include "combat/combat_display.h"

#include "art/sound_names.h"
#include "board/board_controller.h"
#include "combat/bar_figures.h"
#include "combat/combat_labels.h"
#include "combat/effects/floating_numbers.h"
#include "combat/adventurer_controller.h"
#include "player/player_state.h"
#include "player/story_triggers.h"
#include "shell/sound_effects.h"

namespace tk {

namespace {

// Asked at every blow the keeper survives: names kept, so a request records a pointer.
const tw::AnimatorName kKeeperFlinches{"hurt"};
const tw::AnimatorName kFightJolts{"shake"};

// The same tolerance as a timed wait's, so a pulse ends on the frame a wait
// of its length would.
constexpr double kDueTolerance = 1e-6;

}  // namespace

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
  // A pulse goes with its display switched off, as the display's sequences do.
  playerPulses_.clear();
  adventurerPulses_.clear();
}

void CombatDisplay::showHighestTile() {
  if (!highestTileLabel) return;
  if (const auto* playerState = PlayerState::instance()) showCount(*highestTileLabel, highestTileShown_, playerState->player.highestTile);
}

void CombatDisplay::showCount(tw::Label& label, ShownCount& shown, int count) {
  if (shown.label == &label && shown.count == count) return;
  labels::number(label.text, count);
  shown = {&label, count};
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
  if (auto* slider = playerSlider.get()) {
    // The range first: a value set against the old maximum would be clamped to it.
    setBarMax(*slider, static_cast<float>(max));
    setBarValue(*slider, static_cast<float>(hp));
  }
  // The pulse writes the label at once; the plain figures are only for a
  // display that cannot pulse (one on its way out or switched off).
  if (isActiveAndEnabled())
    pulsePlayerHealth(hp, max);
  else if (playerHPDisplay)
    labels::health(playerHPDisplay->text, hp, max);
  // A blow the keeper survives is felt: the keeper flinches red and the
  // fight jolts. The fatal one has its own fall below.
  const bool struck = !heal && hp > 0 && shownHealth_ >= 0 && hp < shownHealth_;
  shownHealth_ = hp;
  if (struck) {
    if (playerAnimator) playerAnimator->setTrigger(kKeeperFlinches);
    if (fightAnimator) fightAnimator->play(kFightJolts);
  }
  auto* board = BoardController::instance();
  if (hp == 0 && board && !board->runEnded()) {
    if (playerAnimator) playerAnimator->setTrigger("dead");
    playSound(art::sound::sfx::defeat);
    board->endRun(RunEnd::keeperFell);
  }
}

void CombatDisplay::updateMana(int currentAmount, int max, bool /*added*/) {
  // Every strike adds mana, which is mostly full by then: the label is
  // written only when its figures (or the label itself) are others.
  if (auto* label = playerManaDisplay.get();
      label && (manaShown_.label != label || manaShown_.amount != currentAmount || manaShown_.max != max)) {
    labels::health(label->text, currentAmount, max);
    manaShown_ = {label, currentAmount, max};
  }
  if (auto* slider = playerManaSlider.get()) {
    setBarMax(*slider, static_cast<float>(max));
    setBarValue(*slider, static_cast<float>(currentAmount));
  }
}

void CombatDisplay::updateExperienceBar(int currentXP, int toNextLevel, bool leveledUp) {
  if (auto* bar = playerXPBar.get()) {
    setBarMax(*bar, static_cast<float>(toNextLevel));
    setBarValue(*bar, static_cast<float>(currentXP));
    if (leveledUp) bar->setMinValue(static_cast<float>(currentXP));
  }
  if (!leveledUp) return;
  if (levelUpMessage) engine().instantiate(levelUpMessage);
  playSound(art::sound::sfx::levelUp);
}

void CombatDisplay::updateAdventurer(const Adventurer& e) {
  // Every hit is heard here: each part is looked up once.
  showHighestTile();
  if (auto* gold = runGoldLabel.get())
    if (const auto* board = BoardController::instance()) showCount(*gold, runGoldShown_, board->runSnapshot.accumulatedGold);
  if (auto* name = enemyName.get()) labels::plain(name->text, e.name);
  if (auto* slider = enemySlider.get()) {
    setBarMax(*slider, static_cast<float>(e.maxHP));
    setBarValue(*slider, static_cast<float>(e.hp));
  }
  // The pulse's first beat writes the label at once, from the adventurer
  // being fought; the plain figures are for a display with nothing to pulse.
  const bool pulsing = isActiveAndEnabled();
  tw::Label* const health = enemyHPDisplay.get();
  const AdventurerController* const fought = pulsing ? AdventurerController::instance() : nullptr;
  if (pulsing) pulseAdventurerHealth(health, fought);
  if (health && !fought) labels::enemyHealth(health->text, e.hp, e.maxHP);

  if (e.numberOfShields > 0 && shieldIcons.empty() && shield) {
    for (int i = 0; i < e.numberOfShields; ++i)
      shieldIcons.emplace_back(&engine().instantiate(shield, enemyShieldHolder.get()));
  }
  if (e.hp == 0) {
    if (health) labels::enemyDefeated(health->text, e.hp, e.maxHP);
    for (auto& s : shieldIcons)
      if (s) engine().destroy(*s);
    shieldIcons.clear();
  }

  if (auto* status = enemyStatusEffect.get()) {
    // A status no member names (kept from an edited file) has no icon either.
    bool shown = true;
    switch (e.damageStatus) {
      case DamageType::fire: status->sprite = statusEffects[0]; break;
      case DamageType::poison: status->sprite = statusEffects[1]; break;
      case DamageType::freeze: status->sprite = statusEffects[2]; break;
      default: shown = false; break;
    }
    status->gameObject().setActive(shown);
  }
}

const CombatDisplay::PulseEnd* CombatDisplay::PulseEnds::due(std::uint64_t frame, double time) const {
  if (empty()) return nullptr;
  const PulseEnd& first = waiting[next];
  return frame > first.frame && time + kDueTolerance >= first.at ? &first : nullptr;
}

void CombatDisplay::PulseEnds::pop() {
  ++next;
  if (empty()) {
    clear();
  } else if (next >= 32 && next * 2 >= waiting.size()) {
    // Blows that come faster than pulses end never empty the list: the ended
    // ones are given up in one move once they are half of it.
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(next));
    next = 0;
  }
}

void CombatDisplay::PulseEnds::clear() {
  waiting.clear();  // keeps its room
  next = 0;
}

void CombatDisplay::beginPulse(PulseEnds& ends, int hp, int max) {
  const auto& clock = engine().clock();
  ends.waiting.push_back({clock.frameCount(), clock.timeExact() + static_cast<double>(pulseSeconds), hp, max});
  wantUpdates(tw::Updates::wanted);
}

void CombatDisplay::onUpdate() {
  const auto& clock = engine().clock();
  const std::uint64_t frame = clock.frameCount();
  const double time = clock.timeExact();
  // Blows of one move end their pulses on the same frame, and each end writes
  // over the one before it with nothing in between: only the last is written.
  PulseEnd playerEnd;
  bool playerEnded = false;
  for (const PulseEnd* end; (end = playerPulses_.due(frame, time)); playerPulses_.pop()) {
    playerEnd = *end;
    playerEnded = true;
  }
  if (playerEnded && playerHPDisplay) labels::playerPulseSecond(playerHPDisplay->text, playerEnd.hp, playerEnd.max);
  bool adventurerEnded = false;
  for (; adventurerPulses_.due(frame, time); adventurerPulses_.pop()) adventurerEnded = true;
  if (adventurerEnded) showFoughtHealth(labels::enemyPulseSecond);
  if (playerPulses_.empty() && adventurerPulses_.empty()) wantUpdates(tw::Updates::unwanted);
}

void CombatDisplay::pulsePlayerHealth(int currentHP, int maxHP) {
  if (playerHPDisplay) labels::playerPulseFirst(playerHPDisplay->text, currentHP, maxHP);
  beginPulse(playerPulses_, currentHP, maxHP);
}

void CombatDisplay::pulseAdventurerHealth(tw::Label* health, const AdventurerController* fought) {
  if (health && fought) labels::enemyPulseFirst(health->text, fought->currentAdventurer.hp, fought->currentAdventurer.maxHP);
  beginPulse(adventurerPulses_, 0, 0);
}

void CombatDisplay::showFoughtHealth(void (*write)(std::string& text, int hp, int maxHP)) {
  if (!enemyHPDisplay) return;
  if (const auto* adventurers = AdventurerController::instance())
    write(enemyHPDisplay->text, adventurers->currentAdventurer.hp, adventurers->currentAdventurer.maxHP);
}

}  // namespace tk
