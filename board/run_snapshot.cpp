// The board snapshot: a run outlives the scene and the application. The cells,
// the state and the adventurer are read back when the board starts and written
// whenever the application is paused, resumed, changes focus or quits.
#include <algorithm>

#include "board/game_manager.h"
#include "combat/enemy_manager.h"
#include "player/player_info.h"
#include "player/save/save_system.h"

namespace tk {

namespace {

// Countdown blockers do not keep their count in the file; a restored one
// starts over, so it still fires three moves on rather than never.
constexpr int restoredCountdown = 3;

}  // namespace

std::vector<tile*> gameManager::cellsInSnapshotOrder() const {
  std::vector<tile*> cells;
  for (tile* t : engine().findObjectsOfType<tile>())
    if (t->indRow >= 0 && t->indRow <= 3 && t->indCol >= 0 && t->indCol <= 3) cells.push_back(t);
  // By position, never by creation order, so a scene that builds its cells
  // differently still reads old files the same way.
  std::stable_sort(cells.begin(), cells.end(), [](const tile* a, const tile* b) {
    return a->indRow != b->indRow ? a->indRow < b->indRow : a->indCol < b->indCol;
  });
  if (cells.size() > 16) cells.resize(16);
  return cells;
}

void gameManager::LoadCurrentTileSetup() {
  auto snapshot = SaveSystem::LoadBoardSetup();
  snapshotFound_ = snapshot.has_value();
  snapshotRead_ = true;
  if (snapshot) currentState = *snapshot;
  // Started afresh: the list may still hold cells from before the last move
  // that have since been filled, and a tile must never land on one of those.
  emptyTiles.clear();
  const auto cells = cellsInSnapshotOrder();
  for (tile* t : cells) AllTiles[static_cast<std::size_t>(t->indRow)][static_cast<std::size_t>(t->indCol)] = t;

  if (snapshot && snapshot->savedState != GameState::GameOver) {
    // An unfinished run comes back playable: one saved mid-move or under a
    // question has nothing left running that would hand the board back, and
    // a state no member names (an edited file) would otherwise lock it.
    State = GameState::Playing;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      tile* t = cells[i];
      const int value = snapshot->tileValues[i];
      t->setNumber(value);
      t->mergedThisTurn = false;
      if (value == -2) {
        t->countDown = restoredCountdown;
        if (t->tileText) t->tileText->text = std::to_string(restoredCountdown);
      }
      if (value == 0) emptyTiles.push_back(t);
    }
    startSequence(WaitOnEnemy());
    return;
  }
  for (tile* t : cells) {
    // A cell the scene labels "-1" is one of its fixed blockers.
    if (t->tileText && t->tileText->text == "-1") {
      t->setNumber(-1);
    } else {
      t->setNumber(0);
      emptyTiles.push_back(t);
    }
  }
}

// The adventurer component makes a fresh adventurer when it starts; the one
// from the snapshot takes its place once it has.
tw::Sequence gameManager::WaitOnEnemy() {
  auto generated = [] { return enemyManager::em && enemyManager::em->currentEnemy.level > 0; };
  co_await tw::until(generated);
  auto* em = enemyManager::em;
  if (currentState.currentEnemy.hp <= 0) {
    // Saved in the middle of its fall: the fall ends now rather than at the next merge.
    co_await em->FinishRestoredFall(currentState.currentEnemy);
    co_return;
  }
  em->currentEnemy = currentState.currentEnemy;
  em->UpdateEnemyInfo();
}

void gameManager::SaveCurrentTileSetup() {
  const auto cells = cellsInSnapshotOrder();
  if (auto* em = enemyManager::em) currentState.currentEnemy = em->currentEnemy;
  for (std::size_t i = 0; i < cells.size(); ++i) currentState.tileValues[i] = cells[i]->Number();
  currentState.savedState = State;
  SaveSystem::SaveBoardSetup(currentState);
}

void gameManager::saveRun() {
  // Until the board has read the snapshot its cells are blank, and saving
  // them would throw the run away; a window hears of its focus that early.
  if (gm != this || !snapshotRead_) return;
  SaveCurrentTileSetup();
  if (auto* pi = playerInfo::pi) SaveSystem::SaveData(pi->player);
}

void gameManager::onPauseChanged(bool) { saveRun(); }
void gameManager::onFocusChanged(bool) { saveRun(); }
void gameManager::onQuitting() { saveRun(); }

}  // namespace tk
