#include "combat/adventurer_controller.h"

#include "board/board_controller.h"
#include "art/sound_names.h"
#include "combat/effects/floating_numbers.h"
#include "combat/adventurer_roll.h"
#include "combat/hit_rules.h"
#include "combat/spell_panel.h"
#include "combat/combat_display.h"
#include "hub/shared_effects.h"
#include "platform/log.h"
#include "player/player_state.h"
#include "player/story_triggers.h"
#include "shell/sound_effects.h"
#include "story/dialog_table.h"

namespace tk {

namespace {

// Asked at every strike: names kept, so a request records a pointer.
const tw::AnimatorName kFigureAttacks{"attack"};
const tw::AnimatorName kBossAttacks{"knightAttack"};

// A mark of the record's own: its name and level, so the same adventurer
// always gets the same look.
std::uint32_t lookMark(const Adventurer& a) {
  std::uint32_t h = 2166136261u;
  for (unsigned char ch : a.name) h = (h ^ ch) * 16777619u;
  h = (h ^ static_cast<std::uint32_t>(a.level)) * 16777619u;
  return h;
}

tw::Animator* animatorOf(tw::GameObject* object) {
  if (!object) return nullptr;
  if (auto* a = object->getComponent<tw::Animator>()) return a;
  return object->getComponentInChildren<tw::Animator>(true);
}

}  // namespace

void AdventurerController::onStarted() {
  if (!textureSwap && spriteAnimator) textureSwap = spriteAnimator->gameObject().getComponent<SwappedTextures>();
  spriteSheets = engine().resources().loadAll("sprites");
  if (auto text = engine().resources().text("enemyData")) nameTable = parseEnemyNames(*text);
  if (nameTable.empty()) tw::log::error("enemyData holds no name rows");
  createAdventurer();
}

tw::Vec3 AdventurerController::figurePosition() const {
  return spriteAnimator ? spriteAnimator->gameObject().position() : gameObject().position();
}

void AdventurerController::createAdventurer() {
  auto& random = engine().random();
  const Adventurer previous = currentAdventurer;
  previousLevel = previous.level;

  Adventurer next;
  next.level = previousLevel + 1;
  int level = next.level;

  if (!bossFollows(previous.level)) {
    if (spriteAnimator) spriteAnimator->setTrigger("respawn");
  } else {
    next.isBoss = true;
    if (!PlayerState::isTriggerSet(trigger::bossArrivalSeen)) requestDialog(4);
    if (bossEntrance) engine().instantiate(bossEntrance);
    playSound(art::sound::sfx::bossArrives);
    level += kBossLevelRaise;
    if (auto* board = BoardController::instance()) board->placeBlockers(2, -1);
  }

  AdventurerRollPlayer player;
  if (const auto* playerState = PlayerState::instance())
    player = {playerState->player.slowEnemyAmount, playerState->player.expLevel};
  rollEnemyStats(random, next, level, player);
  next.name = rollEnemyName(random, level, nameTable);

  dead = false;
  currentAdventurer = next;
  showLook();
  adventurerChanged.raise(currentAdventurer);
}

void AdventurerController::restore(const Adventurer& saved) {
  dead = false;
  currentAdventurer = saved;
  showLook();
  announceAdventurer();
}

// The look follows from the record, so a run reopened any number of times
// shows the adventurer it was fighting, a boss as a boss.
void AdventurerController::showLook() {
  const std::uint32_t mark = lookMark(currentAdventurer);
  if (currentAdventurer.isBoss) {
    if (currentBoss) engine().destroy(*currentBoss);
    currentBoss.reset();
    // Beside the regular figure, in the same part of the scene, so it moves
    // with the fight as the figure does.
    tw::GameObject* ground = spriteAnimator ? spriteAnimator->gameObject().parent() : nullptr;
    if (!bosses.empty())
      currentBoss = &engine().instantiate(bosses[mark % bosses.size()], figurePosition() + bossOffset * worldUnit, ground);
    if (spriteAnimator) spriteAnimator->gameObject().setActive(false);
    return;
  }
  if (currentBoss) {
    engine().destroy(*currentBoss);
    currentBoss.reset();
  }
  if (spriteAnimator) spriteAnimator->gameObject().setActive(true);
  if (textureSwap && !spriteSheets.empty()) textureSwap->pendingTexture = spriteSheets[mark % spriteSheets.size()];
}

void AdventurerController::showNumber(int value, const tw::Color* color, tw::Vec3 figure) {
  auto* ui = CombatDisplay::instance();
  if (!ui || !ui->floatingText) return;
  // From the figure that was hit, not its health label: numbers rising from
  // the label covered the name and the bar and piled up on each other there.
  auto& copy = engine().instantiate(ui->floatingText, figure + numberOffset * worldUnit);
  auto* numbers = copy.getComponent<FloatingNumbers>();
  if (!numbers) numbers = copy.getComponentInChildren<FloatingNumbers>(true);
  if (!numbers) return;
  if (color)
    numbers->show(value, *color);
  else
    numbers->show(value, Sign::minus);
}

tw::Sequence AdventurerController::hurtAdventurer(int dmg, DamageType dt) {
  if (!land(dmg, dt)) return {};
  return fall(tw::Ref<AdventurerController>(this));
}

bool AdventurerController::land(int dmg, DamageType dt) {
  auto& random = engine().random();
  Adventurer& e = currentAdventurer;

  if (random.range(0, kBossBlockerDrawEnd) <= kBossBlockerChance && e.isBoss) {
    if (auto* board = BoardController::instance()) board->placeBlockers(1, -2);
    if (!PlayerState::isTriggerSet(trigger::bossBlockerSeen)) requestDialog(5);
  }

  const StatusOutcome status = applyStatus(random, e, dmg, dt);
  if (status.freezeStarted)
    if (auto* book = engine().findObjectOfType<SpellPanel>()) book->castFreeze();

  if (const auto* playerState = PlayerState::instance()) dmg += playerState->player.bonusDMG + playerState->player.bonusDamage;
  // The numbers and the slash all start from the figure, which none of them
  // moves: its place is worked out once (a walk up its parents).
  const tw::Vec3 figure = figurePosition();
  showNumber(dmg, nullptr, figure);
  if (status.extra != 0) showNumber(status.extra, &status.extraColor, figure);
  dmg += status.extra;

  if (dead) return false;

  if (auto* effects = SharedEffects::instance(); effects && effects->slashEffect) engine().instantiate(effects->slashEffect, figure);
  if (e.hp - dmg <= 0) {
    dead = true;
    e.hp = 0;
  } else {
    e.hp -= dmg;
  }
  adventurerChanged.raise(e);
  return e.hp <= 0;
}

tw::Sequence AdventurerController::fall(tw::Ref<AdventurerController> self) {
  // A fall while a dialog, the tutorial or the return question holds the board
  // still has to bring the next adventurer: it waits for the board to be let go.
  const auto held = [] {
    const auto* board = BoardController::instance();
    return board && board->held();
  };
  if (held()) {
    co_await tw::while_(held);
    if (!self) co_return;
  }
  co_await defeat(self);
}

tw::Sequence AdventurerController::defeat(tw::Ref<AdventurerController> self) {
  auto* board = BoardController::instance();
  // A run that has ended stays ended; the fall then pays nothing more.
  if (!board || board->runEnded()) co_return;
  // The board is still while the adventurer falls; the hold goes with this
  // sequence however it ends.
  BoardController::Hold fall = board->hold("fall");
  const bool bossFell = self->currentAdventurer.isBoss;
  co_await tw::seconds(blowSeconds);
  if (!self) co_return;

  if (self->currentBoss) {
    if (auto* a = animatorOf(self->currentBoss.get())) a->play("knightDead");
    playSound(art::sound::sfx::adventurerFalls);
    co_await tw::seconds(bossFallSeconds);
    if (!self) co_return;
    if (self->currentBoss) self->engine().destroy(*self->currentBoss);
    if (self->spriteAnimator) self->spriteAnimator->gameObject().setActive(true);
    self->currentBoss.reset();
  }
  // A boss takes its blockers with it, figure or not.
  if (bossFell)
    if (auto* now = BoardController::instance()) now->clearBlockers();
  if (self->spriteAnimator) self->spriteAnimator->setTrigger("dead");
  if (!bossFell) playSound(art::sound::sfx::adventurerFalls);
  co_await tw::seconds(fallSeconds);
  if (!self || !BoardController::instance()) co_return;
  board = BoardController::instance();

  const Adventurer fallen = self->currentAdventurer;
  board->runSnapshot.accumulatedGold += fallen.gold;
  if (auto* playerState = PlayerState::instance()) {
    playerState->addExperience(fallen.xp);
    playerState->changeMana(1, Mana::add);
  }
  self->createAdventurer();
}

void AdventurerController::attackPlayer() {
  if (auto* a = animatorOf(currentBoss.get())) a->play(kBossAttacks);
  playSound(art::sound::sfx::attack);
  if (auto* playerState = PlayerState::instance()) {
    playerState->changeHealth(currentAdventurer.damage, Health::damage);
    playerState->changeMana(2, Mana::add);
  }
  if (spriteAnimator) spriteAnimator->setTrigger(kFigureAttacks);
}

void AdventurerController::announceAdventurer() { adventurerChanged.raise(currentAdventurer); }

tw::Sequence AdventurerController::finishRestoredFall(const Adventurer& fallen) {
  // Not announced: listeners heard of this fall before the run was saved (the
  // player's defeat heal among them), and hearing it again would pay twice.
  currentAdventurer = fallen;
  dead = true;
  return defeat(tw::Ref<AdventurerController>(this));
}

}  // namespace tk
