#pragma once
// Lays out a label's marked-up text inside its rectangle: runs of colour and
// size from the markup, wrapping at spaces only, and shrinking until everything
// fits (the longest word included, since a word is never split), so a label
// never spills out of the space the scene gave it.
#include <string>
#include <vector>

#include <SFML/Graphics/Font.hpp>

#include "platform/math.h"
#include "platform/present/label.h"
#include "platform/sfml/font_set.h"

namespace tw::sfml {

struct TextRequest {
  std::string text;  // with markup
  float fontSize = 32.0f;
  Vec2 box;          // scene units; 0 in a direction: no limit that way
  TextAlign align = TextAlign::center;
  bool wrap = true;
  bool bold = false;
  bool outline = false;
  Color color = Color::white();
  Color outlineColor = Color::clear();
  float pixelsPerUnit = 1.0f;  // glyphs are rasterised at the size they show
  float minFontSize = 6.0f;
  bool operator==(const TextRequest&) const = default;
};

struct LaidGlyph {
  sf::Vector2f p[4];   // bottom-left, bottom-right, top-right, top-left; scene units from the box's bottom-left
  sf::Vector2f uv[4];  // pixels in the font's page
  Color color;
};

struct GlyphGroup {
  const sf::Font* font = nullptr;
  unsigned characterSize = 0;
  std::vector<LaidGlyph> outline;  // drawn first, under the letters
  std::vector<LaidGlyph> fill;
};

struct TextLayout {
  std::vector<GlyphGroup> groups;
  Vec2 extent;           // of the laid-out block
  Vec2 box;              // the rectangle it was fitted to (the extent where the request had 0)
  float fontSize = 0.0f; // after shrinking
  sf::Vector2f caret;    // just after the last character, at its line's baseline
  float lineHeight = 0.0f;
};

TextLayout layoutText(FontSet& fonts, const TextRequest& request);

// Code points of UTF-8 text; broken bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& text);
std::string encodeUtf8(char32_t codePoint);

}  // namespace tw::sfml
