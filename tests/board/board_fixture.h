#pragma once
// The real board scene on a fresh engine, with helpers to lay out cells and to
// hear what the board sets off (hits on the adventurer, Merge events). The
// adventurer is made too strong to fall, so every hit shows as lost health.
#include <array>
#include <vector>

#include "board/board_controller.h"
#include "combat/adventurer_controller.h"
#include "platform/engine.h"
#include "scenes/game.h"
#include "tests/board/board_story.h"
#include "tests/platform/engine_fixture.h"

namespace tktest {

using Grid = std::array<std::array<int, 4>, 4>;

class BoardTest : public EngineTest {
 protected:
  // Screen height in pixels; the swipe threshold is 12 per cent of it.
  explicit BoardTest(int screenHeight = 1920) {
    engine().setScreenSize(screenHeight * 9 / 16, screenHeight);
    tk::registerGame(engine());
    engine().loadSceneNow("board");
    frames(1);
    withoutBoardStory(engine(), [this](int n) { frames(n); });
    if (auto* adventurers = tk::AdventurerController::instance()) {
      auto& foe = adventurers->currentAdventurer;
      foe.hp = foe.maxHP = 1'000'000;
      health_ = foe.hp;
      hits_ = tk::AdventurerController::adventurerChanged.subscribe([this](const tk::Adventurer& e) {
        if (e.hp < health_) hits.push_back(health_ - e.hp);
        health_ = e.hp;
      });
    }
    mergeCount_ = tk::BoardController::mergeMade.subscribe([this] { ++merges; });
  }

  tk::BoardController& board() { return *tk::BoardController::instance(); }
  tk::TileCell& cell(int r, int c) { return *board().grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }

  void setGrid(const Grid& g) {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) cell(r, c).setValue(g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    board().refreshEmptyCells();
  }
  Grid grid() { return board().values(); }
  int count(int value) {
    int n = 0;
    for (auto& row : grid())
      for (int v : row) n += v == value;
    return n;
  }

  std::vector<int> hits;  // damage of every hit a merge started
  int merges = 0;         // Merge raisings

 private:
  tw::Subscription mergeCount_, hits_;
  int health_ = 0;
};

}  // namespace tktest
