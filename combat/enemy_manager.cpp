/*
 * Runs the fight against one current enemy at a time, in a loop: CreateEnemy rolls and announces
 * it, hurt takes its health, and defeat pays the rewards and calls CreateEnemy again. Listeners
 * follow through enemyUpdate and may read the dead flag, so both fields and flag are set before
 * the event is raised. The steps that wait are sequences, and after a wait they check again that
 * the manager still exists. The game state is Paused while a defeat plays out.
 */
#include "combat/enemy_manager.h"

#include "board/game_manager.h"
#include "combat/effects/floating_numbers.h"
#include "combat/enemy_roll.h"
#include "combat/hit_rules.h"
#include "combat/spells.h"
#include "combat/ui_manager.h"
#include "hub/common_items.h"
#include "platform/log.h"
#include "player/player_info.h"

namespace tk {

namespace {

// Without a player the answer is false, so the boss dialogs below count as not yet shown.
bool triggerSet(int id) { return playerInfo::pi && playerInfo::pi->TriggerHandler(id, false, false); }

// Looks on the object itself before its children. A null object gives null, so callers may pass an
// empty currentBoss.
tw::Animator* animatorOf(tw::GameObject* object) {
  if (!object) return nullptr;
  if (auto* a = object->getComponent<tw::Animator>()) return a;
  return object->getComponentInChildren<tw::Animator>(true);
}

}  // namespace

// The first manager keeps the place; a later one destroys its own game object and leaves em alone.
void enemyManager::onCreated() {
  if (em && em != this) {
    engine().destroy(gameObject());
    return;
  }
  em = this;
}

// Only the registered manager clears em, so the end of a duplicate does not unregister the live
// one.
void enemyManager::onDestroyed() {
  if (em == this) em = nullptr;
}

void enemyManager::onStarted() {
  if (em != this) return;
  if (!texSwap && spriteAnimator) texSwap = spriteAnimator->gameObject().getComponent<SwappedTextures>();
  // The sheets and names have to be loaded before CreateEnemy at the end, which draws from both.
  spriteSheets = engine().resources().loadAll("sprites");
  if (auto text = engine().resources().text("enemyData")) enemyNameList = parseEnemyNames(*text);
  if (enemyNameList.empty()) tw::log::error("enemyData holds no name rows");
  CreateEnemy();
}

tw::Vec3 enemyManager::figurePosition() const {
  return spriteAnimator ? spriteAnimator->gameObject().position() : gameObject().position();
}

// The new level is one above the previous enemy's, and that previous level also decides whether a
// boss comes. A boss is rolled at a raised level but keeps its plain one: after level 9,
// next.level is 10, and if a boss follows, its stats and name are rolled for 10 + kBossLevelRaise.
void enemyManager::CreateEnemy() {
  auto& random = engine().random();
  const enemy previous = currentEnemy;
  previousEnemyLevel = previous.level;

  enemy next;
  next.level = previousEnemyLevel + 1;
  int level = next.level;

  if (!bossFollows(previous.level)) {
    if (!spriteSheets.empty()) {
      const auto& sheet = spriteSheets[static_cast<std::size_t>(random.range(0, static_cast<int>(spriteSheets.size())))];
      if (texSwap) texSwap->swappedTexture = sheet;
    }
    if (spriteAnimator) spriteAnimator->setTrigger("respawn");
  } else {
    next.isBoss = true;
    if (!triggerSet(16) && triggerDialog) triggerDialog(4);
    if (bossEnterVFX) engine().instantiate(bossEnterVFX);
    if (!bosses.empty()) {
      const auto& t = bosses[static_cast<std::size_t>(random.range(0, static_cast<int>(bosses.size())))];
      // A boss left over from a restored run gives way to the new one.
      if (currentBoss) engine().destroy(*currentBoss);
      currentBoss = &engine().instantiate(t, figurePosition() + bossOffset * worldUnit);
    }
    // The ordinary figure stays hidden while the boss stands in its place; defeat shows it again.
    if (spriteAnimator) spriteAnimator->gameObject().setActive(false);
    level += kBossLevelRaise;
    if (gameManager::gm) gameManager::gm->SetTileToBlocker(2, -1);
  }

  EnemyRollPlayer player;
  if (playerInfo::pi) player = {playerInfo::pi->player.slowEnemyAmount, playerInfo::pi->player.expLevel};
  rollEnemyStats(random, next, level, player);
  next.name = rollEnemyName(random, level, enemyNameList);

  // Cleared before the event, because listeners read dead to tell a fall from a new arrival.
  dead = false;
  currentEnemy = next;
  enemyUpdate.raise(currentEnemy);
}

// A null color picks the plain form of the number. Without a health label the number appears at
// the origin, and without a text template nothing is shown.
void enemyManager::showNumber(int value, const tw::Color* color) {
  auto* ui = uiManager::uiman;
  if (!ui || !ui->floatingText) return;
  const tw::Vec3 at = ui->enemyHPDisplay ? ui->enemyHPDisplay->gameObject().position() : tw::Vec3{};
  auto& copy = engine().instantiate(ui->floatingText, at);
  auto* numbers = copy.getComponent<FloatingNumbers>();
  if (!numbers) numbers = copy.getComponentInChildren<FloatingNumbers>(true);
  if (!numbers) return;
  if (color)
    numbers->FloatingText(value, *color);
  else
    numbers->FloatingText(value, false);
}

// The sequence gets a Ref instead of relying on this, so it can tell after a wait whether the
// manager is gone.
tw::Sequence enemyManager::EnemyHurt(int dmg, DamageType dt) { return hurt(tw::Ref<enemyManager>(this), dmg, dt); }

tw::Sequence enemyManager::hurt(tw::Ref<enemyManager> self, int dmg, DamageType dt) {
  enemyManager& m = *self;
  auto& random = m.engine().random();
  enemy& e = m.currentEnemy;

  // The draw comes before the boss test, so it is made for ordinary enemies too.
  if (random.range(0, kBossBlockerDrawEnd) <= kBossBlockerChance && e.isBoss) {
    if (gameManager::gm) gameManager::gm->SetTileToBlocker(1, -2);
    if (!triggerSet(17) && m.triggerDialog) m.triggerDialog(5);
  }

  // The status extra is worked out from the base damage, before the player's bonuses. With dmg 10,
  // bonuses of 3 in total and fire running, the extra is 4: the numbers shown are 13 and 4, and 17
  // comes off the health.
  const StatusOutcome status = applyStatus(random, e, dmg, dt);
  if (status.freezeStarted)
    if (auto* book = m.engine().findObjectOfType<spells>()) book->FreezeTime();

  if (playerInfo::pi) dmg += playerInfo::pi->player.bonusDMG + playerInfo::pi->player.bonusDamage;
  m.showNumber(dmg, nullptr);
  if (status.extra != 0) m.showNumber(status.extra, &status.extraColor);
  dmg += status.extra;

  // A hit on an enemy already dead still shows its numbers and uses up a status turn, but it must
  // not start a second defeat.
  if (m.dead) co_return;

  if (auto* ci = CommonItems::ci; ci && ci->slashEffect) m.engine().instantiate(ci->slashEffect, m.figurePosition());
  // Health stops at zero: with hp 12 and dmg 17 the enemy is dead with hp 0, not -5.
  if (e.hp - dmg <= 0) {
    m.dead = true;
    e.hp = 0;
  } else {
    e.hp -= dmg;
  }
  enemyUpdate.raise(e);
  if (e.hp > 0) co_return;

  // A fall while a dialog, the tutorial or the return question holds the board
  // still has to bring the next adventurer: it waits for the board to be let go.
  if (gameManager::gm && gameManager::gm->State == GameState::Paused) {
    co_await tw::while_([] { return gameManager::gm && gameManager::gm->State == GameState::Paused; });
    if (!self) co_return;
  }
  co_await defeat(self);
}

// Plays the fall, pays out and brings the next enemy. It sets Paused itself, which is why hurt
// waits for an earlier pause to end before coming here.
tw::Sequence enemyManager::defeat(tw::Ref<enemyManager> self) {
  auto* gm = gameManager::gm;
  // A run that has ended keeps its GameOver; the fall then pays nothing more.
  if (!gm || gm->State == GameState::GameOver) co_return;
  gm->State = GameState::Paused;

  if (self->currentBoss) {
    if (auto* a = animatorOf(self->currentBoss.get())) a->play("knightDead");
    co_await tw::seconds(bossFallSeconds);
    if (!self) co_return;
    if (self->currentBoss) self->engine().destroy(*self->currentBoss);
    // The figure hidden by CreateEnemy has to be active again before it is sent the dead trigger
    // below.
    if (self->spriteAnimator) self->spriteAnimator->gameObject().setActive(true);
    if (gameManager::gm) gameManager::gm->ClearBlockerTiles();
    self->currentBoss.reset();
  }
  if (self->spriteAnimator) self->spriteAnimator->setTrigger("dead");
  co_await tw::seconds(fallSeconds);
  // The game manager may have gone or been replaced during the waits, so the pointer is fetched
  // again.
  if (!self || !gameManager::gm) co_return;
  gm = gameManager::gm;

  // Copied because CreateEnemy overwrites currentEnemy. The experience is paid first, since
  // CreateEnemy reads the player's expLevel for its rolls.
  const enemy fallen = self->currentEnemy;
  gm->currentState.accumulatedGold += fallen.gold;
  if (playerInfo::pi) {
    playerInfo::pi->XpAdded(fallen.xp);
    playerInfo::pi->ManaUpdater(1, true);
  }
  self->CreateEnemy();
  // A run that ended in the meantime stays GameOver instead of being set back to Playing.
  if (gm->State != GameState::GameOver) gm->State = GameState::Playing;
}

void enemyManager::EnemyAttack() {
  // Without a boss animatorOf returns null and this step is skipped.
  if (auto* a = animatorOf(currentBoss.get())) a->play("knightAttack");
  if (playerInfo::pi) {
    playerInfo::pi->PlayerHealthChange(currentEnemy.damage, false);
    playerInfo::pi->ManaUpdater(2, true);
  }
  if (spriteAnimator) spriteAnimator->setTrigger("attack");
}

void enemyManager::UpdateEnemyInfo() { enemyUpdate.raise(currentEnemy); }

tw::Sequence enemyManager::FinishRestoredFall(const enemy& fallen) {
  // Not announced: listeners heard of this fall before the run was saved (the
  // player's defeat heal among them), and hearing it again would pay twice.
  currentEnemy = fallen;
  // Marks the enemy as fallen, so a hit that lands while the sequence runs stops early in hurt.
  dead = true;
  // A boss figure does not come back with a run, but its blockers do.
  if (fallen.isBoss && gameManager::gm) gameManager::gm->ClearBlockerTiles();
  return defeat(tw::Ref<enemyManager>(this));
}

}  // namespace tk
