// The blockers a boss drops on the board: placing them, their turn after each
// animated move (a countdown blocker blasts its row and column), and clearing
// them all when the boss falls.
#include "board/blast.h"
#include "board/board_controller.h"
#include "board/tile_style_table.h"
#include "platform/log.h"

namespace tk {

void BoardController::placeBlockers(int numOfTiles, int tileValue) {
  if (numOfTiles <= 0) return;
  auto& random = engine().random();
  for (int i = 0; i < numOfTiles; ++i) {
    // The list is not refreshed here: mid-move a listed cell may already hold
    // a new tile, and the blocker lands on it all the same.
    if (emptyCells.empty()) continue;
    tw::log::info("Setting blocker tile");
    const auto index = static_cast<std::size_t>(random.range(0, static_cast<int>(emptyCells.size())));
    TileCell* cell = emptyCells[index];
    cell->setValue(tileValue);
    if (tileValue == -2) {
      cell->countDown = 3;
      if (cell->numberLabel) cell->numberLabel->text = "3";
    }
    if (cell->anim) cell->anim->play("tileDrop");
    emptyCells.erase(emptyCells.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

void BoardController::blockersTakeTurn() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      TileCell* cell = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (!cell || cell->value() >= 0) continue;
      if (cell->anim) cell->anim->play("tileBlock");
      if (cell->value() != -2) continue;
      const int before = cell->countDown;
      cell->countDown -= 1;
      if (before != 1) {
        if (cell->numberLabel) cell->numberLabel->text = std::to_string(cell->countDown);
        continue;
      }
      for (const GridCell at : blastClearOrder(r, c)) {
        TileCell* hit = grid[static_cast<std::size_t>(at.row)][static_cast<std::size_t>(at.col)];
        if (!hit) continue;
        if (hit->value() == -2) hit->countDown = 0;
        hit->setValue(0);
        if (TileStyleTable::instance() && TileStyleTable::instance()->blastEffect)
          engine().instantiate(TileStyleTable::instance()->blastEffect, hit->gameObject().position());
      }
    }
}

void BoardController::clearBlockers() {
  for (auto& row : grid)
    for (TileCell* cell : row)
      if (cell && cell->value() < 0) {
        tw::log::info("removed blocker tile");
        cell->setValue(0);
      }
}

}  // namespace tk
