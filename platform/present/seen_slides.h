#pragma once
// Where many slides are seen at one moment, worked out side by side. A
// reader that asks where dozens of rising numbers are, several times in a
// frame, keeps each as a row here: one pass works every row out at the
// clock's time, eight rows to a block of plain arrays and with no branch on
// what a row holds, and each asking after that only reads. The figures are
// seenAt's to the bit.
#include <bit>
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
  // of `box` (an overlap whose area is above zero), in order: `each(row,
  // edges)` for every one, with where it is seen. A reader that sums what
  // it meets works on each as it comes, with nothing written in between.
  template <class Each>
  void forEachMeeting(Edges box, std::size_t from, Each&& each) const;
  bool shows(std::size_t row) const { return blocks_[row / Block::kWide].figures[Block::shows][row % Block::kWide] != 0.0f; }
  Edges edges(std::size_t row) const { return blocks_[row / Block::kWide].edges(row % Block::kWide); }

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

    void workOut(std::size_t from, std::size_t to, double now);  // lanes [from, to) at `now`
    void hide(std::size_t k);
    // Bit k set: lane k shows and covers some of `box`.
    std::uint32_t meeting(Edges box) const;
    Edges edges(std::size_t k) const {
      return {figures[seenLeft][k], figures[seenBottom][k], figures[seenRight][k], figures[seenTop][k]};
    }
  };
  std::vector<Block> blocks_;
  std::size_t rows_ = 0;
  bool worked_ = false;  // whether every row is true at `now_`, once the rows set since are worked out
  double now_ = 0.0;
  std::vector<std::uint32_t> unworked_;  // rows set since the last pass
  void workOutSet();
};

template <class Each>
void SeenSlides::forEachMeeting(Edges box, std::size_t from, Each&& each) const {
  constexpr std::size_t wide = Block::kWide;
  for (std::size_t first = from - from % wide; first < rows_; first += wide) {
    const Block& b = blocks_[first / wide];
    // The rows before `from` and past the end show nothing; they are left
    // out all the same, so the answer never rests on that.
    std::uint32_t lanes = b.meeting(box) & (0xffu << (first < from ? from - first : 0));
    if (rows_ - first < wide) lanes &= (1u << (rows_ - first)) - 1;
    for (; lanes != 0; lanes &= lanes - 1) {
      const std::size_t k = static_cast<std::size_t>(std::countr_zero(lanes));
      each(first + k, b.edges(k));
    }
  }
}

}  // namespace tw
