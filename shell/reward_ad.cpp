#include "shell/reward_ad.h"

#include <string>

#include "board/board_controller.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "shell/game_over_screen.h"

namespace tk {

void RewardAd::showVideo() {
  auto& video = tw::RewardedVideo::of(engine());
  if (!video.isReady(tw::RewardedVideo::placement)) return;
  // The clip may outlive this screen; an answer for a screen that is gone is dropped.
  tw::Ref<RewardAd> self = this;
  video.show(tw::RewardedVideo::placement, [self](tw::ShowResult result) {
    if (self) self->handleResult(result);
  });
}

void RewardAd::handleResult(tw::ShowResult result) {
  switch (result) {
    case tw::ShowResult::Failed:
      tw::log::error("The ad failed to be shown.");
      return;
    case tw::ShowResult::Skipped:
      tw::log::info("The ad was skipped before reaching the end.");
      return;
    case tw::ShowResult::Finished:
      tw::log::info("The ad was successfully shown.");
      break;
  }
  if (!paysReward) return;
  auto* board = BoardController::require("the rewarded video");
  if (!board) return;
  // A finished video doubles the run's gold: the doubled amount is shown and
  // paid now, and nothing is left owing, so continuing cannot pay it again.
  const int doubled = board->payRunGold(Payout::doubled);
  if (auto* screen = gameObject().getComponent<GameOverScreen>(); screen && screen->gold) screen->gold->text = std::to_string(doubled);
}

}  // namespace tk
