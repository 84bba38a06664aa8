#pragma once
// The board screen with its fight, on a fresh engine.
#include <string>
#include <vector>

#include "board/game_manager.h"
#include "tests/board/board_story.h"
#include "board/move_timer.h"
#include "combat/effects/floating_numbers.h"
#include "combat/enemy_manager.h"
#include "combat/spells.h"
#include "combat/ui_manager.h"
#include "player/player_info.h"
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

  tk::enemyManager* em() { return tk::enemyManager::em; }
  tk::gameManager* gm() { return tk::gameManager::gm; }
  tk::playerInfo* pi() { return tk::playerInfo::pi; }
  tk::uiManager* ui() { return tk::uiManager::uiman; }
  tk::moveTimer* timer() { return engine().findObjectOfType<tk::moveTimer>(); }
  tk::spells* book() { return engine().findObjectOfType<tk::spells>(); }
  tk::enemy& foe() { return em()->currentEnemy; }

  // A hit as a merge deals it: a sequence of the board.
  void hit(int dmg, tk::DamageType dt = tk::DamageType::none) { gm()->startSequence(em()->EnemyHurt(dmg, dt)); }

  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

  // Texts of the floating numbers alive now, oldest first.
  std::vector<std::string> numbers() {
    std::vector<std::string> out;
    for (auto* n : engine().findObjectsOfType<tk::FloatingNumbers>())
      if (n->t && !n->gameObject().pendingDestroy()) out.push_back(n->t->text);
    return out;
  }

  void fillBoard(int value) {
    for (auto& row : gm()->AllTiles)
      for (auto* cell : row) cell->setNumber(value);
    gm()->UpdateEmptyTiles();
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
