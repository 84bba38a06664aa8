#include "platform/present/seen_slides.h"

#include <algorithm>
#include <bit>

#include "platform/present/animator.h"

namespace tw {

namespace {

// `a` where `c` holds, else `b`: as `c ? a : b`, but by the bits, so that the
// compiler works out both sides on every lane rather than branching (it will
// not take a branch's figures on a lane that skips them).
float pick(bool c, float a, float b) {
  const std::uint32_t all = 0u - static_cast<std::uint32_t>(c);
  return std::bit_cast<float>((std::bit_cast<std::uint32_t>(a) & all) | (std::bit_cast<std::uint32_t>(b) & ~all));
}

// TrackReading::at on a straight track, with no branch: the quotient is
// worked out at every time (past the keys, or between two keys at one time,
// it is thrown away) and the value taken is the one at's branch returns.
float along(float t, float from, float to, float span, float first, float change, float last) {
  const float between = first + change * ((t - from) / span);
  return pick(t <= from, first, pick(t >= to, last, between));
}

}  // namespace

void SeenSlides::Block::workOut(std::size_t from, std::size_t to, double now) {
  auto& f = figures;
  // One lane after another with no branch, so the compiler works the lanes
  // together: first how far each rise has moved and faded, then the edges.
  float t[kWide], dx[kWide], dy[kWide], alpha[kWide];
  for (std::size_t k = from; k < to; ++k) t[k] = Animator::stateTimeAt(now, began[k], f[speed][k]);
  for (std::size_t k = from; k < to; ++k) {
    const float moveX = along(t[k], f[moveFrom][k], f[moveTo][k], f[moveSpan][k], f[firstX][k], f[changeX][k], f[lastX][k]);
    const float moveY = along(t[k], f[moveFrom][k], f[moveTo][k], f[moveSpan][k], f[firstY][k], f[changeY][k], f[lastY][k]);
    // As seenAt: no offset track moves by nothing.
    dx[k] = pick(f[moves][k] != 0.0f, moveX, 0.0f);
    dy[k] = pick(f[moves][k] != 0.0f, moveY, 0.0f);
  }
  for (std::size_t k = from; k < to; ++k) {
    const float fade = along(t[k], f[fadeFrom][k], f[fadeTo][k], f[fadeSpan][k], f[fadeFirst][k], f[fadeChange][k], f[fadeLast][k]);
    alpha[k] = pick(f[fades][k] != 0.0f, fade, 1.0f);  // no alpha track leaves it opaque
  }
  for (std::size_t k = from; k < to; ++k) {
    const float x0 = f[left][k] + dx[k], x1 = f[right][k] + dx[k], y0 = f[bottom][k] + dy[k], y1 = f[top][k] + dy[k];
    // Its rectangle is (x0, y0, x1 - x0, y1 - y0); these are that rectangle's edges.
    const float width = x1 - x0, height = y1 - y0;
    f[seenLeft][k] = x0;
    f[seenBottom][k] = y0;
    f[seenRight][k] = x0 + width;
    f[seenTop][k] = y0 + height;
    f[shows][k] = pick((f[live][k] != 0.0f) & (alpha[k] > 0.0f), 1.0f, 0.0f);
  }
}

void SeenSlides::Block::hide(std::size_t k) {
  figures[live][k] = 0.0f;
  figures[shows][k] = 0.0f;
}

void SeenSlides::resize(std::size_t rows) {
  workOutSet();
  // A row let go is hidden, so the rows of a block past the end never show.
  for (std::size_t row = rows; row < rows_; ++row) blocks_[row / Block::kWide].hide(row % Block::kWide);
  // Blocks are only added here (value-initialised: hidden), never let go,
  // so a table that grows and shrinks again keeps its room.
  if (const std::size_t blocks = (rows + Block::kWide - 1) / Block::kWide; blocks > blocks_.size()) blocks_.resize(blocks);
  rows_ = rows;
}

void SeenSlides::copyRow(std::size_t from, std::size_t to) {
  workOutSet();
  const Block& a = blocks_[from / Block::kWide];
  Block& b = blocks_[to / Block::kWide];
  const std::size_t i = from % Block::kWide, k = to % Block::kWide;
  b.began[k] = a.began[i];
  for (std::size_t figure = 0; figure < Block::kFigures; ++figure) b.figures[figure][k] = a.figures[figure][i];
}

bool SeenSlides::set(std::size_t row, const SlideReading& slide, double began, float speed) {
  Block& b = blocks_[row / Block::kWide];
  const std::size_t k = row % Block::kWide;
  if (!slide.animator || !slide.straight) {
    b.hide(k);
    return false;
  }
  auto& f = b.figures;
  b.began[k] = began;
  f[Block::speed][k] = speed;
  const StraightTrack& move = slide.offsetLine;
  f[Block::moveFrom][k] = move.from;
  f[Block::moveTo][k] = move.to;
  f[Block::moveSpan][k] = move.span;
  f[Block::firstX][k] = move.first.r;
  f[Block::firstY][k] = move.first.g;
  f[Block::lastX][k] = move.last.r;
  f[Block::lastY][k] = move.last.g;
  f[Block::changeX][k] = move.change.r;
  f[Block::changeY][k] = move.change.g;
  const StraightTrack& fade = slide.alphaLine;
  f[Block::fadeFrom][k] = fade.from;
  f[Block::fadeTo][k] = fade.to;
  f[Block::fadeSpan][k] = fade.span;
  f[Block::fadeFirst][k] = fade.first.r;
  f[Block::fadeLast][k] = fade.last.r;
  f[Block::fadeChange][k] = fade.change.r;
  f[Block::left][k] = slide.left;
  f[Block::bottom][k] = slide.bottom;
  f[Block::right][k] = slide.right;
  f[Block::top][k] = slide.top;
  f[Block::moves][k] = slide.moves ? 1.0f : 0.0f;
  f[Block::fades][k] = slide.fades ? 1.0f : 0.0f;
  f[Block::live][k] = 1.0f;
  // Worked out when next asked for: most often that is a new time, and a
  // pass that works every row out.
  if (worked_) unworked_.push_back(static_cast<std::uint32_t>(row));
  return true;
}

void SeenSlides::hide(std::size_t row) { blocks_[row / Block::kWide].hide(row % Block::kWide); }

void SeenSlides::put(std::size_t row, const Seen& seen) {
  auto& f = blocks_[row / Block::kWide].figures;
  const std::size_t k = row % Block::kWide;
  const Edges e = edgesOf(seen.rect);
  f[Block::seenLeft][k] = e.left;
  f[Block::seenBottom][k] = e.bottom;
  f[Block::seenRight][k] = e.right;
  f[Block::seenTop][k] = e.top;
  f[Block::shows][k] = seen.alpha > 0.0f ? 1.0f : 0.0f;
}

void SeenSlides::workOutSet() {
  for (const std::uint32_t row : unworked_) blocks_[row / Block::kWide].workOut(row % Block::kWide, row % Block::kWide + 1, now_);
  unworked_.clear();
}

void SeenSlides::seeAt(double now, std::size_t from) {
  if (worked_ && now_ == now) {
    workOutSet();
    return;
  }
  unworked_.clear();
  for (std::size_t first = from - from % Block::kWide; first < rows_; first += Block::kWide)
    blocks_[first / Block::kWide].workOut(0, Block::kWide, now);
  now_ = now;
  worked_ = true;
}

std::uint32_t SeenSlides::Block::meeting(Edges box) const {
  const auto& f = figures;
  // The overlap's area as a slot's sum takes it, times 1 or 0 for whether
  // the lane shows: above zero just when both sides and their product are,
  // and the lane shows (a side at or below zero makes it zero; at infinity
  // against zero, not a number: neither is above zero). Worked out for all
  // eight lanes before any is tested, so the compiler works them together.
  float meets[kWide];
  for (std::size_t k = 0; k < kWide; ++k) {
    const float w = std::min(box.right, f[seenRight][k]) - std::max(box.left, f[seenLeft][k]);
    const float h = std::min(box.top, f[seenTop][k]) - std::max(box.bottom, f[seenBottom][k]);
    meets[k] = std::max(0.0f, w) * std::max(0.0f, h) * f[shows][k];
  }
  // Each lane's bit, then all of them together, both with no branch.
  std::uint32_t bits[kWide];
  for (std::size_t k = 0; k < kWide; ++k) bits[k] = (0u - static_cast<std::uint32_t>(meets[k] > 0.0f)) & (1u << k);
  std::uint32_t lanes = 0;
  for (const std::uint32_t bit : bits) lanes |= bit;
  return lanes;
}

}  // namespace tw
