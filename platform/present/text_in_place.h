#pragma once
// Copies a name over another held in a string that is written again and again
// (a voice's clip, an animator's state, a face's picture): most new names are
// as long as the old one ("sfx/3" after "sfx/7", "tileMerge" after
// "tileSpawn"), and those are copied into the room the old one had, with no
// call into the string's own assignment.
#include <cstring>
#include <string>
#include <string_view>

namespace tw {

inline void copyInPlace(std::string& to, std::string_view from) {
  if (to.size() == from.size())
    std::memmove(to.data(), from.data(), from.size());  // `from` may be `to` itself
  else
    to.assign(from);
}

}  // namespace tw
