#pragma once
// Text from outside (save files, typed keys, script lines) is UTF-8 only by
// promise. Everything that shows, stores or writes it as JSON wants it valid,
// so it is mended where it enters: every ill-formed sequence becomes one
// U+FFFD, the way browsers and the reference runtime's own decoder do it
// (each maximal ill-formed subpart counts once).
#include <string>
#include <string_view>

namespace tw {

bool isValidUtf8(std::string_view text);

// `text` with every ill-formed sequence replaced by U+FFFD; valid text comes
// back unchanged.
std::string validUtf8(std::string_view text);

}  // namespace tw
