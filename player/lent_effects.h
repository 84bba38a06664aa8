#pragma once
// Effects the player state shows but does not own: the slash of the shared
// effects and the floating numbers of the combat display. Their owners lend
// them here while their object lives; when nothing is lent, or the lender's
// object is gone, nothing is created.
#include <functional>
#include <utility>

#include "platform/engine.h"

namespace tk {

// A template offered by a scene object for as long as that object lives.
class LentTemplate {
 public:
  void lend(tw::GameObject& owner, tw::Template t) {
    owner_ = tw::Ref<tw::GameObject>(owner);
    template_ = std::move(t);
  }
  void withdraw() {
    owner_.reset();
    template_ = {};
  }
  const tw::Template* get() const { return owner_ && template_ ? &template_ : nullptr; }

 private:
  tw::Ref<tw::GameObject> owner_;
  tw::Template template_;
};

struct PlayerEffects {
  // The shared hit slash (set by the scene's shared effects).
  LentTemplate slashEffect;
  // The combat display's floating-number template, and how a fresh copy is
  // told its number (a heal shows "+", a loss "-").
  LentTemplate floatingText;
  std::function<void(tw::GameObject& copy, int value, bool add)> showFloatingText;
};

// One set per engine, so a test's engine never sees another's lenders.
inline PlayerEffects& playerEffects(tw::Engine& engine) { return engine.extension<PlayerEffects>(); }

}  // namespace tk
