#include "story/dialog_table.h"

#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "story/dialog_box.h"
#include "story/story_links.h"

namespace tk {

void DialogTable::show(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= dialogs.size()) {
    tw::log::warning("Dialog requested does not exist!");
    return;
  }
  const Dialog& chat = dialogs[static_cast<std::size_t>(id)];
  const bool seen = story::triggerSet(chat.triggerID);
  if (seen && chat.triggerID != 0) {
    tw::log::info("That trigger is already activated. (" + std::to_string(id) + ").");
    return;
  }
  // Without a dialog box nothing was shown, so the trigger stays unset and the
  // dialog can still be seen on a screen that has one.
  if (!DialogBox::instance()) return;
  DialogBox::instance()->open(chat);
  if (chat.triggerID != 0) story::fireTrigger(chat.triggerID);
}

void requestDialog(int id) {
  if (!tw::Engine::exists()) return;
  if (auto* table = tw::Engine::current().findObjectOfType<DialogTable>()) table->show(id);
}

}  // namespace tk
