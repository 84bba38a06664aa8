#pragma once
// The window's start, begun before the game builds its first scene. Most of a
// start is the graphics driver loading while the window gets its context
// (tens of milliseconds for a software driver), and none of it needs the game:
// the window is made on a thread of its own while this thread builds the
// scene. The game takes the window before its first update, so the window's
// own first events (focus, size) reach it before anything plays, as they
// would had the window been made first.
//
// Until the window is taken, nothing on this thread may touch the graphics
// library (a texture, a glyph, a render target): its first use would wait for
// the driver behind the window, or race it for the shared context.
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <SFML/Graphics/RenderWindow.hpp>

#include "platform/sfml/display_connection.h"
#include "platform/sfml/font_set.h"
#include "platform/sfml/script_steps.h"

namespace tw::sfml {

struct WindowOptions;

class WindowOpening {
 public:
  WindowOpening() = default;
  ~WindowOpening();
  WindowOpening(const WindowOpening&) = delete;
  WindowOpening& operator=(const WindowOpening&) = delete;

  // Checks what the window needs (a display, the fonts, a readable script),
  // then starts making a window for a screen of this size. Nothing: under way;
  // otherwise the exit status, the reason said on standard error.
  std::optional<int> begin(const WindowOptions& options, int screenWidth, int screenHeight);

  // The size asked for: the screen's, made smaller (aspect kept) until it fits the desktop.
  sf::Vector2u requestedSize() const { return requested_; }
  FontSet& fonts() { return fonts_; }
  const std::vector<ScriptStep>& steps() const { return steps_; }

  // Waits for the window and makes its context this thread's.
  sf::RenderWindow& take();

 private:
  void wait();

  DisplayConnection display_;
  FontSet fonts_;
  std::vector<ScriptStep> steps_;
  sf::Vector2u requested_;
  std::unique_ptr<sf::RenderWindow> window_;
  std::thread maker_;
  bool taken_ = false;
};

}  // namespace tw::sfml
