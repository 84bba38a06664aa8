#pragma once
// The visual pieces many screens share: reward bursts, the hit slash, the
// padlock, the question prompt, the tooltip and the star under the finger.
// One per scene that uses them; `ci` is the one started last.
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/shared_instance.h"
#include "platform/resources.h"

namespace tk {

class SharedEffects : public tw::Shared<SharedEffects, tw::Sharing::latest> {
 public:
  tw::Template coinBurst;
  tw::Template celebration;
  tw::Template slashEffect;
  tw::Sprite coin;
  tw::Sprite gem;
  tw::Template prompt;
  tw::Template padlock;
  tw::Template tooltip;
  tw::Template touchStar;

  // A burst attached to `spawnPoint`; the gem wins when both flags are set, and
  // with neither the burst keeps its own sprites. Returns the burst.
  tw::GameObject& celebrate(tw::GameObject& spawnPoint, bool isGemReward, bool isCoinReward);
  // A burst where the template puts it: gems, or else coins.
  tw::GameObject& celebrate(bool isGemReward);

  tw::GameObject* currentTouchStar() const { return starTouch.get(); }

 protected:
  void onUpdate() override;

 private:
  void spawnStar(tw::Vec2 screen);
  tw::Ref<tw::GameObject> starTouch;
};

// Every particle emitter of `burst` (its children's too) draws `sprite`.
void setBurstSprite(tw::GameObject& burst, const tw::Sprite& sprite);

}  // namespace tk
