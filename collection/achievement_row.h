#pragma once
// One row of the achievements panel: the achievement's text and progress, a
// check mark once it is completed, and the claim button while its reward
// waits. The claim pays the coins, then the gems, and bursts them.
#include <cstddef>

#include "platform/object.h"
#include "platform/present/label.h"

namespace tk {

class AchievementRow : public tw::Component {
 public:
  tw::Ref<tw::GameObject> checkMark;
  tw::Ref<tw::Label> bodyText;
  tw::Ref<tw::GameObject> claimButton;
  tw::Ref<tw::Label> rewardText;  // what the claim pays
  std::size_t index = 0;  // the row's achievement: its place in the tracker's live list

  // Shows the achievement as the list has it now.
  void fill();
  void claimReward();

 protected:
  void onStarted() override { fill(); }
};

}  // namespace tk
