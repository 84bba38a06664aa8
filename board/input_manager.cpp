/*
 * Polls the keyboard and a single finger once a frame while the board is Playing and turns them
 * into calls to gameManager::Move. A swipe runs from fp, set when the touch begins, to lp, and is
 * judged only once the touch ends. A counted move raises mm before the board moves, so moveTimer's
 * countdown runs before a tile slides.
 */
#include "board/input_manager.h"

#include <cmath>

#include "board/game_manager.h"
#include "platform/input.h"
#include "platform/log.h"
#include "shell/sfx_controller.h"

namespace tk {

void inputManager::onCreated() { gm = engine().findObjectOfType<gameManager>(); }

void inputManager::onStarted() {
  // Twelve per cent of the screen height, whole pixels; set once.
  dragDistance = static_cast<float>(engine().screenHeight() * 12 / 100);
}

void inputManager::onUpdate() {
  // Asked once, before either source: a key and a touch ending in the same
  // frame both move the board.
  auto* board = gameManager::gm;
  if (!board || board->State != GameState::Playing) return;
  readKeys();
  readTouch();
}

void inputManager::countMove() {
  if (auto* sfx = sfxController::sfxCon) sfx->SwitchTrack(11);
  mm.raise();
}

void inputManager::readKeys() {
  const auto& in = engine().input();
  using tw::Key;
  // The letter keys count as the player's moves; the arrows move the board
  // without advancing the adventurer's countdown.
  if (in.keyDown(Key::W) || in.keyDown(Key::A) || in.keyDown(Key::S) || in.keyDown(Key::D)) countMove();
  // Looked up after countMove, since mm's subscribers have run by then and gm goes null when the
  // board is destroyed.
  auto* board = gameManager::gm;
  if (!board) return;
  // The first match wins, so D and W pressed in one frame count once and move right.
  if (in.keyDown(Key::Right) || in.keyDown(Key::D)) board->Move(MoveDirection::Right);
  else if (in.keyDown(Key::Left) || in.keyDown(Key::A)) board->Move(MoveDirection::Left);
  else if (in.keyDown(Key::Down) || in.keyDown(Key::S)) board->Move(MoveDirection::Down);
  else if (in.keyDown(Key::Up) || in.keyDown(Key::W)) board->Move(MoveDirection::Up);
}

void inputManager::placeTrail(tw::Vec2 screen) {
  auto* trail = currentTrail.get();
  if (!trail) return;
  const tw::Vec2 world = engine().screenToScene(screen);
  trail->setPosition({world.x, world.y, trailDepth});
}

void inputManager::readTouch() {
  const auto& in = engine().input();
  if (in.touchCount() != 1) return;
  const tw::Touch& touch = in.touch(0);
  const tw::Vec3 at{touch.position.x, touch.position.y, 0.0f};
  switch (touch.phase) {
    case tw::TouchPhase::began:
      fp = at;
      lp = at;
      if (!currentTrail && fingerTrail) {
        const tw::Vec2 world = engine().screenToScene(touch.position);
        currentTrail = &engine().instantiate(fingerTrail, tw::Vec3{world.x, world.y, trailDepth});
      }
      return;
    case tw::TouchPhase::moved:
      lp = at;
      placeTrail(touch.position);
      return;
    case tw::TouchPhase::stationary:
    case tw::TouchPhase::cancelled:
      return;
    case tw::TouchPhase::ended:
      break;
  }
  lp = at;
  if (auto* trail = currentTrail.get()) engine().destroy(*trail);
  currentTrail.reset();
  const float dx = lp.x - fp.x, dy = lp.y - fp.y;
  // Reaching the threshold exactly is still a tap: on a screen 1920 high dragDistance is 230, so
  // dx = 230 with dy = 0 moves nothing and 231 is a swipe.
  if (std::fabs(dx) <= dragDistance && std::fabs(dy) <= dragDistance) {
    tw::log::info("Tap");
    return;
  }
  // Counted without asking whether a tile can shift, so a swipe that shifts nothing still costs a
  // move.
  countMove();
  MoveDirection md;
  // A tie goes to the vertical: dx = 300, dy = 300 is Up, as y grows upward here.
  if (std::fabs(dx) > std::fabs(dy)) {
    md = lp.x > fp.x ? MoveDirection::Right : MoveDirection::Left;
    tw::log::info(md == MoveDirection::Right ? "Right Swipe" : "Left Swipe");
  } else {
    md = lp.y > fp.y ? MoveDirection::Up : MoveDirection::Down;
    tw::log::info(md == MoveDirection::Up ? "Up Swipe" : "Down Swipe");
  }
  if (auto* board = gameManager::gm) board->Move(md);
}

}  // namespace tk
