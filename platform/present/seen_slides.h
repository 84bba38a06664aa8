#pragma once
// Where many slides are seen at one moment, worked out side by side. A
// reader that asks where dozens of rising numbers are, several times in a
// frame, keeps each as a row here: one pass works every row out at the
// clock's time, eight rows to a block of plain arrays and with no branch on
// what a row holds, and each asking after that only reads. The figures are
// seenAt's to the bit.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/present/draw_order.h"

namespace tw {

// A rectangle by its four edges, the right and the top as a reader of a
// Rect finds them (x + width, y + height), each worked out once.
struct Edges {
  float left, bottom, right, top;
};
inline Edges edgesOf(const Rect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

class SeenSlides {
 public:
  std::size_t size() const { return rows_; }
  // Rows past the old end show nothing; a row past the new end is let go.
  void resize(std::size_t rows);
  void copyRow(std::size_t from, std::size_t to);

  // A slide whose state began at the clock's time `began` and runs at
  // `speed` (Animator::stateTimeAt). False, and the row shows nothing, when
  // its tracks are not all straight: the reader works such a row out itself
  // and puts it in.
  bool set(std::size_t row, const SlideReading& slide, double began, float speed);
  void hide(std::size_t row);
  // Where a row the table does not work out is seen now; it stands until the
  // next pass, after which the row shows nothing until it is put in again.
  void put(std::size_t row, const Seen& seen);

  // Every row from `from` on at the clock's time `now`; the rows before it
  // are hidden ones, which show nothing at any time. Asked again at the same
  // time, it works out only the rows set since (a row hidden shows nothing
  // at once).
  void seeAt(double now, std::size_t from = 0);

  // The rows from `from` on that show (an alpha above zero) and cover some
  // of `box` (an overlap whose area is above zero), in order, each with
  // where it is seen: how many, written into `out` from its place `at` on
  // (its room kept from one asking to the next, and grown as need be).
  struct Met {
    Edges edges;
    std::uint32_t row;
  };
  std::size_t meeting(Edges box, std::size_t from, std::vector<Met>& out, std::size_t at = 0);
  bool shows(std::size_t row) const { return blocks_[row / Block::kWide].figures[Block::shows][row % Block::kWide] != 0.0f; }
  Edges edges(std::size_t row) const {
    const Block& b = blocks_[row / Block::kWide];
    const std::size_t k = row % Block::kWide;
    const auto& f = b.figures;
    return {f[Block::seenLeft][k], f[Block::seenBottom][k], f[Block::seenRight][k], f[Block::seenTop][k]};
  }

 private:
  // A row's figures and where it is seen, eight rows side by side, one array
  // of each figure: the pass over a block works the eight together.
  struct Block {
    static constexpr std::size_t kWide = 8;
    enum Figure : std::size_t {
      speed,
      moveFrom, moveTo, moveSpan, firstX, firstY, lastX, lastY, changeX, changeY,  // the offset track
      fadeFrom, fadeTo, fadeSpan, fadeFirst, fadeLast, fadeChange,                 // the alpha track
      left, bottom, right, top,  // the corners' box at no offset
      moves, fades, live,        // 1 or 0: the state has an offset track, an alpha track; the row is a slide
      seenLeft, seenBottom, seenRight, seenTop, shows,  // where it is seen, and whether (1 or 0)
      kFigures
    };
    double began[kWide];
    float figures[kFigures][kWide];
    float meets[kWide];  // above zero: the lane meets the box last asked about

    void workOut(std::size_t from, std::size_t to, double now);  // lanes [from, to) at `now`
    void hide(std::size_t k);
    void meet(Edges box);
  };
  std::vector<Block> blocks_;
  std::size_t rows_ = 0;
  bool worked_ = false;  // whether every row is true at `now_`, once the rows set since are worked out
  double now_ = 0.0;
  std::vector<std::uint32_t> unworked_;  // rows set since the last pass
  void workOutSet();
};

}  // namespace tw
