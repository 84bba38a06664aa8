// How steps are strung into one move: all at once, or as an animation in which
// the four lines advance side by side, one step each every `delay` seconds.
#include "board/board_controller.h"
#include "platform/log.h"

namespace tk {

const std::array<BoardController::Line, 4>& BoardController::linesOf(MoveDirection md) const {
  return md == MoveDirection::Left || md == MoveDirection::Right ? rows : columns;
}

void BoardController::move(MoveDirection md) {
  if (moveRunning_) return;
  moveMade = false;
  resetMergedFlags();
  if (delay > 0.0f) {
    startSequence(animatedMove(md));
    return;
  }
  // The cells show the move once it is made: nothing draws between its steps.
  const auto onMerge = [this](CellIndex target) { mergeMadeAt(target); };
  if (md == MoveDirection::Left)
    moveMade = stepEveryLine<LineKind::row, Toward::first>(cells_, onMerge);
  else if (md == MoveDirection::Right)
    moveMade = stepEveryLine<LineKind::row, Toward::last>(cells_, onMerge);
  else if (md == MoveDirection::Up)
    moveMade = stepEveryLine<LineKind::column, Toward::first>(cells_, onMerge);
  else
    moveMade = stepEveryLine<LineKind::column, Toward::last>(cells_, onMerge);
  // No object comes or goes before the new tile, so the style table found
  // for the changed cells is the one the tile's showing would find.
  const TileStyleTable* styles = showChangedCells();
  if (!moveMade) return;
  state_ = GameState::Playing;
  refreshEmptyCells();
  spawnTile(styles);
  // The list holds every empty cell but the new tile's, and one is a move.
  if (emptyCells.empty() && !canMove() && !runEnded_) noMovesLeft();
}

tw::Sequence BoardController::animatedMove(MoveDirection md) {
  // The strike counted for this very swipe may already have ended the run;
  // the tiles still slide, but the board stays closed behind the game-over screen.
  moveRunning_ = true;
  state_ = GameState::WaitingForMoveToEnd;
  const Toward toward = md == MoveDirection::Left || md == MoveDirection::Up ? Toward::first : Toward::last;
  const auto& lines = linesOf(md);
  for (std::size_t i = 0; i < lines.size(); ++i) startSequence(animateLine(lines[i], static_cast<int>(i), toward));
  // Tested first in this very frame, so a move where nothing can happen ends at once.
  while (!(lineMoveComplete[0] && lineMoveComplete[1] && lineMoveComplete[2] && lineMoveComplete[3])) co_await tw::nextFrame();
  finishMove();
}

void BoardController::finishMove() {
  moveRunning_ = false;
  // A run that ended during the move takes no penalty and deals no new board
  // behind the game-over screen.
  if (moveMade) {
    refreshEmptyCells();
    // Countdown blockers take their turn between refreshing the empty cells and the new tile.
    blockersTakeTurn();
    spawnTile();
    if (!canMove() && !runEnded_) noMovesLeft();
  } else if (!canMove() && !runEnded_) {
    tw::log::info("I got stuck.");
    noMovesLeft();
  }
  // A hold lies over this: a dialog or a fall keeps the board Paused until it lets go.
  state_ = GameState::Playing;
}

// Each step shows at once: a frame may be drawn before the next one.
tw::Sequence BoardController::animateLine(Line line, int index, Toward toward) {
  auto& done = lineMoveComplete[static_cast<std::size_t>(index)];
  done = false;
  while (toward == Toward::first ? stepTowardFirst(line) : stepTowardLast(line)) {
    moveMade = true;
    co_await tw::seconds(delay);
  }
  done = true;
}

}  // namespace tk
