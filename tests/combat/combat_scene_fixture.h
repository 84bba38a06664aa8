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
    if (!registered_) tk::registerGame(engine());
    registered_ = true;
    engine().loadSceneNow("board");
    frames(1);
    withoutBoardStory(engine(), [this](int n) { frames(n); });
    ASSERT_NE(em(), nullptr);
    ASSERT_NE(gm(), nullptr);
    ASSERT_NE(pi(), nullptr);
  }

  tk::AdventurerController* em() { return tk::AdventurerController::em; }
  tk::BoardController* gm() { return tk::BoardController::gm; }
  tk::PlayerState* pi() { return tk::PlayerState::pi; }
  tk::CombatDisplay* ui() { return tk::CombatDisplay::uiman; }
  tk::StrikeCountdown* timer() { return engine().findObjectOfType<tk::StrikeCountdown>(); }
  tk::SpellPanel* book() { return engine().findObjectOfType<tk::SpellPanel>(); }
  tk::Adventurer& foe() { return em()->currentAdventurer; }

  // A hit as a merge deals it: a sequence of the board.
  void hit(int dmg, tk::DamageType dt = tk::DamageType::none) { gm()->startSequence(em()->hurtAdventurer(dmg, dt)); }

  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

  // Texts of the floating numbers alive now, oldest first.
  std::vector<std::string> numbers() {
    std::vector<std::string> out;
    for (auto* n : engine().findObjectsOfType<tk::FloatingNumbers>())
      if (n->t && !n->gameObject().pendingDestroy()) out.push_back(n->t->text);
    return out;
  }

  void fillBoard(int value) {
    for (auto& row : gm()->grid)
      for (auto* cell : row) cell->setValue(value);
    gm()->refreshEmptyCells();
  }

  int negativeCells() {
    int n = 0;
    for (const auto& row : gm()->values())
      for (int v : row) n += v < 0;
    return n;
  }

  bool registered_ = false;
};

}  // namespace tktest
