// Leaving the board: the curtain closes before the next scene loads, and the
// return button asks before it throws a run away.
#include "board/game_manager.h"
#include "combat/ui_manager.h"
#include "hub/common_items.h"
#include "shell/game_over_controller.h"
#include "story/prompt.h"

namespace tk {

namespace {
constexpr float curtainSeconds = 0.75f;
}  // namespace

tw::Sequence gameManager::Transition(std::string sceneName) {
  if (auto* t = transistionAnim.get()) t->play("sceneChange");
  co_await tw::seconds(curtainSeconds);
  engine().loadScene(sceneName);
}

void gameManager::LoadPlayfield(const std::string& sceneName) { startSequence(Transition(sceneName)); }

void gameManager::ReturnButton() {
  auto* ci = CommonItems::ci;
  // Without the question there is no way back to Playing, so the board is
  // left as it is rather than paused for good.
  if (!ci || !ci->prompt || State == GameState::GameOver) return;
  State = GameState::Paused;
  auto& question = engine().instantiate(ci->prompt);
  auto* prompt = question.getComponentInChildren<Prompt>(true);
  if (!prompt) {
    State = GameState::Playing;
    engine().destroy(question);
    return;
  }
  tw::Ref<gameManager> self = this;
  prompt->SetValues([self] { if (self) self->CancelRun(); }, "Returning will end this current run. Are you sure?", "yes", "no",
                    [self] {
                      if (self && self->State == GameState::Paused) self->State = GameState::Playing;
                    });
}

void gameManager::CancelRun() {
  State = GameState::GameOver;
  // One game-over screen per run, however the end was reached.
  if (engine().findObjectOfType<gameOverController>()) return;
  if (auto* ui = uiManager::uiman; ui && ui->gameOverCanvas) engine().instantiate(ui->gameOverCanvas);
}

}  // namespace tk
