// A full move against an adventurer: the countdown event, the board's slide
// and merges, each merge's hit (floating numbers as objects, the slash, the
// adventurer event reaching every listener), the blockers' turn and a new tile,
// with the frame that follows. Defeats happen along the way and bring new
// adventurers, so the figure covers the whole fight.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "bench/bench_random.h"
#include "board/board_controller.h"
#include "board/board_input.h"
#include "combat/adventurer_controller.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "player/player_state.h"
#include "player/save/save_system.h"
#include "scenes/game.h"

namespace {

using bench::Xorshift;

void FullMoveWithMerges(benchmark::State& state) {
  tw::log::setConsoleEcho(false);  // the runner prints nothing either
  const auto dir = std::filesystem::temp_directory_path() / "tallowick-combat-bench";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  tw::EngineOptions options;
  options.dataDir = dir;
  tw::Engine engine(options);
  // A keeper past every tutorial and first-time dialog: nothing holds the board.
  tk::Player keeper;
  keeper.triggers.fill(true);
  tk::SaveSystem::saveData(keeper);
  tk::registerGame(engine);
  engine.loadSceneNow("board");
  engine.frame(1.0 / 60.0);
  auto* board = tk::BoardController::instance();
  board->delay = 0.0f;  // the instant move: the work of a move without its waits
  Xorshift directions;
  std::int64_t changed = 0, restarts = 0;
  int unchangedInARow = 0;
  for (auto _ : state) {
    // A board with no move left starts over, as it does in play, and so does
    // one that blockers have jammed (free cells no tile can reach): a bench
    // that timed swipes against it would time nothing.
    if (!board->canMove() || unchangedInARow >= 8) {
      unchangedInARow = 0;
      state.PauseTiming();
      ++restarts;
      board->startUp();
      state.ResumeTiming();
    }
    // The keeper never falls, so the run goes on through boss after boss.
    if (auto* live = tk::PlayerState::instance()) live->player.currentHP = 1000000;
    tk::BoardInput::moveCounted.raise();
    board->move(static_cast<tk::MoveDirection>(directions.next() & 3));
    if (!board->moveMade) {
      ++unchangedInARow;
    } else {
      unchangedInARow = 0;
      ++changed;
      // The instant move leaves the blockers' turn out; in play every move takes it.
      board->blockersTakeTurn();
    }
    engine.frame(1.0 / 60.0);
    engine.input().beginFrame();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["changed"] = benchmark::Counter(static_cast<double>(changed) / static_cast<double>(state.iterations()));
  state.counters["restarts"] = static_cast<double>(restarts);
  if (auto* adventurers = tk::AdventurerController::instance())
    state.counters["level"] = static_cast<double>(adventurers->currentAdventurer.level);
  // The writer may still be putting the last saves into the folder.
  engine.dataFolder().finishWrites();
  std::filesystem::remove_all(dir);
}
BENCHMARK(FullMoveWithMerges);
// Fixed lengths for counting instructions, which the machine's load does not
// move: under callgrind, the 2,500-move run less the 500-move run is the
// count of 2,000 moves, setting up and the first frames left out.
BENCHMARK(FullMoveWithMerges)->Name("FullMoveWithMerges/500")->Iterations(500);
BENCHMARK(FullMoveWithMerges)->Name("FullMoveWithMerges/2500")->Iterations(2500);

}  // namespace
