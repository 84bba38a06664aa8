#include "platform/present/label.h"

#include "platform/present/markup.h"
#include "platform/present/text_in_place.h"

namespace tw {

// Copying a text as long as the old one costs what comparing them would, so
// it is copied in place, not compared first.
void writeText(Label& label, std::string_view text) { copyInPlace(label.text, text); }

std::string plainText(const std::string& marked) {
  std::string out;
  for (const auto& run : parseMarkup(marked)) out += run.text;
  return out;
}

}  // namespace tw
