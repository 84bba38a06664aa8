#pragma once
// The visual pieces many screens share: reward bursts, the hit slash, the
// padlock, the question prompt, the tooltip and the star under the finger.
// One per scene that uses them; `ci` is the one started last.
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/shared_instance.h"
#include "platform/resources.h"

namespace tk {

class Prompt;

// What a burst shows: its own sprites, coins or gems.
enum class BurstLook { own, coins, gems };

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

  // A burst attached to `spawnPoint`. Returns the burst.
  tw::GameObject& celebrate(tw::GameObject& spawnPoint, BurstLook look);
  // A burst where the template puts it, of coins or gems.
  tw::GameObject& celebrate(BurstLook look);

  tw::GameObject* currentTouchStar() const { return starTouch.get(); }

  // A new question from the prompt template, for the caller to ask; nothing
  // (with an error line) when the template holds no Prompt.
  Prompt* openPrompt();

 protected:
  void onUpdate() override;

 private:
  void spawnStar(tw::Vec2 screen);
  tw::Ref<tw::GameObject> starTouch;
};

// Every particle emitter of `burst` (its children's too) draws `sprite`.
void setBurstSprite(tw::GameObject& burst, const tw::Sprite& sprite);

}  // namespace tk
