#include "story/pop_up.h"

#include "platform/engine.h"

namespace tk {

void popUp::onStarted() { pu = this; }

void popUp::onDestroyed() {
  if (pu == this) pu = nullptr;
}

void popUp::onEnabled() {
  if (yesButton) yesButton->onClick.add([this] { DestroyThis(); });
  if (noButton) noButton->onClick.add([this] { DestroyThis(); });
}

// Everything goes, the caller's actions too: a pop-up shown again is set up afresh.
void popUp::onDisabled() {
  if (yesButton) yesButton->onClick.clear();
  if (noButton) noButton->onClick.clear();
}

void popUp::DestroyThis() { engine().destroy(Parent.get()); }

}  // namespace tk
