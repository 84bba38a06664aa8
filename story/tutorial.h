#pragma once
// A tutorial: message panels stepped through one press at a time, once per
// save. Over the board it holds play still, except on messages 2 and 5 where
// the player is meant to try a move: there the page turns when the press is
// over, so a swipe moves the tiles first; and when the tutorial ends, the
// adventurer's countdown starts full.
#include <cstdint>
#include <vector>

#include "board/board_controller.h"
#include "platform/object.h"

namespace tk {

class Tutorial : public tw::Component {
 public:
  std::vector<tw::Ref<tw::GameObject>> tutorialMessages;
  std::int32_t index = 0;
  std::int32_t trigger = 0;
  bool onGameBoard = false;
  std::int32_t levelActivated = 0;
  std::int32_t dialogTrigger = 0;

  tw::Sequence walkThrough();

 protected:
  void onStarted() override;

 private:
  tw::GameObject* message(std::int32_t at) const;
  void holdBoardFor(std::int32_t message);
  bool invitesAMove(std::int32_t message) const;

  BoardController::Hold boardHold_;
};

}  // namespace tk
