#pragma once
// A small number for each type that asks for one, handed out on first use, so
// per-type tables (an engine's extensions and shared instances) are plain
// vectors rather than maps hashed on type names. The numbers say nothing about
// the game; they only tell types apart.
#include <cstddef>

namespace tw {

namespace detail {
std::size_t nextTypeSlot();
}

template <class T>
std::size_t typeSlot() {
  static const std::size_t slot = detail::nextTypeSlot();
  return slot;
}

}  // namespace tw
