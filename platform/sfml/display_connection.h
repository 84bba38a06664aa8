#pragma once

#include <string>

namespace tw::sfml {

// A connection of our own to the X display, opened before anything of SFML's.
// SFML aborts the whole process when it cannot reach the display, so the game
// asks first and can say what is wrong. Held until the window exists, it also
// keeps an X server with no other client (Xvfb, a bare X session) from
// resetting itself between SFML's first look at the display and the window.
class DisplayConnection {
 public:
  DisplayConnection();
  ~DisplayConnection();
  DisplayConnection(const DisplayConnection&) = delete;
  DisplayConnection& operator=(const DisplayConnection&) = delete;

  bool open() const { return display_ != nullptr; }
  // Why no window can open, for the player; empty when the display answered.
  const std::string& problem() const { return problem_; }
  void close();

 private:
  void* display_ = nullptr;  // Xlib's Display, kept out of this header with its macros
  std::string problem_;
};

}  // namespace tw::sfml
