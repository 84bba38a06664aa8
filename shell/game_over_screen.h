#pragma once
// The game-over screen: the keeper is healed, the run's gold is shown, a video
// may double it, and continuing pays it, stores the finished run and goes
// back to the hub.
#include "platform/object.h"
#include "platform/present/label.h"

namespace tk {

class GameOverScreen : public tw::Component {
 public:
  static constexpr const char* hubScene = "warRoom";

  tw::Ref<tw::GameObject> displayPanel;  // the coin burst starts here
  tw::Ref<tw::Label> gold;
  tw::Ref<tw::GameObject> adButton;

  // The video button; it also calls the screen's RewardAd::showVideo.
  void watchVideo();
  // The continue button.
  void loadPlayfield();

 protected:
  void onStarted() override;

 private:
  bool continued_ = false;
};

}  // namespace tk
