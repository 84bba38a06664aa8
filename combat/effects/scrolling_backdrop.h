#pragma once
// The backdrop behind the adventurer: scrolls sideways for ever and, now and
// then after a defeat, wipes over to another picture with new music.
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

 protected:
  void onEnabled() override;
  void onStarted() override;
  void onUpdate() override;
  void onDisabled() override;

 private:
  void putRandomTexture();
  tw::Sequence swap();

  tw::SpriteRenderer* renderer_ = nullptr;
  tw::Animator* animator_ = nullptr;
  tw::Subscription subscription_;
};

}  // namespace tk
