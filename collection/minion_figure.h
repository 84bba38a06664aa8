#pragma once
// The active minion in the scene: it stands beside the keeper with its own
// look and moves, strikes when the keeper does, and lends the player its
// health, mana and damage as the player's bonuses, beside the day's prize
// (player/bonus_shares.h).
#include "collection/minion_record.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/present/animator.h"
#include "platform/present/sprite_renderer.h"

namespace tk {

class MinionFigure : public tw::Component {
 public:
  // The minion on show; all numbers 0 at first, so the first change takes nothing off.
  Minion activeMinion;
  // The figure itself, a child object kept hidden until there is a minion to show.
  tw::Ref<tw::SpriteRenderer> figure;
  tw::Ref<tw::Animator> animator;

  // The roster's news of a record: an active one takes the figure's place and
  // its values replace the previous minion's in the player's bonuses.
  void updateMinion(const Minion& minion);
  bool shown() const;

 protected:
  void onEnabled() override;
  void onDisabled() override;
  void onStarted() override;

 private:
  void show(const Minion& minion);

  bool started_ = false;
  tw::Subscription rosterNews_;
  tw::Subscription strikes_;
};

}  // namespace tk
