#pragma once
// Asks the video service for the "rewardedVideo" placement. The copy on the
// game-over screen pays the reward; the copy on the board only shows it.
#include "platform/ads/rewarded_video.h"
#include "platform/object.h"

namespace tk {

class RewardAd : public tw::Component {
 public:
  bool paysReward = false;  // set with the scene

  void showVideo();
  void handleResult(tw::ShowResult result);
};

}  // namespace tk
