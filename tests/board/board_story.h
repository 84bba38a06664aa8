#pragma once
// The board scene brings its story along: the first-visit tutorial, which
// pauses the board until it is read, and the dialog box with its table, which
// pauses it again for a boss. Tests of the board's own rules start past them.
#include <functional>

#include "platform/engine.h"

namespace tktest {

// Runs the frame that removes them (`frames` steps the engine); their holds on
// the board go with them.
inline void withoutBoardStory(tw::Engine& engine, const std::function<void(int)>& frames) {
  engine.forEachObject([&engine](tw::GameObject& o) {
    if (o.parent() && o.parent()->parent() == nullptr &&
        (o.name == "Tutorial_board" || o.name == "DialogManager" || o.name == "DialogText"))
      engine.destroy(o);
  });
  frames(1);
}

}  // namespace tktest
