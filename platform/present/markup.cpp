/*
 * Scans a text from left to right, cutting it into runs wherever a whole, understood tag stands.
 * Tag reading is kept apart from tag effects: one function recognises a tag at a position and
 * measures it, and the parser alone keeps the open colours, sizes and bold depth. The length query
 * uses that same recogniser, so stepping over tags and parsing them agree on what counts as a tag.
 * Whatever is not recognised stays in the text, character by character.
 */
#include "platform/present/markup.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace tw {
namespace {

struct Tag {
  enum Kind { color, size, bold } kind;
  bool closing;
  std::optional<Color> colorValue;
  float factor = 1.0f;
  // From '<' through '>', both counted: 3 for <b>. The parser advances by this much.
  std::size_t length;
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> parseColor(const std::string& v) {
  if (!v.empty() && v[0] == '#') {
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    // Alpha starts at 255, so the six digit form is opaque: #FF8000 gives 255, 128, 0, 255.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
      const int hi = hexDigit(v[i + 1]), lo = i + 2 < v.size() ? hexDigit(v[i + 2]) : -1;
      if (hi < 0 || lo < 0) return std::nullopt;
      bytes[i / 2] = hi * 16 + lo;
    }
    return Color::rgb8(bytes[0], bytes[1], bytes[2], bytes[3]);
  }
  return namedColor(v);
}

std::optional<Tag> readTag(const std::string& text, std::size_t at) {
  if (at >= text.size() || text[at] != '<') return std::nullopt;
  const auto end = text.find('>', at);
  if (end == std::string::npos) return std::nullopt;
  std::string body = text.substr(at + 1, end - at - 1);
  const std::size_t length = end - at + 1;
  const bool closing = !body.empty() && body[0] == '/';
  if (closing) body.erase(0, 1);
  std::string name = body, value;
  if (auto eq = body.find('='); eq != std::string::npos) {
    name = body.substr(0, eq);
    value = body.substr(eq + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
  }
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (name == "color") {
    // A closing tag needs no value; what it ends is decided by the parser's stack.
    if (closing) return Tag{Tag::color, true, std::nullopt, 1.0f, length};
    auto c = parseColor(value);
    if (!c) return std::nullopt;
    return Tag{Tag::color, false, c, 1.0f, length};
  }
  if (name == "size") {
    if (closing) return Tag{Tag::size, true, std::nullopt, 1.0f, length};
    if (value.empty()) return std::nullopt;
    try {
      std::size_t used = 0;
      const float n = std::stof(value, &used);
      const bool percent = used < value.size() && value[used] == '%';
      // Both forms become a factor: 150% gives 1.5, and a bare 48 gives 48 / 32 = 1.5.
      return Tag{Tag::size, false, std::nullopt, percent ? n / 100.0f : n / 32.0f, length};
    } catch (...) {
      // std::stof throws when the value has no leading number or is out of range; the tag then
      // stays visible as text.
      return std::nullopt;
    }
  }
  if (name == "b" && value.empty()) return Tag{Tag::bold, closing, std::nullopt, 1.0f, length};
  return std::nullopt;
}

}  // namespace

std::optional<Color> namedColor(const std::string& raw) {
  static const std::map<std::string, Color> names = {
      {"red", Color::rgb8(255, 0, 0)},       {"green", Color::rgb8(0, 128, 0)},   {"blue", Color::rgb8(0, 0, 255)},
      {"white", Color::rgb8(255, 255, 255)}, {"black", Color::rgb8(0, 0, 0)},     {"yellow", Color::rgb8(255, 255, 0)},
      {"orange", Color::rgb8(255, 165, 0)},  {"purple", Color::rgb8(128, 0, 128)}, {"cyan", Color::rgb8(0, 255, 255)},
      {"magenta", Color::rgb8(255, 0, 255)}, {"grey", Color::rgb8(128, 128, 128)}, {"gray", Color::rgb8(128, 128, 128)},
      {"lime", Color::rgb8(0, 255, 0)},      {"brown", Color::rgb8(165, 42, 42)},  {"silver", Color::rgb8(192, 192, 192)},
      {"aqua", Color::rgb8(0, 255, 255)},    {"navy", Color::rgb8(0, 0, 128)},    {"olive", Color::rgb8(128, 128, 0)},
      {"teal", Color::rgb8(0, 128, 128)},    {"maroon", Color::rgb8(128, 0, 0)},  {"lightblue", Color::rgb8(173, 216, 230)},
      {"darkblue", Color::rgb8(0, 0, 160)},  {"pink", Color::rgb8(255, 192, 203)},
  };
  std::string name = raw;
  // Through unsigned char, since std::tolower is undefined for negative values other than EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto it = names.find(name);
  if (it == names.end()) return std::nullopt;
  return it->second;
}

// Zero means no whole tag starts at `at`, so a caller must then step by one character itself.
std::size_t markupTagLength(const std::string& text, std::size_t at) {
  auto t = readTag(text, at);
  return t ? t->length : 0;
}

std::vector<MarkupRun> parseMarkup(const std::string& text) {
  std::vector<MarkupRun> runs;
  std::vector<std::optional<Color>> colors;
  std::vector<float> sizes;
  int bold = 0;
  MarkupRun current;
  // Ends the run so far, if it has text, and takes the look of the next from the tops of the
  // stacks. The innermost size replaces the outer ones rather than multiplying: 50% inside 200%
  // gives 0.5.
  auto flush = [&] {
    if (!current.text.empty()) runs.push_back(current);
    current.text.clear();
    current.color = colors.empty() ? std::nullopt : colors.back();
    current.sizeFactor = sizes.empty() ? 1.0f : sizes.back();
    current.bold = bold > 0;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (auto tag = readTag(text, i)) {
      // Must come before the stacks change, so the text already gathered keeps its old look; the
      // flush after the switch only picks up the new one.
      flush();
      switch (tag->kind) {
        case Tag::color:
          if (tag->closing) {
            // A closing tag with nothing open is swallowed without effect. Each kind has its own
            // stack, so tags of different kinds may overlap.
            if (!colors.empty()) colors.pop_back();
          } else {
            colors.push_back(tag->colorValue);
          }
          break;
        case Tag::size:
          if (tag->closing) {
            if (!sizes.empty()) sizes.pop_back();
          } else {
            sizes.push_back(tag->factor);
          }
          break;
        // A depth, not a flag: two nested <b> need two closings, and stray closings cannot take it
        // below zero.
        case Tag::bold: bold += tag->closing ? (bold > 0 ? -1 : 0) : 1; break;
      }
      flush();
      i += tag->length;
      continue;
    }
    // Only one character is taken, so a real tag after a stray '<' is still found: in "<x<b>" the
    // text is "<x" and <b> counts.
    current.text += text[i++];
  }
  flush();
  return runs;
}

}  // namespace tw
