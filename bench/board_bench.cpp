// What an instant board move costs through the real components (cells, styles,
// the Merge event and the cells' answers to it), the board's rules alone on its
// plain cells, and a packed 64-bit board with 16-bit row tables: the most a
// 4 by 4 move can cost on this machine.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "bench/bench_random.h"
#include "bench/packed_board.h"
#include "board/board_cells.h"
#include "board/board_controller.h"
#include "combat/adventurer_controller.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "scenes/game.h"
#include "shell/music_player.h"

namespace {

using bench::Xorshift;

void BM_MoveThroughComponents(benchmark::State& state) {
  tw::log::setConsoleEcho(false);
  tw::EngineOptions options;
  options.dataDir = std::filesystem::temp_directory_path() / "tallowick-bench";
  tw::Engine engine(options);
  tk::registerGame(engine);
  engine.loadSceneNow("board");
  engine.frame(1.0 / 60.0);
  // No music: a fresh board asks for a new track with a fade, and a bench that
  // makes a thousand boards a second would stack fades no player could cause.
  if (auto* music = tk::MusicPlayer::instance()) engine.destroy(music->gameObject());
  // The board alone: no adventurer takes the hits.
  if (auto* adventurers = tk::AdventurerController::instance()) engine.destroy(adventurers->gameObject());
  engine.frame(1.0 / 60.0);
  auto& board = *tk::BoardController::instance();
  board.delay = 0.0f;  // instant moves
  Xorshift dirs;
  std::int64_t n = 0;
  for (auto _ : state) {
    board.move(static_cast<tk::MoveDirection>(dirs.next() & 3));
    // The merge effects are objects with their own lifetime; let a frame go
    // by now and then so they end, as they would on screen.
    if ((++n & 255) == 0) {
      engine.frame(1.0);
      for (auto& row : board.grid)
        for (tk::TileCell* t : row) t->anim->clearRequests();
      if (auto* a = board.playerAnimator.get()) a->clearRequests();
    }
  }
  state.SetItemsProcessed(n);
}
BENCHMARK(BM_MoveThroughComponents);

// The board's own rules on its plain cells (board/board_cells.h), without the
// components: the steps of an instant move with their merge flags, the new
// tile, and a fresh board when no move is left. The first figure less this one
// is what the components and a merge's consequences add.
void BM_MoveOnBoardCells(benchmark::State& state) {
  std::array<tk::LineCells, 4> rows{}, columns{};
  for (int i = 0; i < 4; ++i) {
    rows[static_cast<std::size_t>(i)] = {tk::cellAt(i, 0), tk::cellAt(i, 1), tk::cellAt(i, 2), tk::cellAt(i, 3)};
    columns[static_cast<std::size_t>(i)] = {tk::cellAt(0, i), tk::cellAt(1, i), tk::cellAt(2, i), tk::cellAt(3, i)};
  }
  tk::BoardCells cells;
  Xorshift rng;
  const auto spawn = [&] {
    std::array<tk::CellIndex, 16> empty{};
    std::size_t n = 0;
    for (tk::CellIndex i = 0; i < 16; ++i)
      if (cells.values[i] == 0) empty[n++] = i;
    if (n == 0) return;
    const std::uint64_t r = rng.next();
    cells.set(empty[(r >> 8) % n], (r & 0xFF) % 10 == 0 ? 4 : 2);
  };
  const auto canMove = [&] {
    for (int i = 0; i < 16; ++i) {
      const int v = cells.values[static_cast<std::size_t>(i)];
      if (v == 0) return true;
      if (v > 0 && i % 4 < 3 && cells.values[static_cast<std::size_t>(i + 1)] == v) return true;
      if (v > 0 && i < 12 && cells.values[static_cast<std::size_t>(i + 4)] == v) return true;
    }
    return false;
  };
  spawn();
  spawn();
  for (auto _ : state) {
    const auto md = static_cast<tk::MoveDirection>(rng.next() & 3);
    const auto& lines = md == tk::MoveDirection::Left || md == tk::MoveDirection::Right ? rows : columns;
    const tk::Toward toward = md == tk::MoveDirection::Left || md == tk::MoveDirection::Up ? tk::Toward::first : tk::Toward::last;
    cells.merged = 0;  // no blockers here, so every flag clears
    bool moved = false;
    for (const auto& line : lines)
      if (tk::stepWholeLine(cells, line, toward, [](tk::CellIndex) {})) moved = true;
    cells.unshown = 0;
    if (moved) {
      spawn();
      if (!canMove()) {
        cells = {};
        spawn();
        spawn();
      }
    }
    benchmark::DoNotOptimize(cells);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoveOnBoardCells);

// ---- the reference (bench/packed_board.h).

using packed::move;
using packed::RowTables;
using packed::tables;

// A tile of 2 (nine times in ten) or 4 on a random empty cell.
std::uint64_t spawn(std::uint64_t b, Xorshift& rng) {
  std::array<int, 16> empty{};
  int n = 0;
  for (int i = 0; i < 16; ++i)
    if (((b >> (4 * i)) & 15) == 0) empty[static_cast<std::size_t>(n++)] = i;
  if (!n) return b;
  const std::uint64_t r = rng.next();
  const int cell = empty[static_cast<std::size_t>((r >> 8) % static_cast<std::uint64_t>(n))];
  return b | std::uint64_t{(r & 0xFF) % 10 == 0 ? 2u : 1u} << (4 * cell);
}

// As the game does: after the new tile, a board with no move left starts again.
std::uint64_t afterMove(std::uint64_t moved, const RowTables& t, Xorshift& rng) {
  const std::uint64_t b = spawn(moved, rng);
  for (int d = 0; d < 4; ++d)
    if (move(b, d, t) != b) return b;
  return spawn(spawn(0, rng), rng);
}

void BM_MovePackedReference(benchmark::State& state) {
  const RowTables& t = tables();
  Xorshift rng;
  std::uint64_t b = spawn(spawn(0, rng), rng);
  for (auto _ : state) {
    const std::uint64_t moved = move(b, static_cast<int>(rng.next() & 3), t);
    if (moved != b) b = afterMove(moved, t, rng);
    benchmark::DoNotOptimize(b);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MovePackedReference);

}  // namespace
