#include "board/tile_cell.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <string_view>

#include "board/board_controller.h"
#include "board/tile_style_table.h"
#include "platform/engine.h"
#include "platform/present/short_name.h"

namespace tk {
namespace {
// The numbers that have a style of their own, by style, as their labels read.
constexpr std::array<std::string_view, 12> styledNumbers{"2", "4", "8", "16", "32", "64", "128", "256", "512", "1024", "2048", "4096"};

// A text of another length, kept out of the in-place writes' way.
[[gnu::noinline]] void replaceText(std::string& text, std::string_view digits) { text.assign(digits); }

// The styles' pictures are nearly always named alike (every number wears the
// same face), so the name is copied over the old one in place.
[[gnu::always_inline]] inline void wearPicture(tw::Sprite& worn, const tw::Sprite& picture) {
  tw::copyName(worn.texture, picture.texture);
  worn.rect = picture.rect;
}
}  // namespace

void TileCell::onCreated() {
  // Labels and images are switched off while the cell is empty, so look for them
  // whether or not they are showing.
  numberLabel = gameObject().getComponentInChildren<tw::Label>(true);
  faceImage = gameObject().getComponentInChildren<tw::Image>(true);
  anim = gameObject().getComponent<tw::Animator>();
}

void TileCell::onEnabled() {
  mergeSubscription_ = BoardController::mergeMade.subscribe<&TileCell::playMergeEffect>(*this);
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
  // Every fresh board after no moves left takes the same cells again.
  if (board_.get() != &board) {
    board_ = &board;
    cellsHeld_ = board.heldCells();
    boardCells_ = cellsHeld_.get();
  }
  at_ = at;
  mergeBit_ = BoardCells::bit(at);
  if (!hitSparks_ && board.tileHitEffect) hitSparks_ = engine().instantiate(board.tileHitEffect, &gameObject()).getComponent<tw::ParticleEmitter>();
}

[[gnu::always_inline]] inline void TileCell::writeText(std::string_view digits) {
  if (!numberLabel) return;
  // A number of as many digits is written over the old one in place: no
  // string is made, and the label keeps its text when the number is the same.
  // The styled numbers have one to four digits, copied in fixed widths.
  std::string& text = numberLabel->text;
  const std::size_t n = digits.size();
  if (text.size() != n) {
    replaceText(text, digits);
    return;
  }
  char* to = text.data();
  const char* from = digits.data();
  switch (n) {
    case 4: std::memcpy(to, from, 4); return;
    case 3: std::memcpy(to, from, 2); to[2] = from[2]; return;
    case 2: std::memcpy(to, from, 2); return;
    case 1: to[0] = from[0]; return;
    default: std::memcpy(to, from, n);
  }
}

// Inline: nearly every number a move shows wears another style than the one
// its cell wore.
[[gnu::always_inline]] inline bool TileCell::wearStyle(int index, const TileStyleTable* holder) {
  // Most changes of value keep the face's colours and picture (a slide, a
  // tile that lands where one of its kind just left), and nothing else writes
  // them, so only a new style looks the table up.
  if (index == styleWorn_ && index >= 0) return true;
  if (!holder) holder = TileStyleTable::instance();
  if (!holder || index < 0 || static_cast<std::size_t>(index) >= holder->styleEntries.size()) return false;
  const TileStyle& style = holder->styleEntries[static_cast<std::size_t>(index)];
  styleWorn_ = index;
  styleNumber_ = style.number;
  if (numberLabel) numberLabel->color = style.textColor;
  if (faceImage) {
    faceImage->color = style.tileColor;
    wearPicture(faceImage->sprite, !style.tileBackgroundImage.empty() ? style.tileBackgroundImage : holder->styleEntries.front().tileBackgroundImage);
  }
  return true;
}

// Inline in both callers: showing the cells a move changed pays for one call,
// not one a cell.
[[gnu::always_inline]] inline void TileCell::showValue(int value, const TileStyleTable* styles) {
  shown_ = value;
  shownOnce_ = true;
  if (value == 0) {
    hideFace();
    return;
  }
  // Nearly every cell a move changes holds a number with a style of its own
  // (2 to 4096): its label reads its value whatever the table holds, and only
  // a new style goes to the table.
  if (const int style = TileStyleTable::numberStyleOf(value); style >= 0) {
    if (style != styleWorn_) wearStyle(style, styles);
    writeText(styledNumbers[static_cast<std::size_t>(style)]);
  } else {
    applyStyle(value, styles);
  }
  showFace();
}

void TileCell::show(int value, const TileStyleTable* styles) { showValue(value, styles); }

const TileStyleTable* TileCell::showChanged(const CellGrid& grid, const BoardCells& cells, unsigned changed) {
  const TileStyleTable* styles = nullptr;
  for (; changed != 0; changed &= changed - 1) {
    const auto at = static_cast<CellIndex>(std::countr_zero(changed));
    TileCell* t = grid[at / 4u][at % 4u];
    const int value = cells.value(at);
    if (!t || t->shows(value)) continue;
    if (!styles) styles = TileStyleTable::instance();
    t->showValue(value, styles);
  }
  return styles;
}

void TileCell::hideFace() {
  // The label keeps its last text: the run's start-up reads it to find the
  // scene's fixed blockers.
  faceShown_ = false;
  if (numberLabel) numberLabel->setEnabled(false);
  if (faceImage) faceImage->setEnabled(false);
}

// Most moves turn one number into another: the face stays switched on, and
// only a cell that was empty or a blocker switches it.
void TileCell::showFace() {
  if (shown_ <= 0 || faceShown_) return;
  if (faceImage) faceImage->setEnabled(true);
  if (numberLabel) numberLabel->setEnabled(true);
  faceShown_ = true;
}

void TileCell::applyStyle(int num, const TileStyleTable* styles) {
  if (num < 0) faceShown_ = false;  // a blocker's face is its own
  if (num == -2) {
    if (faceImage) faceImage->setEnabled(true);
    if (numberLabel) numberLabel->setEnabled(true);
  } else if (num == -1) {
    if (faceImage) faceImage->setEnabled(true);
    if (numberLabel) numberLabel->setEnabled(false);
  }
  // A number tile always reads as its own value. Past the last style (8192
  // and up) the style's colours still apply, but its label would print 4096
  // on a tile that then refuses to merge with a real 4096.
  if (wearStyle(TileStyleTable::styleIndexOf(num), styles))
    writeNumber(num > 0 ? num : styleNumber_);
  else if (num > 0)
    writeNumber(num);
}

void TileCell::applyStyleIndex(int index) {
  if (wearStyle(index, nullptr)) writeNumber(styleNumber_);
}

void TileCell::writeNumber(int number) {
  char digits[16];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
  writeText({digits, static_cast<std::size_t>(end - digits)});
}

void TileCell::playMergeEffectNow() {
  if (anim) anim->play(tileAnimation::merge);
  if (auto* sparks = hitSparks_.get()) sparks->burst();
}

void TileCell::playAnimation(const tw::AnimatorName& tileAnim) {
  if (anim) anim->play(tileAnim);
}

void TileCell::playBlockerEffect(int tileNum) {
  if ((tileNum == -1 || tileNum == -2) && anim) anim->play(tileAnimation::block);
}

}  // namespace tk
