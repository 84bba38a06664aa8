#include "board/game_manager.h"
#include "player/player_info.h"

#include "platform/log.h"
#include "shell/sfx_controller.h"

namespace tk {

void gameManager::onCreated() {
  if (gm && gm != this) {
    engine().destroy(gameObject());
    return;
  }
  gm = this;
}

void gameManager::onStarted() {
  if (gm != this) return;
  StartUp();
}

void gameManager::onDestroyed() {
  if (gm == this) gm = nullptr;
}

std::array<std::array<int, 4>, 4> gameManager::values() const {
  std::array<std::array<int, 4>, 4> out{};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (const tile* t = AllTiles[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) out[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = t->Number();
  return out;
}

// A step does one thing: the first slide or merge found from the destination
// end. Repeating it until it finds nothing gives the whole line's move, and the
// animated move shows every one of those things as its own beat.
bool gameManager::MakeOneMoveDownIndex(const Line& line) {
  for (std::size_t i = 0; i < 3; ++i) {
    tile& target = *line[i];
    tile& source = *line[i + 1];
    if (target.Number() == 0 && source.Number() > 0) {
      target.setNumber(source.Number());
      source.setNumber(0);
      return true;
    }
    if (mergeInto(target, source)) return true;
  }
  return false;
}

bool gameManager::MakeOneMoveUpIndex(const Line& line) {
  for (std::size_t i = 3; i > 0; --i) {
    tile& target = *line[i];
    tile& source = *line[i - 1];
    if (target.Number() == 0 && source.Number() > 0) {
      target.setNumber(source.Number());
      source.setNumber(0);
      return true;
    }
    if (mergeInto(target, source)) return true;
  }
  return false;
}

bool gameManager::mergeInto(tile& target, tile& source) {
  const int v = target.Number();
  if (v <= 0 || source.Number() != v || target.mergedThisTurn || source.mergedThisTurn) return false;
  const int merged = 2 * v;
  target.setNumber(merged);
  source.setNumber(0);
  target.mergedThisTurn = true;

  // The hit starts before anything shows, so the damage is in flight by the
  // time the cell bounces.
  if (enemyHurt) startSequence(enemyHurt(merged));
  if (!Merge.hasSubscribers()) return true;
  Merge.raise();
  if (auto* pi = playerInfo::pi; pi && pi->player.highestTile < merged) pi->player.highestTile = merged;
  if (auto* sfx = sfxController::sfxCon) {
    sfx->SwitchTrack(3);
    sfx->SwitchTrack(7);
  }
  if (auto* a = playerAnimator.get()) a->setTrigger("attack");
  return true;
}

void gameManager::ResetMergedFlags() {
  for (auto& row : AllTiles)
    for (tile* t : row)
      if (t && t->Number() != -1) t->mergedThisTurn = false;
}

void gameManager::UpdateEmptyTiles() {
  emptyTiles.clear();
  for (auto& row : AllTiles)
    for (tile* t : row)
      if (t && t->Number() == 0) emptyTiles.push_back(t);
}

void gameManager::Generate() {
  if (emptyTiles.empty()) return;
  auto& rng = engine().random();
  const int index = rng.range(0, static_cast<int>(emptyTiles.size()));
  const int value = rng.range(0, 10) == 0 ? 4 : 2;
  tile* chosen = emptyTiles[static_cast<std::size_t>(index)];
  chosen->setNumber(value);
  chosen->SpawnEffects("tileSpawn");
  emptyTiles.erase(emptyTiles.begin() + index);
}

// Looks at the cells themselves rather than the empty list: the list can be
// stale (blockers cleared between moves), and charging the player for a stuck
// board that has a free cell would be plainly wrong. Only number tiles can
// merge, so two blockers side by side are not a move either.
bool gameManager::CanMove() const {
  for (auto& row : AllTiles)
    for (const tile* t : row)
      if (t && t->Number() == 0) return true;
  auto at = [this](int r, int c) {
    const tile* t = AllTiles[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    return t ? t->Number() : 0;
  };
  for (int c = 0; c < 4; ++c)
    for (int r = 1; r < 4; ++r)
      if (at(r, c) > 0 && at(r - 1, c) == at(r, c)) return true;
  for (int r = 0; r < 4; ++r)
    for (int c = 1; c < 4; ++c)
      if (at(r, c) > 0 && at(r, c - 1) == at(r, c)) return true;
  return false;
}

void gameManager::NoMovesLeft() {
  tw::log::info("No moves left.");
  if (damagePlayer) damagePlayer(2 * (enemyDamage ? enemyDamage() : 0));
  StartUp();
}

}  // namespace tk
