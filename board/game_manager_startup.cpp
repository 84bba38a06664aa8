// The run's start-up as far as the board alone can take it: the cells, the
// lines and a fresh board of two tiles. The snapshot restore, the player's
// session count and the adventurer join it from their own folders.
#include "board/game_manager.h"
#include "shell/music_controller.h"

namespace tk {

void gameManager::StartUp() {
  gm = this;
  if (auto* t = transistionAnim.get()) t->play("reverse");
  if (auto* music = musicController::mcCon) music->RandomizeMusic();
  LoadCurrentTileSetup();
  if (!linesBuilt_) {
    // Built once: a second start-up after no moves left keeps these four and four.
    linesBuilt_ = true;
    columns.clear();
    rows.clear();
    for (std::size_t c = 0; c < 4; ++c) columns.push_back({AllTiles[0][c], AllTiles[1][c], AllTiles[2][c], AllTiles[3][c]});
    for (std::size_t r = 0; r < 4; ++r) rows.push_back(AllTiles[r]);
  }
  // With no snapshot to restore every start-up is a new board.
  Generate();
  Generate();
  State = GameState::Playing;
}

void gameManager::LoadCurrentTileSetup() {
  // Started afresh: the list may still hold cells from before the last move
  // that have since been filled, and a tile must never land on one of those.
  emptyTiles.clear();
  for (tile* t : engine().findObjectsOfType<tile>()) {
    if (t->indRow < 0 || t->indRow > 3 || t->indCol < 0 || t->indCol > 3) continue;
    AllTiles[static_cast<std::size_t>(t->indRow)][static_cast<std::size_t>(t->indCol)] = t;
    // A cell the scene labels "-1" is one of its fixed blockers.
    if (t->tileText && t->tileText->text == "-1") {
      t->setNumber(-1);
    } else {
      t->setNumber(0);
      emptyTiles.push_back(t);
    }
  }
}

}  // namespace tk
