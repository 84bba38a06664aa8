/*
 * Opens Xlib's default display once, in the constructor, and keeps either the connection or a
 * sentence saying why there is none.
 */
#include "platform/sfml/display_connection.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace tw::sfml {

DisplayConnection::DisplayConnection() {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) {
    problem_ = "there is no display to open a window on (DISPLAY is not set); use --headless, or run under xvfb-run";
    return;
  }
  display_ = XOpenDisplay(nullptr);
  if (!display_)
    problem_ = "cannot open the display '" + std::string(name) +
               "' (no X server answers there, or it refuses this user); use --headless, or run under xvfb-run";
}

DisplayConnection::~DisplayConnection() { close(); }

void DisplayConnection::close() {
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
  // Cleared so that the destructor, running after an explicit close(), does not close the same
  // connection twice.
  display_ = nullptr;
}

}  // namespace tw::sfml
