/*
 * Loads the spell book, locks the buttons of spells not yet unlocked, and carries out the three
 * casts. Each cast checks what it needs, then spends mana, and only then plays its sound and takes
 * effect, so a refused cast changes nothing. Fireball hands its damage to AdventurerController,
 * heal goes to PlayerState, and freeze holds the strike countdown's bar through a timed sequence.
 */
#include "combat/spell_panel.h"

#include "art/sound_names.h"
#include "board/strike_countdown.h"
#include "combat/effects/arc_travel.h"
#include "combat/adventurer_controller.h"
#include "combat/spell_rules.h"
#include "combat/combat_display.h"
#include "player/player_state.h"
#include "player/story_triggers.h"
#include "player/save/save_system.h"
#include "shell/sound_effects.h"

namespace tk {

namespace {

using art::sound::sfx::error;

// Spends a spell's mana; a cast the keeper cannot afford is heard as refused.
bool paid(PlayerState& playerState, int cost) {
  if (playerState.changeMana(cost, Mana::spend)) return true;
  playSound(error);
  return false;
}

tw::Vec3 labelPosition(const tw::Ref<tw::Label>& label) {
  return label ? label->gameObject().position() : tw::Vec3{};
}

}  // namespace

// A stored book replaces the built-in one; with none stored, the built-in book is written out as
// the first file.
void SpellPanel::onCreated() {
  mt = engine().findObjectOfType<StrikeCountdown>();
  if (auto stored = SaveSystem::loadSpells())
    spellBook = std::move(*stored);
  else
    SaveSystem::saveSpells(spellBook);

  // Relies on the three unlock triggers having consecutive numbers in the order of the book's
  // first entries. The flags are set after the save above, so here they change only the book in
  // memory.
  for (int i = 0; i < 3; ++i)
    if (PlayerState::isTriggerSet(trigger::fireballUnlocked + i) && static_cast<std::size_t>(i) < spellBook.size())
      spellBook[static_cast<std::size_t>(i)].unlocked = true;

  if (!PlayerState::isTriggerSet(trigger::moreMana)) return;
  for (const auto& spell : spellBook) {
    // The id serves as an index into buttons, so negative or too large ids are skipped.
    if (spell.unlocked || spell.id < 0 || static_cast<std::size_t>(spell.id) >= buttons.size()) continue;
    auto& button = buttons[static_cast<std::size_t>(spell.id)];
    if (!button) continue;
    button->interactable = false;
    if (padlock) engine().instantiate(padlock, &button->gameObject());
  }
}

void SpellPanel::castSpell(int type) {
  switch (type) {
    case 0: castFireball(); break;
    // A button press asks for the refusal sound; the default argument of castFreeze is quiet.
    case 1: castFreeze(Refusal::heard); break;
    case 2: castHeal(); break;
    default: break;
  }
}

void SpellPanel::castFireball() {
  auto* playerState = PlayerState::instance();
  auto* adventurers = AdventurerController::instance();
  // Payment is the last test, so no mana is lost when the player or the adventurer controller is
  // missing.
  if (!playerState || !adventurers || !paid(*playerState, spellRules::kFireballCost)) return;
  playSound(art::sound::sfx::fireball);
  const int damage = spellRules::fireballDamage(adventurers->currentAdventurer);
  if (fireball) {
    auto& copy = engine().instantiate(fireball);
    if (auto* arc = copy.getComponent<ArcTravel>()) {
      arc->unit = worldUnit;
      const tw::Vec3 target = CombatDisplay::instance() ? labelPosition(CombatDisplay::instance()->enemyHPDisplay) : tw::Vec3{};
      arc->flyTo(target, gameObject().position() + fireballStartOffset * worldUnit, fireballArc * worldUnit,
                     fireballStepSeconds);
    }
  }
  // The hit starts at once and does not wait for the flying fireball, which is only for show.
  startSequence(adventurers->hurtAdventurer(damage, DamageType::none));
}

void SpellPanel::castFreeze(Refusal refusal) {
  auto* playerState = PlayerState::instance();
  if (!playerState) return;
  // Both branches spend the same mana; only paid plays the error sound.
  if (refusal == Refusal::heard ? !paid(*playerState, spellRules::kFreezeCost)
                                : !playerState->changeMana(spellRules::kFreezeCost, Mana::spend))
    return;
  playSound(art::sound::sfx::freeze);
  // The bar's value at the moment of casting is the one held for the whole freeze.
  const float v = mt && mt->countdownBar ? mt->countdownBar->value() : 0.0f;
  startSequence(freezeHold(v));
}

tw::Sequence SpellPanel::freezeHold(float value) {
  int counter = spellRules::kFreezeTicks;
  tw::Ref<tw::GameObject> effect;
  if (freezeEffect) effect = &engine().instantiate(freezeEffect);
  while (counter > 0) {
    --counter;
    co_await tw::seconds(spellRules::kFreezeTickSeconds);
    if (mt && mt->countdownBar) mt->countdownBar->setValue(value);
  }
  if (effect) {
    if (auto* a = effect->getComponent<tw::Animator>()) a->play("freezeFade");
  }
  co_await tw::seconds(spellRules::kFreezeFadeSeconds);
  if (effect) engine().destroy(*effect);
}

void SpellPanel::castHeal() {
  auto* playerState = PlayerState::instance();
  if (!playerState) return;
  // The amount comes from the base maximum, 25 for a maxHP of 100, while the test for full health
  // includes bonuses.
  const int amount = spellRules::healAmount(playerState->player.maxHP);
  // At or above the maximum (bonus health taken away) a heal would spend mana
  // for nothing, or even cap the health down.
  if (playerState->player.currentHP >= playerState->effectiveMaxHP()) {
    playSound(error);
    return;
  }
  if (!paid(*playerState, spellRules::kHealCost)) return;
  playSound(art::sound::sfx::heal);
  if (healEffect) {
    const tw::Vec3 at = CombatDisplay::instance() ? labelPosition(CombatDisplay::instance()->playerHPDisplay) : tw::Vec3{};
    engine().instantiate(healEffect, at);
  }
  playerState->changeHealth(amount, Health::heal);
}

}  // namespace tk
