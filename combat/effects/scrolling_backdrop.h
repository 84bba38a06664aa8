#pragma once
// The backdrop behind the adventurer: scrolls sideways for ever and, now and
// then after a defeat, wipes over to another picture with new music. Which
// picture, and after which defeats it changes, follows from the adventurers'
// levels, so a reopened run stands in the room it was left in.
#include <vector>

#include "combat/adventurer_record.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/present/animator.h"
#include "platform/present/sprite_renderer.h"
#include "platform/resources.h"
#include "platform/sequence.h"

namespace tk {

class ScrollingBackdrop : public tw::Component {
 public:
  static constexpr float swipeSeconds = 0.56f;

  float scrollSpeed = 0.04f;
  std::vector<tw::Sprite> tex;  // the backdrops, set with the scene

  void updateAdventurer(const Adventurer& en);

  // About one defeat in four moves the fight to another room.
  static bool changesAfterDefeatOf(int level);
  // The backdrop (an index into `count` pictures) behind the adventurer of `level`.
  static int backdropFor(int level, int count);

 protected:
  void onEnabled() override;
  void onStarted() override;
  void onUpdate() override;
  void onDisabled() override;

 private:
  void show(int index);
  tw::Sequence swap(int index);

  tw::SpriteRenderer* renderer_ = nullptr;
  tw::Animator* animator_ = nullptr;
  tw::Subscription subscription_;
  int shown_ = -1;
  // The room last worked out for an adventurer's level, and for how many pictures.
  int roomLevel_ = 0;
  int roomCount_ = -1;
  int room_ = -1;
};

}  // namespace tk
