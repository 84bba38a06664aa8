#pragma once
// The board: the 4 by 4 grid of cells, the one-step line moves every swipe is
// made of, what a merge sets off, new tiles, and whether any move is left.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "board/game_state.h"
#include "board/move_direction.h"
#include "board/saved_game_state.h"
#include "board/tile_cell.h"
#include "platform/engine.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/shared_instance.h"
#include "platform/present/animator.h"
#include "platform/sequence.h"

namespace tk {

class BoardController : public tw::Shared<BoardController, tw::Sharing::latest> {
 public:
  // Four cells of one row (left to right) or one column (top to bottom). The
  // cells are children of the board's own scene, so they live as long as it does.
  using Line = std::array<TileCell*, 4>;
  using MergeSignal = void();

  GameState boardState = GameState::Playing;
  float delay = 0.0f;  // seconds between two steps of a line; 0 or less: instant moves
  bool moveMade = false;
  std::array<bool, 4> lineMoveComplete{true, true, true, true};
  std::array<std::array<TileCell*, 4>, 4> grid{};  // [row][column], row 0 at the top
  std::vector<Line> columns;
  std::vector<Line> rows;
  std::vector<TileCell*> emptyCells;  // as last refreshed; can be stale in between
  tw::Template tileHitEffect;
  static inline tw::Event<MergeSignal> mergeMade;
  tw::Ref<tw::Animator> playerAnimator;
  tw::Ref<tw::Animator> transitionAnim;
  SavedGameState runSnapshot;  // the run's snapshot; its accumulatedGold is the run's gold

  // Seams for the fight, which lives in combat/ and player/. Until an adventurer
  // exists a merge's hit and the no-moves penalty do nothing.
  // Started as a sequence of the board with the merged tile's value (damage type none).
  std::function<tw::Sequence(int damage)> enemyHurt;
  // The current adventurer's damage, and the player taking a hit.
  std::function<int()> enemyDamage;
  std::function<void(int damage)> damagePlayer;
  // The countdown blockers' turn at the end of an animated move.
  std::function<void()> blockersTakeTurnHook;

  bool stepTowardFirst(const Line& lineOfTiles);
  bool stepTowardLast(const Line& lineOfTiles);
  void resetMergedFlags();
  void refreshEmptyCells();
  void spawnTile();
  bool canMove() const;
  void noMovesLeft();

  void move(MoveDirection md);

  // Boss blockers (board/blocker_tiles.cpp).
  void placeBlockers(int numOfTiles, int tileValue);
  void blockersTakeTurn();
  void clearBlockers();

  // The run's start-up: the snapshot or a fresh board, the session count and
  // every third start's video. Runs when the scene starts and again after no
  // moves left (board/board_controller_startup.cpp).
  void startUp();
  // The snapshot (board/run_snapshot.cpp): read into the cells, and written
  // from them with the adventurer and the state.
  void loadSnapshot();
  void saveSnapshot();
  // The sixteen cells in the snapshot's order: row by row from the top, each
  // row left to right, so tileValues[row * 4 + column].
  std::vector<TileCell*> cellsInSnapshotOrder() const;

  // Leaving the board and ending the run (board/run_transition.cpp).
  tw::Sequence transition(std::string sceneName);
  void loadPlayfield(const std::string& sceneName);
  void askToReturn();
  void cancelRun();

  // Cell values by [row][column], for the dump and tests.
  std::array<std::array<int, 4>, 4> values() const;

 protected:
  void onStarted() override;
  // A run survives the application going away: every one of these saves it.
  void onPauseChanged(bool paused) override;
  void onFocusChanged(bool focused) override;
  void onQuitting() override;

 private:
  bool mergeInto(TileCell& target, TileCell& source);
  void finishMove();
  tw::Sequence animatedMove(MoveDirection md);
  tw::Sequence animateLineTowardFirst(Line line, int index);
  tw::Sequence animateLineTowardLast(Line line, int index);
  const std::vector<Line>& linesOf(MoveDirection md) const;
  tw::Sequence restoreAdventurer();
  void saveRun();
  bool linesBuilt_ = false;
  bool snapshotFound_ = false;  // the last loadSnapshot read a board file
  bool snapshotRead_ = false;   // the cells hold the run, so the notifications may save it
};

}  // namespace tk
