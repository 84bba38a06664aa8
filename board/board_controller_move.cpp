// How steps are strung into one move: all at once, or as an animation in which
// the four lines advance side by side, one step each every `delay` seconds.
#include <algorithm>
#include <array>

#include "board/board_controller.h"
#include "platform/log.h"

namespace tk {

const std::vector<BoardController::Line>& BoardController::linesOf(MoveDirection md) const {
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
  const auto& lines = linesOf(md);
  const bool towardZero = md == MoveDirection::Left || md == MoveDirection::Up;
  for (const Line& line : lines)
    while (towardZero ? stepTowardFirst(line) : stepTowardLast(line)) moveMade = true;
  if (!moveMade) return;
  state_ = GameState::Playing;
  refreshEmptyCells();
  spawnTile();
  if (!canMove() && !runEnded_) noMovesLeft();
}

tw::Sequence BoardController::animatedMove(MoveDirection md) {
  // The strike counted for this very swipe may already have ended the run;
  // the tiles still slide, but the board stays closed behind the game-over screen.
  moveRunning_ = true;
  state_ = GameState::WaitingForMoveToEnd;
  const bool towardZero = md == MoveDirection::Left || md == MoveDirection::Up;
  // Copy the lines: a start-up run by a merge's consequences must not pull
  // them from under this loop. A board has four, copied in place.
  const std::vector<Line>& from = linesOf(md);
  std::array<Line, 4> lines{};
  const std::size_t count = std::min(from.size(), lines.size());
  std::copy_n(from.begin(), count, lines.begin());
  for (std::size_t i = 0; i < count; ++i) {
    const int index = static_cast<int>(i);
    startSequence(towardZero ? animateLineTowardFirst(lines[i], index) : animateLineTowardLast(lines[i], index));
  }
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

tw::Sequence BoardController::animateLineTowardFirst(Line line, int index) {
  auto& done = lineMoveComplete[static_cast<std::size_t>(index)];
  done = false;
  while (stepTowardFirst(line)) {
    moveMade = true;
    co_await tw::seconds(delay);
  }
  done = true;
}

tw::Sequence BoardController::animateLineTowardLast(Line line, int index) {
  auto& done = lineMoveComplete[static_cast<std::size_t>(index)];
  done = false;
  while (stepTowardLast(line)) {
    moveMade = true;
    co_await tw::seconds(delay);
  }
  done = true;
}

}  // namespace tk
