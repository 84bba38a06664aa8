#pragma once
// The player's gold and gems on a panel that covers the hub's own purse (the
// dungeon panel), so a price can be weighed against what is in hand.
#include "platform/event.h"
#include "platform/object.h"
#include "platform/present/label.h"

namespace tk {

class PurseDisplay : public tw::Component {
 public:
  tw::Ref<tw::Label> gold;
  tw::Ref<tw::Label> gems;

 protected:
  void onEnabled() override;
  void onDisabled() override;

 private:
  void show(int goldInHand, int gemsInHand);
  tw::Subscription money_;
};

}  // namespace tk
