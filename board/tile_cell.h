#pragma once
// One board cell on screen: shows a value (0 empty, a power of two, -1 plain
// blocker, -2 countdown blocker) with the style the value picks. Once the
// board has taken the cell into its grid the value, the merge flag and the
// countdown are the board's (board/board_cells.h), and the cell is their view.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "board/board_cells.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/present/animator.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/particle_emitter.h"

namespace tk {

class BoardController;
class TileStyleTable;

// The states of a cell's animator that the board asks for on every move.
namespace tileAnimation {
inline const tw::AnimatorName spawn{"tileSpawn"};
inline const tw::AnimatorName merge{"tileMerge"};
inline const tw::AnimatorName block{"tileBlock"};
inline const tw::AnimatorName drop{"tileDrop"};
}  // namespace tileAnimation

class TileCell;
// The components that show a board's cells, [row][column], row 0 at the top.
using CellGrid = std::array<std::array<TileCell*, 4>, 4>;

class TileCell : public tw::Component {
 public:
  int gridRow = 0;     // 0 is the top row
  int gridColumn = 0;  // 0 is the left column
  tw::Animator* anim = nullptr;
  tw::Label* numberLabel = nullptr;
  tw::Image* faceImage = nullptr;

  int value() const;
  // Writes the value (the board's cell, once on a board) and shows it.
  void setValue(int value);
  bool mergedThisTurn() const;  // received a merge in the current move
  int countDown() const;        // moves left before a countdown blocker fires
  void setCountDown(int movesLeft);

  // The board's cell `at` is the one this component shows from now on; the
  // first board makes the cell's merge sparks from its tileHitEffect.
  void showsCellOf(BoardController& board, CellIndex at);
  // 0 empties the cell; anything else restyles it and shows it. The board,
  // which shows many cells at once, hands over the style table it looked up
  // once for all of them; without one, a new style looks the table up.
  void show(int value, const TileStyleTable* styles = nullptr);
  // Shows each cell of `changed` (bit i: cell i of `cells`) in `grid` its
  // value, but for those that show it already; the style table is looked up
  // once, for the first that is shown. Returns the table looked up, or
  // nullptr if no cell was shown.
  static const TileStyleTable* showChanged(const CellGrid& grid, const BoardCells& cells, unsigned changed);
  // Whether the cell has shown `value` last, so showing it again changes nothing.
  bool shows(int value) const { return shownOnce_ && shown_ == value; }
  void hideFace();
  void showFace();
  void applyStyle(int num, const TileStyleTable* styles = nullptr);
  void applyStyleIndex(int index);

  // Answers the board's Merge event: only a cell that merged this move reacts.
  // Every cell hears every merge, so the test is made here, inline in the
  // event's raise: the flag first, read from the cells the component holds
  // (a cell on no board reads a block with no flag set), and only a cell
  // whose flag is set asks whether its board still lives and makes a call.
  void playMergeEffect() {
    if ((boardCells_->merged & mergeBit_) != 0 && board_.get()) playMergeEffectNow();
  }
  void playAnimation(const tw::AnimatorName& tileAnim);
  void playBlockerEffect(int tileNum);

 protected:
  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;

 private:
  // Puts on style `index` (colours and picture) unless it is on already;
  // false when the table has no such style.
  // `styles` may be nullptr: then the table is looked up if a new style is due.
  bool wearStyle(int index, const TileStyleTable* styles);
  void writeNumber(int number);
  void writeText(std::string_view digits);
  void playMergeEffectNow();
  void showValue(int value, const TileStyleTable* styles);  // show, inline where it is called

  int shown_ = 0;  // the value the face shows (and the cell's own while on no board)
  bool shownOnce_ = false;
  bool faceShown_ = false;  // showFace switched the number face on, and nothing here has switched it since
  int styleWorn_ = -1;   // the style the face and label wear, -1 before the first
  int styleNumber_ = 0;  // that style's number
  tw::Ref<BoardController> board_;
  static inline const BoardCells noBoardCells{};  // read by a cell on no board: nothing merged
  const BoardCells* boardCells_ = &noBoardCells;  // board_'s cells once on a board; never null
  std::shared_ptr<const BoardCells> cellsHeld_;  // keeps boardCells_ there to read
  CellIndex at_ = 0;
  std::uint16_t mergeBit_ = BoardCells::bit(0);  // at_'s flag among the cells' merge flags
  tw::Subscription mergeSubscription_;
  tw::Ref<tw::ParticleEmitter> hitSparks_;
};

}  // namespace tk
