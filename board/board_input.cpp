#include "board/board_input.h"

#include <cmath>

#include "board/board_controller.h"
#include "platform/input.h"
#include "platform/log.h"
#include "shell/sound_effects.h"

namespace tk {

void BoardInput::onStarted() {
  // Twelve per cent of the screen height, whole pixels; set once.
  dragDistance = static_cast<float>(engine().screenHeight() * 12 / 100);
  if (engine().options().uncountedArrows) arrowKeys = ArrowKeys::slideOnly;
}

void BoardInput::onUpdate() {
  // Asked once, before either source: a key and a touch ending in the same
  // frame both move the board.
  auto* board = BoardController::require("the board's input");
  if (!board || board->state() != GameState::Playing) return;
  readKeys();
  readTouch();
}

void BoardInput::countMove() {
  playSound(11);
  moveCounted.raise();
}

void BoardInput::readKeys() {
  const auto& in = engine().input();
  using tw::Key;
  // Every key that moves the board counts once a frame, however many went
  // down: the arrows are the keys a desktop player tries first, and a move
  // that never brings the adventurer's strike would make the fight a toy.
  const bool letter = in.keyDown(Key::W) || in.keyDown(Key::A) || in.keyDown(Key::S) || in.keyDown(Key::D);
  const bool arrow = in.keyDown(Key::Up) || in.keyDown(Key::Left) || in.keyDown(Key::Down) || in.keyDown(Key::Right);
  if (letter || (arrow && arrowKeys == ArrowKeys::countMoves)) countMove();
  auto* board = BoardController::instance();
  if (!board) return;
  if (in.keyDown(Key::Right) || in.keyDown(Key::D)) board->move(MoveDirection::Right);
  else if (in.keyDown(Key::Left) || in.keyDown(Key::A)) board->move(MoveDirection::Left);
  else if (in.keyDown(Key::Down) || in.keyDown(Key::S)) board->move(MoveDirection::Down);
  else if (in.keyDown(Key::Up) || in.keyDown(Key::W)) board->move(MoveDirection::Up);
}

void BoardInput::placeTrail(tw::Vec2 screen) {
  auto* trail = currentTrail.get();
  if (!trail) return;
  const tw::Vec2 world = engine().screenToScene(screen);
  trail->setPosition({world.x, world.y, trailDepth});
}

void BoardInput::readTouch() {
  const auto& in = engine().input();
  if (in.touchCount() != 1) return;
  const tw::Touch& touch = in.touch(0);
  const tw::Vec3 at{touch.position.x, touch.position.y, 0.0f};
  switch (touch.phase) {
    case tw::TouchPhase::began:
      touchStart = at;
      touchLast = at;
      if (!currentTrail && fingerTrail) {
        const tw::Vec2 world = engine().screenToScene(touch.position);
        currentTrail = &engine().instantiate(fingerTrail, tw::Vec3{world.x, world.y, trailDepth});
      }
      return;
    case tw::TouchPhase::moved:
      touchLast = at;
      placeTrail(touch.position);
      return;
    case tw::TouchPhase::stationary:
    case tw::TouchPhase::cancelled:
      return;
    case tw::TouchPhase::ended:
      break;
  }
  touchLast = at;
  if (auto* trail = currentTrail.get()) engine().destroy(*trail);
  currentTrail.reset();
  const float dx = touchLast.x - touchStart.x, dy = touchLast.y - touchStart.y;
  if (std::fabs(dx) <= dragDistance && std::fabs(dy) <= dragDistance) {
    tw::log::info("Tap");
    return;
  }
  countMove();
  MoveDirection md;
  if (std::fabs(dx) > std::fabs(dy)) {
    md = touchLast.x > touchStart.x ? MoveDirection::Right : MoveDirection::Left;
    tw::log::info(md == MoveDirection::Right ? "Right Swipe" : "Left Swipe");
  } else {
    md = touchLast.y > touchStart.y ? MoveDirection::Up : MoveDirection::Down;
    tw::log::info(md == MoveDirection::Up ? "Up Swipe" : "Down Swipe");
  }
  if (auto* board = BoardController::instance()) board->move(md);
}

}  // namespace tk
