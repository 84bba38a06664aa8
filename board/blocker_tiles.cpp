// The blockers a boss drops on the board: placing them, their turn after each
// animated move (a countdown blocker blasts its row and column), and clearing
// them all when the boss falls.
#include "board/blast.h"
#include "board/game_manager.h"
#include "board/tile_style_holder.h"
#include "platform/log.h"

namespace tk {

void gameManager::SetTileToBlocker(int numOfTiles, int tileValue) {
  if (numOfTiles <= 0) return;
  auto& random = engine().random();
  for (int i = 0; i < numOfTiles; ++i) {
    // The list is not refreshed here: mid-move a listed cell may already hold
    // a new tile, and the blocker lands on it all the same.
    if (emptyTiles.empty()) continue;
    tw::log::info("Setting blocker tile");
    const auto index = static_cast<std::size_t>(random.range(0, static_cast<int>(emptyTiles.size())));
    tile* cell = emptyTiles[index];
    cell->setNumber(tileValue);
    if (tileValue == -2) {
      cell->countDown = 3;
      if (cell->tileText) cell->tileText->text = "3";
    }
    if (cell->anim) cell->anim->play("tileDrop");
    emptyTiles.erase(emptyTiles.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

void gameManager::CheckForSpecialTiles() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      tile* cell = AllTiles[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (!cell || cell->Number() >= 0) continue;
      if (cell->anim) cell->anim->play("tileBlock");
      if (cell->Number() != -2) continue;
      const int before = cell->countDown;
      cell->countDown -= 1;
      if (before != 1) {
        if (cell->tileText) cell->tileText->text = std::to_string(cell->countDown);
        continue;
      }
      for (const GridCell at : blastClearOrder(r, c)) {
        tile* hit = AllTiles[static_cast<std::size_t>(at.row)][static_cast<std::size_t>(at.col)];
        if (!hit) continue;
        if (hit->Number() == -2) hit->countDown = 0;
        hit->setNumber(0);
        if (tileStyleHolder::Instance && tileStyleHolder::Instance->Fire)
          engine().instantiate(tileStyleHolder::Instance->Fire, hit->gameObject().position());
      }
    }
}

void gameManager::ClearBlockerTiles() {
  for (auto& row : AllTiles)
    for (tile* cell : row)
      if (cell && cell->Number() < 0) {
        tw::log::info("removed blocker tile");
        cell->setNumber(0);
      }
}

}  // namespace tk
