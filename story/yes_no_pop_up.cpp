#include "story/yes_no_pop_up.h"

#include "platform/engine.h"

namespace tk {

void YesNoPopUp::onEnabled() {
  if (yesButton) yesButton->onClick.add([this] { close(); });
  if (noButton) noButton->onClick.add([this] { close(); });
}

// Everything goes, the caller's actions too: a pop-up shown again is set up afresh.
void YesNoPopUp::onDisabled() {
  if (yesButton) yesButton->onClick.clear();
  if (noButton) noButton->onClick.clear();
}

void YesNoPopUp::close() { engine().destroy(parentObject.get()); }

}  // namespace tk
