/*
 * Opens no window: prints a pointer to --headless and returns 1.
 */
#include "platform/sfml/window_backend.h"

#include <iostream>

namespace tw::sfml {

int runWindow(Engine&, const WindowOptions&) {
  std::cerr << "tallowick: the window is not built yet; use --headless\n";
  return 1;
}

}  // namespace tw::sfml
