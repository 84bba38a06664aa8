/*
 * Loads the board scene before each test and gives short access to the live singletons, so tests
 * can change the fight's state directly and then step frames to see what follows.
 */
#pragma once
// The board screen with its fight, on a fresh engine.
#include <string>
#include <vector>

#include "board/board_controller.h"
#include "tests/board/board_story.h"
#include "board/strike_countdown.h"
#include "combat/effects/floating_numbers.h"
#include "combat/adventurer_controller.h"
#include "combat/spell_panel.h"
#include "combat/combat_display.h"
#include "player/player_state.h"
#include "scenes/game.h"
#include "tests/platform/engine_fixture.h"

namespace tktest {

class CombatScene : public EngineTest {
 protected:
  void SetUp() override { openBoard(); }

  void openBoard() {
    // The game is registered once per engine, so a test may call openBoard() again to reload the
    // scene.
    if (!registered_) tk::registerGame(engine());
    registered_ = true;
    engine().loadSceneNow("board");
    frames(1);
    withoutBoardStory(engine(), [this](int n) { frames(n); });
    // A failed assertion returns from openBoard() only; during SetUp it also keeps the test body
    // from running.
    ASSERT_NE(adventurers(), nullptr);
    ASSERT_NE(board(), nullptr);
    ASSERT_NE(playerState(), nullptr);
  }

  tk::AdventurerController* adventurers() { return tk::AdventurerController::instance(); }
  tk::BoardController* board() { return tk::BoardController::instance(); }
  tk::PlayerState* playerState() { return tk::PlayerState::instance(); }
  tk::CombatDisplay* ui() { return tk::CombatDisplay::instance(); }
  tk::StrikeCountdown* timer() { return engine().findObjectOfType<tk::StrikeCountdown>(); }
  tk::SpellPanel* book() { return engine().findObjectOfType<tk::SpellPanel>(); }
  // A reference into the controller: writes change the running fight, and the next adventurer
  // replaces what it refers to.
  tk::Adventurer& foe() { return adventurers()->currentAdventurer; }

  // A hit as a merge deals it: a sequence of the board.
  void hit(int dmg, tk::DamageType dt = tk::DamageType::none) { board()->startSequence(adventurers()->hurtAdventurer(dmg, dt)); }

  // Counts 60 frames to the second and rounds to the nearest, so 0.3 gives 18 frames even if the
  // float product falls slightly short.
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

  // Texts of the floating numbers alive now, oldest first.
  std::vector<std::string> numbers() {
    std::vector<std::string> out;
    for (auto* n : engine().findObjectsOfType<tk::FloatingNumbers>())
      if (n->t && !n->gameObject().pendingDestroy()) out.push_back(n->t->text);
    return out;
  }

  void fillBoard(int value) {
    for (auto& row : board()->grid)
      for (auto* cell : row) cell->setValue(value);
    // Setting cells directly is followed by a refresh, so code that looks for empty cells sees the
    // new grid; 0 means empty.
    board()->refreshEmptyCells();
  }

  int negativeCells() {
    int n = 0;
    // Blockers are the cells with values below zero, so each one adds 1 whatever its exact value.
    for (const auto& row : board()->values())
      for (int v : row) n += v < 0;
    return n;
  }

  bool registered_ = false;
};

}  // namespace tktest
