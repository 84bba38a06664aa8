// The board snapshot: a run outlives the scene and the application. The cells,
// the state and the adventurer are read back when the board starts and written
// whenever the application is paused, resumed, changes focus or quits.
#include <algorithm>

#include "board/board_controller.h"
#include "combat/adventurer_controller.h"
#include "player/player_state.h"
#include "player/save/save_system.h"

namespace tk {

namespace {

// Countdown blockers do not keep their count in the file; a restored one
// starts over, so it still fires three moves on rather than never.
constexpr int restoredCountdown = 3;

}  // namespace

std::vector<TileCell*> BoardController::cellsInSnapshotOrder() const {
  std::vector<TileCell*> cells;
  // Once the grid holds all sixteen, they are the cells, in this very order:
  // they live as long as the scene, and a restart need not search for them.
  if (std::ranges::all_of(grid, [](const auto& row) { return std::ranges::all_of(row, [](const TileCell* t) { return t != nullptr; }); })) {
    for (const auto& row : grid) cells.insert(cells.end(), row.begin(), row.end());
    return cells;
  }
  for (TileCell* t : engine().findObjectsOfType<TileCell>())
    if (t->gridRow >= 0 && t->gridRow <= 3 && t->gridColumn >= 0 && t->gridColumn <= 3) cells.push_back(t);
  // By position, never by creation order, so a scene that builds its cells
  // differently still reads old files the same way.
  std::stable_sort(cells.begin(), cells.end(), [](const TileCell* a, const TileCell* b) {
    return a->gridRow != b->gridRow ? a->gridRow < b->gridRow : a->gridColumn < b->gridColumn;
  });
  if (cells.size() > 16) cells.resize(16);
  return cells;
}

void BoardController::loadSnapshot() {
  auto snapshot = SaveSystem::loadBoard();
  snapshotFound_ = snapshot.has_value();
  snapshotRead_ = true;
  if (snapshot) runSnapshot = *snapshot;
  // Started afresh: the list may still hold cells from before the last move
  // that have since been filled, and a tile must never land on one of those.
  emptyCells.clear();
  // The labels must show what the cells hold before one of them is read below.
  showChangedCells();
  const auto cells = cellsInSnapshotOrder();
  for (TileCell* t : cells) {
    grid[static_cast<std::size_t>(t->gridRow)][static_cast<std::size_t>(t->gridColumn)] = t;
    t->showsCellOf(*this, cellAt(t->gridRow, t->gridColumn));
  }

  if (snapshot && snapshot->savedState != GameState::GameOver) {
    // An unfinished run comes back playable: one saved mid-move or under a
    // question (saved as Paused) has nothing left running that would let the
    // board go, whatever holds it now takes its own hold again, and a state no
    // member names (an edited file) would otherwise lock it.
    state_ = GameState::Playing;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      TileCell* t = cells[i];
      const CellIndex at = cellAt(t->gridRow, t->gridColumn);
      const int value = snapshot->tileValues[i];
      t->setValue(value);
      cells_.setMerged(at, false);
      if (value == -2) {
        cells_.countDowns[at] = restoredCountdown;
        if (t->numberLabel) t->numberLabel->text = std::to_string(restoredCountdown);
      }
      if (value == 0) emptyCells.push_back(at);
    }
    startSequence(restoreAdventurer());
    return;
  }
  for (TileCell* t : cells) {
    // A cell the scene labels "-1" is one of its fixed blockers.
    if (t->numberLabel && t->numberLabel->text == "-1") {
      t->setValue(-1);
    } else {
      t->setValue(0);
      emptyCells.push_back(cellAt(t->gridRow, t->gridColumn));
    }
  }
}

// The adventurer component makes a fresh adventurer when it starts; the one
// from the snapshot takes its place once it has.
tw::Sequence BoardController::restoreAdventurer() {
  auto generated = [] {
    const auto* adventurers = AdventurerController::instance();
    return adventurers && adventurers->currentAdventurer.level > 0;
  };
  co_await tw::until(generated);
  auto* adventurers = AdventurerController::instance();
  // A fall still running (the start-up again after no moves left) owns the
  // adventurer: it brings the next one, and a second fall would pay twice.
  if (adventurers->dead) co_return;
  if (runSnapshot.currentAdventurer.hp <= 0) {
    // Saved in the middle of its fall: the fall ends now rather than at the next merge.
    co_await adventurers->finishRestoredFall(runSnapshot.currentAdventurer);
    co_return;
  }
  adventurers->restore(runSnapshot.currentAdventurer);
}

void BoardController::saveSnapshot() {
  const auto cells = cellsInSnapshotOrder();
  if (auto* adventurers = AdventurerController::instance()) runSnapshot.currentAdventurer = adventurers->currentAdventurer;
  for (std::size_t i = 0; i < cells.size(); ++i) runSnapshot.tileValues[i] = cells[i]->value();
  // A held board is saved as Paused, as the file has always said.
  runSnapshot.savedState = state();
  SaveSystem::saveBoard(runSnapshot);
}

void BoardController::saveRun() {
  // Until the board has read the snapshot its cells are blank, and saving
  // them would throw the run away; a window hears of its focus that early.
  if (!snapshotRead_) return;
  saveSnapshot();
  if (auto* playerState = PlayerState::instance()) SaveSystem::saveData(playerState->player);
}

void BoardController::onPauseChanged(bool) { saveRun(); }
void BoardController::onFocusChanged(bool) { saveRun(); }
void BoardController::onQuitting() { saveRun(); }

}  // namespace tk
