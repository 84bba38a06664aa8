#include "platform/present/label.h"

#include "platform/present/markup.h"

namespace tw {

void writeText(Label& label, std::string_view text) {
  if (label.text != text) label.text.assign(text);
}

std::string plainText(const std::string& marked) {
  std::string out;
  for (const auto& run : parseMarkup(marked)) out += run.text;
  return out;
}

}  // namespace tw
