/*
 * Loads the spell book, marks unlocked spells and disables the buttons of the rest, then casts
 * fireball, freeze and heal on request. Mana is taken through ManaUpdater, and a cast that returns
 * false there ends without any effect. Damage goes to enemyManager as a sequence, healing goes to
 * playerInfo, and freeze keeps resetting the move timer's bar.
 */
#include "combat/spells.h"

#include "board/move_timer.h"
#include "combat/effects/arc_travel.h"
#include "combat/enemy_manager.h"
#include "combat/spell_rules.h"
#include "combat/ui_manager.h"
#include "player/player_info.h"
#include "player/save/save_system.h"

namespace tk {

namespace {

// With no player yet the triggers read as unset, so nothing is unlocked and no button is locked.
bool triggerSet(int id) { return playerInfo::pi && playerInfo::pi->TriggerHandler(id, false, false); }

// An empty label gives the origin, so effects still have a place to appear.
tw::Vec3 labelPosition(const tw::Ref<tw::Label>& label) {
  return label ? label->gameObject().position() : tw::Vec3{};
}

}  // namespace

void spells::onCreated() {
  mt = engine().findObjectOfType<moveTimer>();
  if (auto stored = SaveSystem::LoadSpells())
    spellBook = std::move(*stored);
  else
    SaveSystem::SaveSpells(spellBook);

  // Triggers 12, 13 and 14 unlock the book's entries 0, 1 and 2; a shorter book is left as it is.
  for (int i = 0; i < 3; ++i)
    if (triggerSet(12 + i) && static_cast<std::size_t>(i) < spellBook.size())
      spellBook[static_cast<std::size_t>(i)].unlocked = true;

  // Until trigger 8 is set the buttons are left untouched, even for locked spells.
  if (!triggerSet(8)) return;
  for (const auto& spell : spellBook) {
    // Buttons are found by the spell's ID and not by its place in the book, so an ID outside the
    // list is passed over.
    if (spell.unlocked || spell.ID < 0 || static_cast<std::size_t>(spell.ID) >= buttons.size()) continue;
    auto& button = buttons[static_cast<std::size_t>(spell.ID)];
    if (!button) continue;
    button->interactable = false;
    if (padlock) engine().instantiate(padlock, &button->gameObject());
  }
}

void spells::CastSpell(int type) {
  switch (type) {
    case 0: FireBall(); break;
    case 1: FreezeTime(); break;
    case 2: HealSpell(); break;
    default: break;
  }
}

void spells::FireBall() {
  auto* pi = playerInfo::pi;
  auto* em = enemyManager::em;
  // The mana is spent last, after both pointers are known to be there.
  if (!pi || !em || !pi->ManaUpdater(spellRules::kFireballCost, false)) return;
  const int damage = spellRules::fireballDamage(em->currentEnemy);
  if (fireball) {
    auto& copy = engine().instantiate(fireball);
    // The projectile is optional: without a template or an ArcTravel the damage below is still
    // dealt.
    if (auto* arc = copy.getComponent<ArcTravel>()) {
      arc->unit = worldUnit;
      const tw::Vec3 target = uiManager::uiman ? labelPosition(uiManager::uiman->enemyHPDisplay) : tw::Vec3{};
      arc->SetTarget(target, gameObject().position() + fireballStartOffset * worldUnit, fireballArc * worldUnit,
                     fireballStepSeconds);
    }
  }
  startSequence(em->EnemyHurt(damage, DamageType::none));
}

// Also called by enemyManager when a freezing hit takes, and that freeze costs the same mana as a
// cast from the button.
void spells::FreezeTime() {
  auto* pi = playerInfo::pi;
  if (!pi || !pi->ManaUpdater(spellRules::kFreezeCost, false)) return;
  const float v = mt && mt->timerUI ? mt->timerUI->value() : 0.0f;
  startSequence(freezeHold(v));
}

// The timer itself is not stopped: its bar is set back to the value from the cast after each of
// the 350 short waits.
tw::Sequence spells::freezeHold(float value) {
  int counter = spellRules::kFreezeTicks;
  tw::Ref<tw::GameObject> effect;
  if (freezeEffect) effect = &engine().instantiate(freezeEffect);
  while (counter > 0) {
    --counter;
    co_await tw::seconds(spellRules::kFreezeTickSeconds);
    if (mt && mt->timerUI) mt->timerUI->setValue(value);
  }
  if (effect) {
    if (auto* a = effect->getComponent<tw::Animator>()) a->play("freezeFade");
  }
  co_await tw::seconds(spellRules::kFreezeFadeSeconds);
  // The effect may have been destroyed during the fade, so the reference is tested again.
  if (effect) engine().destroy(*effect);
}

void spells::HealSpell() {
  auto* pi = playerInfo::pi;
  if (!pi) return;
  // Based on maxHP alone: a base of 80 heals 20, whatever the bonuses.
  const int amount = spellRules::healAmount(pi->player.maxHP);
  // At or above the maximum (bonus health taken away) a heal would spend mana
  // for nothing, or even cap the health down.
  if (pi->player.currentHP >= pi->effectiveMaxHP()) return;
  // Paid only after the full-health test, so a heal that would do nothing costs nothing.
  if (!pi->ManaUpdater(spellRules::kHealCost, false)) return;
  if (HealEffect) {
    const tw::Vec3 at = uiManager::uiman ? labelPosition(uiManager::uiman->playerHPDisplay) : tw::Vec3{};
    engine().instantiate(HealEffect, at);
  }
  pi->PlayerHealthChange(amount, true);
}

}  // namespace tk
