#include "combat/adventurer_controller.h"

#include "board/board_controller.h"
#include "combat/effects/floating_numbers.h"
#include "combat/adventurer_roll.h"
#include "combat/hit_rules.h"
#include "combat/spell_panel.h"
#include "combat/combat_display.h"
#include "hub/shared_effects.h"
#include "platform/log.h"
#include "player/player_state.h"

namespace tk {

namespace {

bool triggerSet(int id) { return PlayerState::instance() && PlayerState::instance()->handleTrigger(id, false, false); }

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
    if (!spriteSheets.empty()) {
      const auto& sheet = spriteSheets[static_cast<std::size_t>(random.range(0, static_cast<int>(spriteSheets.size())))];
      if (textureSwap) textureSwap->pendingTexture = sheet;
    }
    if (spriteAnimator) spriteAnimator->setTrigger("respawn");
  } else {
    next.isBoss = true;
    if (!triggerSet(16) && triggerDialog) triggerDialog(4);
    if (bossEntrance) engine().instantiate(bossEntrance);
    if (!bosses.empty()) {
      const auto& t = bosses[static_cast<std::size_t>(random.range(0, static_cast<int>(bosses.size())))];
      // A boss left over from a restored run gives way to the new one.
      if (currentBoss) engine().destroy(*currentBoss);
      currentBoss = &engine().instantiate(t, figurePosition() + bossOffset * worldUnit);
    }
    if (spriteAnimator) spriteAnimator->gameObject().setActive(false);
    level += kBossLevelRaise;
    if (BoardController::instance()) BoardController::instance()->placeBlockers(2, -1);
  }

  AdventurerRollPlayer player;
  if (PlayerState::instance()) player = {PlayerState::instance()->player.slowEnemyAmount, PlayerState::instance()->player.expLevel};
  rollEnemyStats(random, next, level, player);
  next.name = rollEnemyName(random, level, nameTable);

  dead = false;
  currentAdventurer = next;
  adventurerChanged.raise(currentAdventurer);
}

void AdventurerController::showNumber(int value, const tw::Color* color) {
  auto* ui = CombatDisplay::instance();
  if (!ui || !ui->floatingText) return;
  const tw::Vec3 at = ui->enemyHPDisplay ? ui->enemyHPDisplay->gameObject().position() : tw::Vec3{};
  auto& copy = engine().instantiate(ui->floatingText, at);
  auto* numbers = copy.getComponent<FloatingNumbers>();
  if (!numbers) numbers = copy.getComponentInChildren<FloatingNumbers>(true);
  if (!numbers) return;
  if (color)
    numbers->show(value, *color);
  else
    numbers->show(value, false);
}

tw::Sequence AdventurerController::hurtAdventurer(int dmg, DamageType dt) { return hurt(tw::Ref<AdventurerController>(this), dmg, dt); }

tw::Sequence AdventurerController::hurt(tw::Ref<AdventurerController> self, int dmg, DamageType dt) {
  AdventurerController& m = *self;
  auto& random = m.engine().random();
  Adventurer& e = m.currentAdventurer;

  if (random.range(0, kBossBlockerDrawEnd) <= kBossBlockerChance && e.isBoss) {
    if (BoardController::instance()) BoardController::instance()->placeBlockers(1, -2);
    if (!triggerSet(17) && m.triggerDialog) m.triggerDialog(5);
  }

  const StatusOutcome status = applyStatus(random, e, dmg, dt);
  if (status.freezeStarted)
    if (auto* book = m.engine().findObjectOfType<SpellPanel>()) book->castFreeze();

  if (PlayerState::instance()) dmg += PlayerState::instance()->player.bonusDMG + PlayerState::instance()->player.bonusDamage;
  m.showNumber(dmg, nullptr);
  if (status.extra != 0) m.showNumber(status.extra, &status.extraColor);
  dmg += status.extra;

  if (m.dead) co_return;

  if (auto* effects = SharedEffects::instance(); effects && effects->slashEffect) m.engine().instantiate(effects->slashEffect, m.figurePosition());
  if (e.hp - dmg <= 0) {
    m.dead = true;
    e.hp = 0;
  } else {
    e.hp -= dmg;
  }
  adventurerChanged.raise(e);
  if (e.hp > 0) co_return;

  // A fall while a dialog, the tutorial or the return question holds the board
  // still has to bring the next adventurer: it waits for the board to be let go.
  if (BoardController::instance() && BoardController::instance()->boardState == GameState::Paused) {
    co_await tw::while_([] { return BoardController::instance() && BoardController::instance()->boardState == GameState::Paused; });
    if (!self) co_return;
  }
  co_await defeat(self);
}

tw::Sequence AdventurerController::defeat(tw::Ref<AdventurerController> self) {
  auto* board = BoardController::instance();
  // A run that has ended keeps its GameOver; the fall then pays nothing more.
  if (!board || board->boardState == GameState::GameOver) co_return;
  board->boardState = GameState::Paused;

  if (self->currentBoss) {
    if (auto* a = animatorOf(self->currentBoss.get())) a->play("knightDead");
    co_await tw::seconds(bossFallSeconds);
    if (!self) co_return;
    if (self->currentBoss) self->engine().destroy(*self->currentBoss);
    if (self->spriteAnimator) self->spriteAnimator->gameObject().setActive(true);
    if (BoardController::instance()) BoardController::instance()->clearBlockers();
    self->currentBoss.reset();
  }
  if (self->spriteAnimator) self->spriteAnimator->setTrigger("dead");
  co_await tw::seconds(fallSeconds);
  if (!self || !BoardController::instance()) co_return;
  board = BoardController::instance();

  const Adventurer fallen = self->currentAdventurer;
  board->runSnapshot.accumulatedGold += fallen.gold;
  if (PlayerState::instance()) {
    PlayerState::instance()->addExperience(fallen.xp);
    PlayerState::instance()->changeMana(1, true);
  }
  self->createAdventurer();
  if (board->boardState != GameState::GameOver) board->boardState = GameState::Playing;
}

void AdventurerController::attackPlayer() {
  if (auto* a = animatorOf(currentBoss.get())) a->play("knightAttack");
  if (PlayerState::instance()) {
    PlayerState::instance()->changeHealth(currentAdventurer.damage, false);
    PlayerState::instance()->changeMana(2, true);
  }
  if (spriteAnimator) spriteAnimator->setTrigger("attack");
}

void AdventurerController::announceAdventurer() { adventurerChanged.raise(currentAdventurer); }

tw::Sequence AdventurerController::finishRestoredFall(const Adventurer& fallen) {
  // Not announced: listeners heard of this fall before the run was saved (the
  // player's defeat heal among them), and hearing it again would pay twice.
  currentAdventurer = fallen;
  dead = true;
  // A boss figure does not come back with a run, but its blockers do.
  if (fallen.isBoss && BoardController::instance()) BoardController::instance()->clearBlockers();
  return defeat(tw::Ref<AdventurerController>(this));
}

}  // namespace tk
