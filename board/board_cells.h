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
};

// One step of a line toward its first cell (or, mirrored, its last): walk the
// neighbouring pairs from that end; the first pair where a number tile can
// slide into an empty cell, or two equal number tiles neither of which merged
// this move can merge, does so, and the step ends. Blockers and empty cells
// never move. A merge sets the target's flag; its consequences are the board's.
enum class Toward { first, last };

inline StepResult stepLine(BoardCells& cells, const LineCells& line, Toward toward) {
  for (std::size_t k = 0; k < 3; ++k) {
    const std::size_t t = toward == Toward::first ? k : 3 - k;
    const std::size_t s = toward == Toward::first ? k + 1 : 2 - k;
    const CellIndex target = line[t];
    const CellIndex source = line[s];
    const int tv = cells.values[target];
    const int sv = cells.values[source];
    if (tv == 0 && sv > 0) {
      cells.set(target, sv);
      cells.set(source, 0);
      return {StepKind::slide, target};
    }
    if (tv > 0 && sv == tv && !cells.mergedThisTurn(target) && !cells.mergedThisTurn(source)) {
      cells.set(target, 2 * tv);
      cells.set(source, 0);
      cells.setMerged(target, true);
      return {StepKind::merge, target};
    }
  }
  return {};
}

// Every step of one line, one after another, as repeated stepLine calls would
// make them; `onMerge(target)` hears each merge as it is made. What a merge
// sets off may write any cell (a hit that brings a boss's blockers), so after
// one the walk starts again from the end. Returns whether anything moved.
//
// The steps are not made one by one: the tiles are taken from the end the
// line moves toward, and each comes to rest where the steps would bring it,
// sliding over the empty cells in front of it (each slide a step that marks
// its two cells unshown) and then merging with the number in front if the
// two are equal and neither cell has merged. Blockers never move, and a tile
// behind one rests against it. Between merges no one reads the cells, so
// the walk works on a copy of the line and writes it back before a merge is
// heard and at the end; after a merge it starts again from the end on what
// the cells hold, since the merge's consequences may have written the line.
//
// `cell(k)` is the line's k-th cell from the end it moves toward.
template <typename CellOf, typename OnMerge>
bool stepWholeLineThrough(BoardCells& cells, CellOf cell, OnMerge&& onMerge) {
  const auto cellBit = [&cell](std::size_t k) { return BoardCells::bit(cell(k)); };
  bool changed = false;
  std::array<int, 4> v{};
  std::uint16_t acted = 0;  // the cells the steps since the last write-back acted on
  const auto writeBack = [&] {
    for (std::size_t k = 0; k < 4; ++k) cells.values[cell(k)] = v[k];
    cells.unshown |= acted;
    acted = 0;
    changed = true;
  };
  for (;;) {
    for (std::size_t k = 0; k < 4; ++k) v[k] = cells.values[cell(k)];
    std::size_t rest = 0;  // where the next tile comes to rest
    bool numberInFront = false;  // cell rest - 1 holds a number tile
    bool merged = false;
    for (std::size_t p = 0; p < 4; ++p) {
      const int tile = v[p];
      if (tile == 0) continue;
      if (tile < 0) {
        rest = p + 1;
        numberInFront = false;
        continue;
      }
      if (rest < p) {
        for (std::size_t q = rest; q <= p; ++q) acted |= cellBit(q);
        v[p] = 0;
        v[rest] = tile;
      }
      if (numberInFront && v[rest - 1] == tile && (cells.merged & (cellBit(rest - 1) | cellBit(rest))) == 0) {
        v[rest - 1] = 2 * tile;
        v[rest] = 0;
        acted |= static_cast<std::uint16_t>(cellBit(rest - 1) | cellBit(rest));
        writeBack();
        cells.setMerged(cell(rest - 1), true);
        onMerge(cell(rest - 1));
        merged = true;
        break;
      }
      numberInFront = true;
      ++rest;
    }
    if (merged) continue;
    if (acted != 0) writeBack();
    return changed;
  }
}

template <Toward toward, typename OnMerge>
bool stepWholeLineToward(BoardCells& cells, const LineCells& line, OnMerge&& onMerge) {
  return stepWholeLineThrough(cells, [&line](std::size_t k) { return line[toward == Toward::first ? k : 3 - k]; }, onMerge);
}

template <typename OnMerge>
bool stepWholeLine(BoardCells& cells, const LineCells& line, Toward toward, OnMerge&& onMerge) {
  return toward == Toward::first ? stepWholeLineToward<Toward::first>(cells, line, onMerge)
                                 : stepWholeLineToward<Toward::last>(cells, line, onMerge);
}

// Every line of a kind in turn (rows from the top, columns from the left, as
// boardLines lists them), each as stepWholeLine makes it; their cells are
// worked out from the kind and the line's place, with no table to read.
// Returns whether anything moved.
template <LineKind kind, Toward toward, typename OnMerge>
bool stepEveryLine(BoardCells& cells, OnMerge&& onMerge) {
  bool moved = false;
  for (int i = 0; i < 4; ++i) {
    const auto cell = [i](std::size_t k) {
      const int place = toward == Toward::first ? static_cast<int>(k) : 3 - static_cast<int>(k);
      return kind == LineKind::row ? cellAt(i, place) : cellAt(place, i);
    };
    if (stepWholeLineThrough(cells, cell, onMerge)) moved = true;
  }
  return moved;
}

}  // namespace tk
