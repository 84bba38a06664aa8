#include "story/tutorial.h"

#include "platform/engine.h"
#include "story/dialog_table.h"
#include "story/story_links.h"

namespace tk {

namespace {

// The messages that ask the player to try a move on the board.
bool boardPlayableDuring(std::int32_t message) { return message == 2 || message == 5; }

}  // namespace

void Tutorial::showMessage(std::int32_t at, bool shown) {
  if (at < 0 || static_cast<std::size_t>(at) >= tutorialMessages.size()) return;
  if (auto* message = tutorialMessages[static_cast<std::size_t>(at)].get()) message->setActive(shown);
}

void Tutorial::onStarted() {
  if (story::recordTrigger(trigger)) {
    engine().destroy(gameObject());
    return;
  }
  // Below the level the tutorial waits for a later visit of this scene.
  if (story::playerLevel() < levelActivated) return;
  showMessage(0, true);
  startSequence(walkThrough());
}

void Tutorial::holdBoard(bool held) {
  if (!onGameBoard) return;
  if (!held)
    boardHold_.release();
  else if (!boardHold_.active())
    boardHold_ = story::holdBoard("tutorial");
}

tw::Sequence Tutorial::walkThrough() {
  holdBoard(true);
  const auto last = static_cast<std::int32_t>(tutorialMessages.size()) - 1;
  while (index < last) {
    const auto held = [this] { return engine().input().anyKey(); };
    co_await tw::until(held);
    showMessage(index, false);
    ++index;
    showMessage(index, true);
    holdBoard(!boardPlayableDuring(index));
    co_await tw::seconds(1.0f);
  }
  story::setTriggerQuietly(trigger);
  holdBoard(false);
  if (dialogTrigger != 0) requestDialog(dialogTrigger);
  engine().destroy(gameObject());
}

}  // namespace tk
