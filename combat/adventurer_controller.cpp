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

bool triggerSet(int id) { return PlayerState::pi && PlayerState::pi->handleTrigger(id, false, false); }

tw::Animator* animatorOf(tw::GameObject* object) {
  if (!object) return nullptr;
  if (auto* a = object->getComponent<tw::Animator>()) return a;
  return object->getComponentInChildren<tw::Animator>(true);
}

}  // namespace

void AdventurerController::onCreated() {
  if (em && em != this) {
    engine().destroy(gameObject());
    return;
  }
  em = this;
}

void AdventurerController::onDestroyed() {
  if (em == this) em = nullptr;
}

void AdventurerController::onStarted() {
  if (em != this) return;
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
    if (BoardController::gm) BoardController::gm->placeBlockers(2, -1);
  }

  AdventurerRollPlayer player;
  if (PlayerState::pi) player = {PlayerState::pi->player.slowEnemyAmount, PlayerState::pi->player.expLevel};
  rollEnemyStats(random, next, level, player);
  next.name = rollEnemyName(random, level, nameTable);

  dead = false;
  currentAdventurer = next;
  adventurerChanged.raise(currentAdventurer);
}

void AdventurerController::showNumber(int value, const tw::Color* color) {
  auto* ui = CombatDisplay::uiman;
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
    if (BoardController::gm) BoardController::gm->placeBlockers(1, -2);
    if (!triggerSet(17) && m.triggerDialog) m.triggerDialog(5);
  }

  const StatusOutcome status = applyStatus(random, e, dmg, dt);
  if (status.freezeStarted)
    if (auto* book = m.engine().findObjectOfType<SpellPanel>()) book->castFreeze();

  if (PlayerState::pi) dmg += PlayerState::pi->player.bonusDMG + PlayerState::pi->player.bonusDamage;
  m.showNumber(dmg, nullptr);
  if (status.extra != 0) m.showNumber(status.extra, &status.extraColor);
  dmg += status.extra;

  if (m.dead) co_return;

  if (auto* ci = SharedEffects::ci; ci && ci->slashEffect) m.engine().instantiate(ci->slashEffect, m.figurePosition());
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
  if (BoardController::gm && BoardController::gm->boardState == GameState::Paused) {
    co_await tw::while_([] { return BoardController::gm && BoardController::gm->boardState == GameState::Paused; });
    if (!self) co_return;
  }
  co_await defeat(self);
}

tw::Sequence AdventurerController::defeat(tw::Ref<AdventurerController> self) {
  auto* gm = BoardController::gm;
  // A run that has ended keeps its GameOver; the fall then pays nothing more.
  if (!gm || gm->boardState == GameState::GameOver) co_return;
  gm->boardState = GameState::Paused;

  if (self->currentBoss) {
    if (auto* a = animatorOf(self->currentBoss.get())) a->play("knightDead");
    co_await tw::seconds(bossFallSeconds);
    if (!self) co_return;
    if (self->currentBoss) self->engine().destroy(*self->currentBoss);
    if (self->spriteAnimator) self->spriteAnimator->gameObject().setActive(true);
    if (BoardController::gm) BoardController::gm->clearBlockers();
    self->currentBoss.reset();
  }
  if (self->spriteAnimator) self->spriteAnimator->setTrigger("dead");
  co_await tw::seconds(fallSeconds);
  if (!self || !BoardController::gm) co_return;
  gm = BoardController::gm;

  const Adventurer fallen = self->currentAdventurer;
  gm->runSnapshot.accumulatedGold += fallen.gold;
  if (PlayerState::pi) {
    PlayerState::pi->addExperience(fallen.xp);
    PlayerState::pi->changeMana(1, true);
  }
  self->createAdventurer();
  if (gm->boardState != GameState::GameOver) gm->boardState = GameState::Playing;
}

void AdventurerController::attackPlayer() {
  if (auto* a = animatorOf(currentBoss.get())) a->play("knightAttack");
  if (PlayerState::pi) {
    PlayerState::pi->changeHealth(currentAdventurer.damage, false);
    PlayerState::pi->changeMana(2, true);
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
  if (fallen.isBoss && BoardController::gm) BoardController::gm->clearBlockers();
  return defeat(tw::Ref<AdventurerController>(this));
}

}  // namespace tk
