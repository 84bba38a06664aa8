#pragma once
// The scene's table of dialogs, requested by number. Requesters find it by type
// and do nothing when the scene has none.
#include <vector>

#include "platform/object.h"
#include "story/dialog.h"

namespace tk {

class DialogTable : public tw::Component {
 public:
  std::vector<Dialog> dialogs;

  void show(int id);
};

// Finds the scene's dialog table and requests dialog `id`; nothing without one.
void requestDialog(int id);

}  // namespace tk
