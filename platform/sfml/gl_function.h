#pragma once
// OpenGL calls beyond SFML's own, reached through SFML's loader, so the game
// links no OpenGL library of its own.
#include <SFML/Window/Context.hpp>

namespace tw::sfml {

// Sets `f` to the driver's call named `name`, or to null where it has none.
template <typename F>
void loadGlFunction(F& f, const char* name) {
  f = reinterpret_cast<F>(sf::Context::getFunction(name));
}

}  // namespace tw::sfml
