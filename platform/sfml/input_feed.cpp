/*
 * Queues window events as they arrive and hands them to the engine's Input once a frame. handle()
 * flips y and sorts events into separate queues; beginFrame() applies keys, text and touches, and
 * may hold touch events back for later frames, while wheel notches wait for takeWheel(). The mouse
 * shares the touch queue as finger 0, and mouseHeld_ pairs each of its presses with one end or
 * cancel.
 */
#include "platform/sfml/input_feed.h"

#include <optional>
#include <set>

#include "platform/sfml/text_layout.h"

namespace tw::sfml {
namespace {

std::optional<Key> gameKey(sf::Keyboard::Key k) {
  switch (k) {
    case sf::Keyboard::W: return Key::W;
    case sf::Keyboard::A: return Key::A;
    case sf::Keyboard::S: return Key::S;
    case sf::Keyboard::D: return Key::D;
    case sf::Keyboard::Up: return Key::Up;
    case sf::Keyboard::Down: return Key::Down;
    case sf::Keyboard::Left: return Key::Left;
    case sf::Keyboard::Right: return Key::Right;
    case sf::Keyboard::Space: return Key::Space;
    case sf::Keyboard::Enter: return Key::Enter;
    case sf::Keyboard::Escape: return Key::Escape;
    case sf::Keyboard::Backspace: return Key::Backspace;
    case sf::Keyboard::Delete: return Key::Delete;
    case sf::Keyboard::Home: return Key::Home;
    case sf::Keyboard::End: return Key::End;
    default: return std::nullopt;
  }
}

}  // namespace

void InputFeed::handle(const sf::Event& e, unsigned windowHeight) {
  const float h = static_cast<float>(windowHeight);
  // In a window 1280 high, y 100 from the top becomes 1180 from the bottom.
  auto at = [h](int x, int y) { return Vec2{static_cast<float>(x), h - static_cast<float>(y)}; };
  // The position is kept whether or not the button is held, because cancelPointer() gets no event
  // to read one from.
  if (e.type == sf::Event::MouseButtonPressed || e.type == sf::Event::MouseButtonReleased)
    mouseAt_ = at(e.mouseButton.x, e.mouseButton.y);
  if (e.type == sf::Event::MouseMoved) mouseAt_ = at(e.mouseMove.x, e.mouseMove.y);
  switch (e.type) {
    case sf::Event::MouseButtonPressed:
      // A press while already held is ignored, so the mouse cannot begin twice without an end
      // between.
      if (e.mouseButton.button == sf::Mouse::Left && !mouseHeld_) {
        mouseHeld_ = true;
        touches_.push_back({0, TouchPhase::began, at(e.mouseButton.x, e.mouseButton.y)});
      }
      break;
    case sf::Event::MouseMoved:
      if (mouseHeld_) touches_.push_back({0, TouchPhase::moved, at(e.mouseMove.x, e.mouseMove.y)});
      break;
    case sf::Event::MouseButtonReleased:
      // After cancelPointer() the flag is already down, so the late release adds no second ending.
      if (e.mouseButton.button == sf::Mouse::Left && mouseHeld_) {
        mouseHeld_ = false;
        touches_.push_back({0, TouchPhase::ended, at(e.mouseButton.x, e.mouseButton.y)});
      }
      break;
    case sf::Event::TouchBegan:
      touches_.push_back({static_cast<int>(e.touch.finger), TouchPhase::began, at(e.touch.x, e.touch.y)});
      break;
    case sf::Event::TouchMoved:
      touches_.push_back({static_cast<int>(e.touch.finger), TouchPhase::moved, at(e.touch.x, e.touch.y)});
      break;
    case sf::Event::TouchEnded:
      touches_.push_back({static_cast<int>(e.touch.finger), TouchPhase::ended, at(e.touch.x, e.touch.y)});
      break;
    case sf::Event::KeyPressed:
    case sf::Event::KeyReleased:
      if (auto k = gameKey(e.key.code)) keys_.push_back({*k, e.type == sf::Event::KeyPressed});
      break;
    case sf::Event::TextEntered:
      // Control characters arrive as keys (Backspace, Enter), not as text.
      if (e.text.unicode >= 0x20 && e.text.unicode != 0x7F) typed_ += encodeUtf8(static_cast<char32_t>(e.text.unicode));
      break;
    case sf::Event::MouseWheelScrolled:
      if (e.mouseWheelScroll.wheel == sf::Mouse::VerticalWheel)
        wheel_.push_back({at(e.mouseWheelScroll.x, e.mouseWheelScroll.y), e.mouseWheelScroll.delta});
      break;
    default: break;
  }
}

void InputFeed::cancelPointer() {
  if (!mouseHeld_) return;
  mouseHeld_ = false;
  touches_.push_back({0, TouchPhase::cancelled, mouseAt_});
}

void InputFeed::beginFrame(Input& input) {
  input.beginFrame();
  for (const auto& k : keys_) {
    if (k.down) input.pressKey(k.key);
    else input.releaseKey(k.key);
  }
  keys_.clear();
  if (!typed_.empty()) input.typeText(typed_);
  typed_.clear();
  // One change of phase per finger and frame; moves in between are merged.
  std::set<int> settled;
  std::deque<TouchEvent> later;
  for (const auto& t : touches_) {
    // Once a finger has begun or ended in this frame, its later events wait, moves included, which
    // keeps them in order; other fingers carry on. A queue of began, moved, ended gives began now,
    // then moved and ended in the next frame.
    if (settled.count(t.finger)) {
      later.push_back(t);
      continue;
    }
    input.setTouch(t.finger, t.phase, t.position);
    if (t.phase != TouchPhase::moved) settled.insert(t.finger);
  }
  // Events handled before the next frame are appended behind these, so each finger's order still
  // holds.
  touches_ = std::move(later);
}

}  // namespace tw::sfml
