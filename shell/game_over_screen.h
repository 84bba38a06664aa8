#pragma once
// The game-over screen: the keeper is healed, the run's gold is shown, a video
// may double it, and continuing pays it, stores the finished run and goes
// back to the hub. A keeper who fell gets a moment on the ground before the
// screen comes; a run given up from the return question is not told as a fall.
#include <vector>

#include "platform/object.h"
#include "platform/present/animator.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"
#include "platform/sequence.h"

namespace tk {

class GameOverScreen : public tw::Component {
 public:
  static constexpr const char* hubScene = "warRoom";
  // The keeper's fall plays out, and lies still a moment, before the screen fades in.
  static constexpr float fallSeconds = 1.4f;
  static constexpr const char* fallenHeadline = "<color=#FF6A58>The keeper has fallen</color>";
  static constexpr const char* gaveUpHeadline = "<color=#FFD84A>The keeper left the desk</color>";

  tw::Ref<tw::GameObject> displayPanel;  // the coin burst starts here
  tw::Ref<tw::Label> gold;
  tw::Ref<tw::GameObject> adButton;
  tw::Ref<tw::GameObject> continueButton;
  float continueAloneY = 0.0f;  // where the way out moves once the video is gone
  tw::Ref<tw::Label> headline;
  // The screen's own animator: "afterFall" waits out the keeper's fall and
  // fades the screen in; "open" shows it at once.
  tw::Ref<tw::Animator> entrance;

  // The video button; it also calls the screen's RewardAd::showVideo.
  void watchVideo();
  // The continue button.
  void loadPlayfield();

 protected:
  void onStarted() override;

 private:
  void hideVideo();
  tw::Sequence revealAfterTheFall(std::vector<tw::Ref<tw::Button>> buttons);
  bool continued_ = false;
};

}  // namespace tk
