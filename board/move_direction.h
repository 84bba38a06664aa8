#pragma once
// The four ways a swipe or a key can push the board.
namespace tk {

enum class MoveDirection { Left, Right, Up, Down };

}  // namespace tk
