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
    const CellIndex at = emptyCells[index];
    setCell(at, tileValue);
    TileCell* cell = cellComponent(at);
    if (tileValue == -2) {
      cells_.countDowns[at] = 3;
      if (cell && cell->numberLabel) cell->numberLabel->text = "3";
    }
    if (cell && cell->anim) cell->anim->play(tileAnimation::drop);
    emptyCells.erase(index);
  }
}

void BoardController::blockersTakeTurn() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      const CellIndex at = cellAt(r, c);
      if (cells_.value(at) >= 0) continue;
      TileCell* cell = cellComponent(at);
      if (cell && cell->anim) cell->anim->play(tileAnimation::block);
      if (cells_.value(at) != -2) continue;
      int& movesLeft = cells_.countDowns[at];
      const int before = movesLeft;
      movesLeft -= 1;
      if (before != 1) {
        if (cell && cell->numberLabel) cell->numberLabel->text = std::to_string(movesLeft);
        continue;
      }
      for (const GridCell hitAt : blastClearOrder(r, c)) {
        const CellIndex hit = cellAt(hitAt.row, hitAt.col);
        if (cells_.value(hit) == -2) cells_.countDowns[hit] = 0;
        setCell(hit, 0);
        const TileCell* shown = cellComponent(hit);
        if (shown && TileStyleTable::instance() && TileStyleTable::instance()->blastEffect)
          engine().instantiate(TileStyleTable::instance()->blastEffect, shown->gameObject().position());
      }
    }
}

void BoardController::clearBlockers() {
  for (CellIndex at = 0; at < 16; ++at)
    if (cells_.value(at) < 0) {
      tw::log::info("removed blocker tile");
      setCell(at, 0);
    }
}

}  // namespace tk
