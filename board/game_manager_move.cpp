// How steps are strung into one move: all at once, or as an animation in which
// the four lines advance side by side, one step each every `delay` seconds.
#include "board/game_manager.h"
#include "platform/log.h"

namespace tk {

const std::vector<gameManager::Line>& gameManager::linesOf(MoveDirection md) const {
  return md == MoveDirection::Left || md == MoveDirection::Right ? rows : columns;
}

void gameManager::Move(MoveDirection md) {
  moveMade = false;
  ResetMergedFlags();
  if (delay > 0.0f) {
    startSequence(AnimatedMove(md));
    return;
  }
  const auto& lines = linesOf(md);
  const bool towardZero = md == MoveDirection::Left || md == MoveDirection::Up;
  for (const Line& line : lines)
    while (towardZero ? MakeOneMoveDownIndex(line) : MakeOneMoveUpIndex(line)) moveMade = true;
  if (!moveMade) return;
  if (State != GameState::GameOver) State = GameState::Playing;
  UpdateEmptyTiles();
  Generate();
  if (!CanMove()) NoMovesLeft();
}

tw::Sequence gameManager::AnimatedMove(MoveDirection md) {
  // The strike counted for this very swipe may already have ended the run;
  // the tiles still slide, but the board stays closed behind the game-over screen.
  if (State != GameState::GameOver) State = GameState::WaitingForMoveToEnd;
  const bool towardZero = md == MoveDirection::Left || md == MoveDirection::Up;
  // Copy the lines: a start-up run by a merge's consequences must not pull
  // them from under this loop.
  const std::vector<Line> lines = linesOf(md);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int index = static_cast<int>(i);
    startSequence(towardZero ? LineMoveDownIndex(lines[i], index) : LineMoveUpIndex(lines[i], index));
  }
  // Tested first in this very frame, so a move where nothing can happen ends at once.
  while (!(lineMoveComplete[0] && lineMoveComplete[1] && lineMoveComplete[2] && lineMoveComplete[3])) co_await tw::nextFrame();
  finishMove();
}

void gameManager::finishMove() {
  if (moveMade) {
    UpdateEmptyTiles();
    // Countdown blockers hook in here, between refreshing the empty cells and the new tile.
    if (checkForSpecialTiles) checkForSpecialTiles();
    Generate();
    if (!CanMove()) NoMovesLeft();
  } else if (!CanMove()) {
    tw::log::info("I got stuck.");
    NoMovesLeft();
  }
  if (State != GameState::GameOver) State = GameState::Playing;
}

tw::Sequence gameManager::LineMoveDownIndex(Line line, int index) {
  auto& done = lineMoveComplete[static_cast<std::size_t>(index)];
  done = false;
  while (MakeOneMoveDownIndex(line)) {
    moveMade = true;
    co_await tw::seconds(delay);
  }
  done = true;
}

tw::Sequence gameManager::LineMoveUpIndex(Line line, int index) {
  auto& done = lineMoveComplete[static_cast<std::size_t>(index)];
  done = false;
  while (MakeOneMoveUpIndex(line)) {
    moveMade = true;
    co_await tw::seconds(delay);
  }
  done = true;
}

}  // namespace tk
