#pragma once
// A tutorial: message panels stepped through one press at a time, once per
// save. Over the board it holds play still, except on messages 2 and 5 where
// the player is meant to try a move.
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

  BoardController::Hold boardHold_;
};

}  // namespace tk
