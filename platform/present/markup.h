#pragma once
// Splits a label's text into runs of one colour and size. Understands
// <color=NAME>, <color=#RRGGBB[AA]>, <size=NN%> (and <size=NN>), <b>, and their
// closing tags, nested in any order; anything else that looks like a tag is text.
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace tw {

struct MarkupRun {
  std::string text;
  std::optional<Color> color;  // nothing: the label's own colour
  float sizeFactor = 1.0f;     // relative to the label's font size
  bool bold = false;
};

std::vector<MarkupRun> parseMarkup(const std::string& text);
std::optional<Color> namedColor(const std::string& name);

// Where each whole tag starts and how long it is, so a typewriter can step
// over tags in one go.
std::size_t markupTagLength(const std::string& text, std::size_t at);

}  // namespace tw
