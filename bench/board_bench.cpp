// What an instant board move costs through the real components (cells, styles,
// the Merge event and the cells' answers to it), beside a packed 64-bit board
// with 16-bit row tables: the most a 4 by 4 move can cost on this machine.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "bench/packed_board.h"
#include "board/board_controller.h"
#include "combat/adventurer_controller.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "scenes/game.h"
#include "shell/music_player.h"

namespace {

// The bench picks directions with its own generator so the game's random
// source draws exactly as it does in play.
struct Xorshift {
  std::uint64_t s = 0x9E3779B97F4A7C15ull;
  std::uint64_t next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  }
};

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
