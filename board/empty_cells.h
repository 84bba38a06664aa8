#pragma once
// The board's list of empty cells, in the order it was refreshed: at most the
// sixteen cells of the grid, so it lives in place and a move never allocates.
#include <array>
#include <cstddef>

#include "board/board_cells.h"

namespace tk {

class EmptyCells {
 public:
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  void clear() { count_ = 0; }
  void push_back(CellIndex at) {
    if (count_ < at_.size()) at_[count_++] = at;
  }
  // The cells of `values` that hold 0, in the grid's order. Each cell is
  // written and kept only if empty, so the refill takes no branch per cell.
  // The count is a local: a store into the byte array may alias the member,
  // which would go through memory on every cell.
  void refill(const std::array<int, 16>& values) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
      at_[count] = static_cast<CellIndex>(i);
      count += values[i] == 0 ? 1 : 0;
    }
    count_ = count;
  }
  CellIndex operator[](std::size_t i) const { return at_[i]; }
  // Takes entry i out; the ones after it move up, keeping their order.
  void erase(std::size_t i) {
    const std::size_t count = count_;
    for (std::size_t k = i + 1; k < count; ++k) at_[k - 1] = at_[k];
    count_ = count - 1;
  }

 private:
  std::array<CellIndex, 16> at_{};
  std::size_t count_ = 0;
};

}  // namespace tk
