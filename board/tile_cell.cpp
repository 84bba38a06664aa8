#include "board/tile_cell.h"

#include "board/board_controller.h"
#include "board/tile_style_table.h"
#include "platform/engine.h"

namespace tk {

void TileCell::onCreated() {
  // Labels and images are switched off while the cell is empty, so look for them
  // whether or not they are showing.
  numberLabel = gameObject().getComponentInChildren<tw::Label>(true);
  faceImage = gameObject().getComponentInChildren<tw::Image>(true);
  anim = gameObject().getComponent<tw::Animator>();
}

void TileCell::onEnabled() {
  mergeSubscription_ = BoardController::mergeMade.subscribe([this] { playMergeEffect(); });
}

void TileCell::onDisabled() { mergeSubscription_.reset(); }

int TileCell::value() const {
  const BoardController* board = board_.get();
  return board ? board->cells().value(at_) : shown_;
}

void TileCell::setValue(int value) {
  if (BoardController* board = board_.get())
    board->setCell(at_, value);  // which shows it here
  else
    show(value);
}

bool TileCell::mergedThisTurn() const {
  const BoardController* board = board_.get();
  return board && board->cells().mergedThisTurn(at_);
}

int TileCell::countDown() const {
  const BoardController* board = board_.get();
  return board ? board->cells().countDowns[at_] : 0;
}

void TileCell::setCountDown(int movesLeft) {
  if (BoardController* board = board_.get()) board->setCountDown(at_, movesLeft);
}

void TileCell::showsCellOf(BoardController& board, CellIndex at) {
  board_ = &board;
  at_ = at;
  if (!hitSparks_ && board.tileHitEffect) hitSparks_ = engine().instantiate(board.tileHitEffect, &gameObject()).getComponent<tw::ParticleEmitter>();
}

void TileCell::show(int value) {
  shown_ = value;
  if (value == 0) {
    hideFace();
    return;
  }
  applyStyle(value);
  showFace();
}

void TileCell::hideFace() {
  // The label keeps its last text: the run's start-up reads it to find the
  // scene's fixed blockers.
  if (numberLabel) numberLabel->setEnabled(false);
  if (faceImage) faceImage->setEnabled(false);
}

void TileCell::showFace() {
  if (shown_ <= 0) return;
  if (faceImage) faceImage->setEnabled(true);
  if (numberLabel) numberLabel->setEnabled(true);
}

void TileCell::applyStyle(int num) {
  if (num == -2) {
    if (faceImage) faceImage->setEnabled(true);
    if (numberLabel) numberLabel->setEnabled(true);
  } else if (num == -1) {
    if (faceImage) faceImage->setEnabled(true);
    if (numberLabel) numberLabel->setEnabled(false);
  }
  applyStyleIndex(TileStyleTable::styleIndexOf(num));
  // A number tile always reads as its own value. Past the last style (8192
  // and up) the style's colours still apply, but its label would print 4096
  // on a tile that then refuses to merge with a real 4096.
  if (num > 0 && numberLabel) numberLabel->text = std::to_string(num);
}

void TileCell::applyStyleIndex(int index) {
  auto* holder = TileStyleTable::instance();
  if (!holder || index < 0 || static_cast<std::size_t>(index) >= holder->styleEntries.size()) return;
  const TileStyle& style = holder->styleEntries[static_cast<std::size_t>(index)];
  if (numberLabel) {
    numberLabel->text = std::to_string(style.number);
    numberLabel->color = style.textColor;
  }
  if (faceImage) {
    faceImage->color = style.tileColor;
    if (!style.tileBackgroundImage.empty() || holder->styleEntries.empty())
      faceImage->sprite = style.tileBackgroundImage;
    else
      faceImage->sprite = holder->styleEntries.front().tileBackgroundImage;
  }
}

void TileCell::playMergeEffect() {
  if (!mergedThisTurn()) return;
  if (anim) anim->play("tileMerge");
  if (auto* sparks = hitSparks_.get()) sparks->burst();
}

void TileCell::playAnimation(const std::string& tileAnim) {
  if (anim) anim->play(tileAnim);
}

void TileCell::playBlockerEffect(int tileNum) {
  if ((tileNum == -1 || tileNum == -2) && anim) anim->play("tileBlock");
}

}  // namespace tk
