#pragma once
// The adventurer's countdown: a bar that empties by one for every counted move
// and, when it reaches 0, lets the adventurer strike and refills.
#include "combat/adventurer_record.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/present/widgets.h"

namespace tk {

class StrikeCountdown : public tw::Component {
 public:
  tw::Ref<tw::Bar> countdownBar;  // set with the scene
  bool enemyTurn = false;    // true while the countdown's attack is carried out
  int damage = 10;           // the adventurer's damage, as last announced

  void countMove();
  // Full again, and the adventurer's own count with it.
  void refill();
  void updateFromAdventurer(const Adventurer& currentAdventurer);

 protected:
  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;

 private:
  tw::Subscription enemySubscription_, moveSubscription_;
};

}  // namespace tk
