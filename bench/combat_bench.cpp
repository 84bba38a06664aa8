// A full move against an adventurer: the countdown event, the board's slide
// and merges, each merge's hit (floating numbers as objects, the slash, the
// adventurer event reaching every listener), the blockers' turn and a new tile,
// with the frame that follows. Defeats happen along the way and bring new
// adventurers, so the figure covers the whole fight.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "board/board_controller.h"
#include "board/board_input.h"
#include "combat/adventurer_controller.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "player/player_state.h"
#include "scenes/game.h"

namespace {

void FullMoveWithMerges(benchmark::State& state) {
  tw::log::setConsoleEcho(false);  // the runner prints nothing either
  const auto dir = std::filesystem::temp_directory_path() / "tallowick-combat-bench";
  std::filesystem::create_directories(dir);
  tw::EngineOptions options;
  options.dataDir = dir;
  tw::Engine engine(options);
  tk::registerGame(engine);
  engine.loadSceneNow("board");
  engine.frame(1.0 / 60.0);
  auto* board = tk::BoardController::instance();
  board->delay = 0.0f;  // the instant move: the work of a move without its waits
  const tk::MoveDirection ways[] = {tk::MoveDirection::Left, tk::MoveDirection::Up, tk::MoveDirection::Right,
                                    tk::MoveDirection::Down};
  std::size_t i = 0;
  for (auto _ : state) {
    if (board->state() == tk::GameState::GameOver || !board->canMove()) {
      state.PauseTiming();
      if (tk::PlayerState::instance()) tk::PlayerState::instance()->player.currentHP = 1000000;
      board->startUp();
      state.ResumeTiming();
    }
    if (tk::PlayerState::instance()) tk::PlayerState::instance()->player.currentHP = 1000000;
    tk::BoardInput::moveCounted.raise();
    board->move(ways[i++ % 4]);
    engine.frame(1.0 / 60.0);
    engine.input().beginFrame();
  }
  state.SetItemsProcessed(state.iterations());
  std::filesystem::remove_all(dir);
}
BENCHMARK(FullMoveWithMerges);

}  // namespace
