#include "story/tutorial.h"

#include "platform/engine.h"
#include "story/dialog_table.h"
#include "story/story_links.h"

namespace tk {

namespace {

// The messages that ask the player to try a move on the board.
bool boardPlayableDuring(std::int32_t message) { return message == 2 || message == 5; }

}  // namespace

tw::GameObject* Tutorial::message(std::int32_t at) const {
  if (at < 0 || static_cast<std::size_t>(at) >= tutorialMessages.size()) return nullptr;
  return tutorialMessages[static_cast<std::size_t>(at)].get();
}

void Tutorial::onStarted() {
  if (story::recordTrigger(trigger)) {
    engine().destroy(gameObject());
    return;
  }
  // Below the level the tutorial waits for a later visit of this scene.
  if (story::playerLevel() < levelActivated) return;
  if (auto* first = message(0)) first->setActive(true);
  startSequence(walkThrough());
}

bool Tutorial::invitesAMove(std::int32_t at) const { return onGameBoard && boardPlayableDuring(at); }

// Over the board each message holds it still, except those that invite a move.
void Tutorial::holdBoardFor(std::int32_t at) {
  if (!onGameBoard || invitesAMove(at))
    boardHold_.release();
  else if (!boardHold_.active())
    boardHold_ = story::holdBoard("tutorial");
}

tw::Sequence Tutorial::walkThrough() {
  holdBoardFor(index);
  const auto last = static_cast<std::int32_t>(tutorialMessages.size()) - 1;
  const auto pressed = [this] { return engine().input().anyKey(); };
  while (index < last) {
    co_await tw::until(pressed);
    // A message that invites a move turns only when the press is over, so
    // the board reads the whole swipe first and the tiles move, as for a key.
    if (invitesAMove(index)) co_await tw::while_(pressed);
    if (auto* read = message(index)) read->setActive(false);
    ++index;
    if (auto* next = message(index)) next->setActive(true);
    // The press that turned to such a message is no move: the board stays
    // still until it is over.
    if (invitesAMove(index)) co_await tw::while_(pressed);
    holdBoardFor(index);
    co_await tw::seconds(1.0f);
  }
  story::setTriggerQuietly(trigger);
  // The moves tried while reading must not bring the first strike closer.
  if (onGameBoard) story::refillStrikeCountdown(engine());
  boardHold_.release();
  if (dialogTrigger != 0) requestDialog(dialogTrigger);
  engine().destroy(gameObject());
}

}  // namespace tk
