// Leaving the board and ending the run: the curtain closes before the next
// scene loads, the return button asks before it throws a run away, and the
// run's end and its gold each happen once.
#include "board/board_controller.h"
#include "combat/combat_display.h"
#include "hub/shared_effects.h"
#include "player/player_state.h"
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
  if (runEnded_ || questionHold_.active()) return;
  auto* effects = SharedEffects::require("the return question");
  // Without the question there is no way to answer, so the board is left as it is.
  auto* prompt = effects ? effects->openPrompt() : nullptr;
  if (!prompt) return;
  questionHold_ = hold("return question");
  tw::Ref<BoardController> self = this;
  prompt->ask([self] { if (self) self->cancelRun(); }, "Returning will end this current run. Are you sure?", "yes", "no",
              [self] {
                if (self) self->questionHold_.release();
              });
}

void BoardController::endRun(RunEnd how) {
  questionHold_.release();
  if (runEnded_) return;
  runEnded_ = true;
  endedHow_ = how;
  auto* display = CombatDisplay::require("the end of a run");
  if (display && display->gameOverCanvas) engine().instantiate(display->gameOverCanvas);
}

int BoardController::payRunGold(Payout payout) {
  if (goldPaid_) return 0;
  goldPaid_ = true;
  const int gold = runSnapshot.accumulatedGold * (payout == Payout::doubled ? 2 : 1);
  runSnapshot.accumulatedGold = 0;
  if (auto* playerState = PlayerState::instance()) {
    playerState->updateMoney(gold, Currency::gold, Money::earn);
    playerState->savePlayer();
  }
  // The file must not keep owing gold the player now has.
  saveSnapshot();
  return gold;
}

void BoardController::finishRun(const std::string& hubScene) {
  payRunGold(Payout::asWon);
  saveSnapshot();
  loadPlayfield(hubScene);
}

}  // namespace tk
