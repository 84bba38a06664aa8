#pragma once
// The board's sixteen cells as plain values: what each holds (0 empty, a power
// of two, -1 plain blocker, -2 countdown blocker), which received a merge this
// move, and each countdown blocker's moves left. Cell `row * 4 + column`, row 0
// at the top. The rules read and write only this; the TileCell components show
// it, and restyle only the cells marked unshown.
#include <array>
#include <cstddef>
#include <cstdint>

namespace tk {

using CellIndex = std::uint8_t;
// A row (left to right) or a column (top to bottom) as the indices of its cells.
using LineCells = std::array<CellIndex, 4>;

constexpr CellIndex cellAt(int row, int column) { return static_cast<CellIndex>(row * 4 + column); }

// Row r holds cells [r,0] to [r,3]; column c holds cells [0,c] to [3,c].
enum class LineKind { row, column };
constexpr std::array<LineCells, 4> boardLines(LineKind kind) {
  std::array<LineCells, 4> lines{};
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 4; ++k) lines[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = kind == LineKind::row ? cellAt(i, k) : cellAt(k, i);
  return lines;
}

struct BoardCells {
  std::array<int, 16> values{};
  std::array<int, 16> countDowns{};  // meaningful on countdown blockers only
  std::uint16_t merged = 0;          // bit i: cell i received a merge in the current move
  std::uint16_t unshown = 0;         // bit i: cell i changed since its component last showed it

  static constexpr std::uint16_t bit(CellIndex i) { return static_cast<std::uint16_t>(1u << i); }

  int value(CellIndex i) const { return values[i]; }
  void set(CellIndex i, int v) {
    if (values[i] == v) return;
    values[i] = v;
    unshown |= bit(i);
  }
  bool mergedThisTurn(CellIndex i) const { return (merged & bit(i)) != 0; }
  void setMerged(CellIndex i, bool on) { merged = on ? static_cast<std::uint16_t>(merged | bit(i)) : static_cast<std::uint16_t>(merged & ~bit(i)); }
};

// What one step of a line did.
enum class StepKind { nothing, slide, merge };
struct StepResult {
  StepKind kind = StepKind::nothing;
  CellIndex target = 0;  // the cell that received the slide or the merge
  std::uint8_t pair = 0;  // which neighbouring pair acted, counted from the end the line moves toward
};

// One step of a line toward its first cell (or, mirrored, its last): walk the
// neighbouring pairs from that end; the first pair where a number tile can
// slide into an empty cell, or two equal number tiles neither of which merged
// this move can merge, does so, and the step ends. Blockers and empty cells
// never move. A merge sets the target's flag; its consequences are the board's.
//
// A step changes only the two cells of its pair, so the pairs before the one
// in front of it still find nothing: the next step may begin its walk there
// (`fromPair`) as long as nothing else wrote the cells.
enum class Toward { first, last };

inline StepResult stepLine(BoardCells& cells, const LineCells& line, Toward toward, std::size_t fromPair = 0) {
  for (std::size_t k = fromPair; k < 3; ++k) {
    const std::size_t t = toward == Toward::first ? k : 3 - k;
    const std::size_t s = toward == Toward::first ? k + 1 : 2 - k;
    const CellIndex target = line[t];
    const CellIndex source = line[s];
    const int tv = cells.values[target];
    const int sv = cells.values[source];
    if (tv == 0 && sv > 0) {
      cells.set(target, sv);
      cells.set(source, 0);
      return {StepKind::slide, target, static_cast<std::uint8_t>(k)};
    }
    if (tv > 0 && sv == tv && !cells.mergedThisTurn(target) && !cells.mergedThisTurn(source)) {
      cells.set(target, 2 * tv);
      cells.set(source, 0);
      cells.setMerged(target, true);
      return {StepKind::merge, target, static_cast<std::uint8_t>(k)};
    }
  }
  return {};
}

// Every step of one line, one after another, as repeated stepLine calls would
// make them; `onMerge(target)` hears each merge as it is made. What a merge
// sets off may write any cell (a hit that brings a boss's blockers), so after
// one the walk starts again from the end; after a slide it starts just in
// front of the slide's pair. Returns whether anything moved.
template <typename OnMerge>
bool stepWholeLine(BoardCells& cells, const LineCells& line, Toward toward, OnMerge&& onMerge) {
  bool changed = false;
  std::size_t from = 0;
  for (;;) {
    const StepResult done = stepLine(cells, line, toward, from);
    if (done.kind == StepKind::nothing) return changed;
    changed = true;
    if (done.kind == StepKind::merge) {
      onMerge(done.target);
      from = 0;
    } else {
      from = done.pair > 0 ? done.pair - 1u : 0u;
    }
  }
}

}  // namespace tk
