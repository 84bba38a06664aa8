#pragma once
// The board: the 4 by 4 grid of cells, the one-step line moves every swipe is
// made of, what a merge sets off, new tiles, and whether any move is left.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "board/board_cells.h"
#include "board/empty_cells.h"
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

// How a run came to its end.
enum class RunEnd { keeperFell, gaveUp };
// How the run's gold is paid out: as won, or doubled by a finished video.
enum class Payout { asWon, doubled };

class BoardController : public tw::Shared<BoardController, tw::Sharing::latest> {
 public:
  // Four cells of one row (left to right) or one column (top to bottom).
  using Line = LineCells;
  using MergeSignal = void();

  // A reason to keep the board still: while any hold lives the board is
  // Paused, and letting one go never undoes another. Empty when made without
  // a board. Move-only; dropping it lets go.
  class Hold {
   public:
    Hold() = default;
    Hold(Hold&& o) noexcept : board_(std::move(o.board_)), id_(std::exchange(o.id_, 0)) { o.board_.reset(); }
    Hold& operator=(Hold&& o) noexcept {
      if (this != &o) {
        release();
        board_ = std::move(o.board_);
        o.board_.reset();
        id_ = std::exchange(o.id_, 0);
      }
      return *this;
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { release(); }
    void release();
    bool active() const { return id_ != 0; }

   private:
    friend class BoardController;
    Hold(BoardController& board, std::uint64_t id) : board_(&board), id_(id) {}
    tw::Ref<BoardController> board_;
    std::uint64_t id_ = 0;
  };

  // The board's state: GameOver once the run has ended, Paused while any hold
  // lives, otherwise Playing or WaitingForMoveToEnd. Only Playing takes input.
  GameState state() const;
  [[nodiscard]] Hold hold(std::string reason);
  bool held() const { return !holds_.empty(); }
  // Why the board is held, oldest first (the runner's dump shows it).
  std::vector<std::string> holdReasons() const;

  // The one way a run ends: the board closes for good, and the game-over
  // screen opens once, however many times the end is reached.
  void endRun(RunEnd how);
  bool runEnded() const { return runEnded_; }
  RunEnd howRunEnded() const { return endedHow_; }
  // Pays the run's gold to the player once; later calls pay nothing. Returns
  // what was paid.
  int payRunGold(Payout payout);
  // The game-over screen's way out: whatever is still owed is paid, the run is
  // stored as finished and the board leaves for the hub.
  void finishRun(const std::string& hubScene);

  float delay = 0.0f;  // seconds between two steps of a line; 0 or less: instant moves
  bool moveMade = false;
  std::array<bool, 4> lineMoveComplete{true, true, true, true};
  // The components that show the cells, [row][column], row 0 at the top. They
  // are children of the board's own scene, so they live as long as it does.
  CellGrid grid{};
  const std::array<Line, 4> columns = boardLines(LineKind::column);
  const std::array<Line, 4> rows = boardLines(LineKind::row);
  EmptyCells emptyCells;  // as last refreshed; can be stale in between
  tw::Template tileHitEffect;  // a particle emitter each cell keeps for its merges' sparks
  static inline tw::Event<MergeSignal> mergeMade;
  tw::Ref<tw::Animator> playerAnimator;
  tw::Ref<tw::Animator> transitionAnim;
  SavedGameState runSnapshot;  // the run's snapshot; its accumulatedGold is the run's gold

  // The cells' values, flags and countdowns: what every rule reads and writes.
  const BoardCells& cells() const { return cells_; }
  // The same cells, held: what a cell's component keeps to read its flag.
  std::shared_ptr<const BoardCells> heldCells() const { return cellsBlock_; }
  // Writes one cell from outside the rules (a test, a scene) and shows it at once.
  void setCell(CellIndex at, int value);
  void setCountDown(CellIndex at, int movesLeft) { cells_.countDowns[at] = movesLeft; }

  // One step of a line; the changed cells show it at once.
  bool stepTowardFirst(const Line& lineOfTiles);
  bool stepTowardLast(const Line& lineOfTiles);
  void resetMergedFlags();
  void refreshEmptyCells();
  // `styles`: the style table the move's showing has just found, if it did;
  // without one, a new tile with a new style looks it up.
  void spawnTile(const TileStyleTable* styles = nullptr);
  bool canMove() const;
  void noMovesLeft();

  // A move asked for while another still runs is ignored: the two would
  // share the line flags and neither could finish.
  void move(MoveDirection md);
  bool moveRunning() const { return moveRunning_; }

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
  TileCell* cellComponent(CellIndex at) const { return grid[at / 4u][at % 4u]; }

  // Leaving the board and ending the run (board/run_transition.cpp).
  tw::Sequence transition(std::string sceneName);
  void loadPlayfield(const std::string& sceneName);
  void askToReturn();
  void cancelRun() { endRun(RunEnd::gaveUp); }

  // Cell values by [row][column], for the dump and tests.
  std::array<std::array<int, 4>, 4> values() const;

 protected:
  void onStarted() override;
  // A run survives the application going away: every one of these saves it.
  void onPauseChanged(bool paused) override;
  void onFocusChanged(bool focused) override;
  void onQuitting() override;

 private:
  bool step(const Line& line, Toward toward);
  void mergeMadeAt(CellIndex target);
  // Restyles the cells whose value changed since they were last shown;
  // returns the style table it found, or nullptr if it needed none.
  const TileStyleTable* showChangedCells();
  void showCell(CellIndex at, const TileStyleTable* styles = nullptr);
  void finishMove();
  tw::Sequence animatedMove(MoveDirection md);
  tw::Sequence animateLine(Line line, int index, Toward toward);
  const std::array<Line, 4>& linesOf(MoveDirection md) const;
  tw::Sequence restoreAdventurer();
  bool holdsNumberTile() const;
  void saveRun();
  void releaseHold(std::uint64_t id);

  struct HoldEntry {
    std::uint64_t id;
    std::string reason;
  };
  // The cells sit in a block of their own that each cell's component holds
  // too: the Merge event's answer reads the merge flags before it asks
  // whether the board still lives, and the block is there to read even after
  // the board has gone.
  std::shared_ptr<BoardCells> cellsBlock_ = std::make_shared<BoardCells>();
  BoardCells& cells_ = *cellsBlock_;
  GameState state_ = GameState::Playing;  // Playing or WaitingForMoveToEnd; holds and the run's end lie over it
  std::vector<HoldEntry> holds_;
  std::uint64_t nextHold_ = 1;
  Hold questionHold_;
  bool runEnded_ = false;
  RunEnd endedHow_ = RunEnd::keeperFell;
  bool goldPaid_ = false;
  bool moveRunning_ = false;
  bool startedUp_ = false;  // the scene's first start-up has run
  bool snapshotFound_ = false;  // the last loadSnapshot read a board file
  bool snapshotRead_ = false;   // the cells hold the run, so the notifications may save it
};

}  // namespace tk
