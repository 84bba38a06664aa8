#pragma once
// Text on screen. The text keeps its markup tags exactly as the game wrote them:
// <color=NAME> or <color=#RRGGBB>, <size=NN%>, and their closing tags. Drawing
// turns tags into looks; they are never shown as text.
#include <string>
#include <string_view>

#include "platform/math.h"
#include "platform/object.h"

namespace tw {

enum class TextAlign { left, center, right };

class Label : public Component {
 public:
  std::string text;
  Color color = Color::white();
  float fontSize = 32.0f;  // scene units
  TextAlign align = TextAlign::center;
  bool wrap = true;
  bool bold = false;
  bool autoShrink = true;  // shrink to fit the transform's size rather than overflow
  Color outline = Color::clear();
  bool raycastTarget = false;
};

// Writes `text` as the label's own, in the room its text already has (one as
// long as the old is copied over it in place): for a text written on every hit.
void writeText(Label& label, std::string_view text);

// The label's text with every markup tag removed.
std::string plainText(const std::string& marked);

}  // namespace tw
