// Leaving the board: the curtain closes before the next scene loads, and the
// return button asks before it throws a run away.
#include "board/board_controller.h"
#include "combat/combat_display.h"
#include "hub/shared_effects.h"
#include "shell/game_over_screen.h"
#include "story/prompt.h"

namespace tk {

namespace {
constexpr float curtainSeconds = 0.75f;
}  // namespace

tw::Sequence BoardController::transition(std::string sceneName) {
  if (auto* t = transitionAnim.get()) t->play("sceneChange");
  co_await tw::seconds(curtainSeconds);
  engine().loadScene(sceneName);
}

void BoardController::loadPlayfield(const std::string& sceneName) { startSequence(transition(sceneName)); }

void BoardController::askToReturn() {
  auto* effects = SharedEffects::instance();
  // Without the question there is no way back to Playing, so the board is
  // left as it is rather than paused for good.
  if (!effects || !effects->prompt || boardState == GameState::GameOver) return;
  boardState = GameState::Paused;
  auto& question = engine().instantiate(effects->prompt);
  auto* prompt = question.getComponentInChildren<Prompt>(true);
  if (!prompt) {
    boardState = GameState::Playing;
    engine().destroy(question);
    return;
  }
  tw::Ref<BoardController> self = this;
  prompt->ask([self] { if (self) self->cancelRun(); }, "Returning will end this current run. Are you sure?", "yes", "no",
                    [self] {
                      if (self && self->boardState == GameState::Paused) self->boardState = GameState::Playing;
                    });
}

void BoardController::cancelRun() {
  boardState = GameState::GameOver;
  // One game-over screen per run, however the end was reached.
  if (engine().findObjectOfType<GameOverScreen>()) return;
  if (auto* ui = CombatDisplay::instance(); ui && ui->gameOverCanvas) engine().instantiate(ui->gameOverCanvas);
}

}  // namespace tk
