/*
 * Decodes UTF-8 and lays marked-up text out in a box. layoutText flattens the markup runs into one
 * list of characters, has breakLines cut it into lines, and repeats this with a smaller font until
 * the text fits, the minimum size is reached or the tries run out. It then walks the lines from
 * the top down and makes a textured quad for each glyph that has a picture, grouped by font and
 * pixel size. Positions are in the request's units, with y growing upwards from the bottom of the
 * box.
 */
#include "platform/sfml/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/present/markup.h"

namespace tw::sfml {

std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The number of bytes that follow the lead byte; 4 marks a byte that cannot start a character.
    const std::size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 4;
    if (extra == 4 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Keeps only the lead byte's payload bits: with two bytes to follow, 0x7F >> 3 is 0x0F, the
    // low four.
    char32_t cp = extra == 0 ? lead : static_cast<char32_t>(lead & (0x7F >> (extra + 1)));
    bool ok = true;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      ok = ok && (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    // After a bad sequence only the lead byte is skipped, so what follows is decoded afresh: 0xC3
    // then 'A' gives U+FFFD and 'A'.
    i += ok ? extra + 1 : 1;
  }
  return out;
}

// Puts six bits in each following byte and the rest in the lead: U+20AC becomes E2 82 AC. A value
// above 0x10FFFF gives an empty string.
std::string encodeUtf8(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x110000) {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

namespace {

// DejaVu Sans puts the baseline this far down its line spacing (ascent 0.928
// em of a 1.164 em line).
constexpr float baselineRatio = 0.797f;

// One character and the index of its markup run, which decides its weight, size and colour.
struct Char {
  char32_t cp;
  std::size_t run;
};

struct Placed {
  std::size_t index;  // into chars
  float x;            // pen position within the line
  float advance;
};

struct Line {
  std::vector<Placed> glyphs;
  float width = 0.0f;
  float height = 0.0f;
  bool wrapped = false;  // begun by wrapping rather than by a line break in the text
};

// Measures at the pixel size the glyphs are drawn at, then divides by pixelsPerUnit. With size 20,
// factor 1 and 2 pixels per unit, glyphs are made at 40 pixels, and an advance of 22 pixels counts
// as 11 units.
struct Measurer {
  FontSet& fonts;
  const std::vector<MarkupRun>& runs;
  const TextRequest& req;
  float size;
  const sf::Font& font(std::size_t run) const { return runs[run].bold || req.bold ? fonts.bold : fonts.regular; }
  unsigned charSize(std::size_t run) const {
    return static_cast<unsigned>(std::max(1.0f, std::round(size * runs[run].sizeFactor * req.pixelsPerUnit)));
  }
  float advance(const Char& c) const {
    return font(c.run).getGlyph(c.cp, charSize(c.run), false).advance / req.pixelsPerUnit;
  }
  float lineHeight(std::size_t run) const { return font(run).getLineSpacing(charSize(run)) / req.pixelsPerUnit; }
};

// Fills each line with as many whole words as fit; a maxWidth of 0 turns wrapping off. At width
// 10, a word of 6, a space of 1 and a word of 5 would need 12, so the second word wraps and the
// first line shrinks back to 6. There is at least one line, even for empty text.
std::vector<Line> breakLines(const std::vector<Char>& chars, const Measurer& m, float maxWidth, float baseLineHeight) {
  std::vector<Line> lines(1);
  auto place = [&](std::size_t i, float adv) {
    Line& l = lines.back();
    l.glyphs.push_back({i, l.width, adv});
    l.width += adv;
    l.height = std::max(l.height, m.lineHeight(chars[i].run));
  };
  auto newLine = [&] { lines.emplace_back(); };
  std::size_t i = 0;
  while (i < chars.size()) {
    if (chars[i].cp == U'\n') {
      newLine();
      ++i;
      continue;
    }
    if (chars[i].cp == U' ' || chars[i].cp == U'\t') {
      // Spaces at the start of a wrapped line are dropped; after a line break
      // they indent, as the text asked.
      if (!(lines.back().glyphs.empty() && lines.back().wrapped)) place(i, m.advance({U' ', chars[i].run}));
      ++i;
      continue;
    }
    std::size_t end = i;
    float wordWidth = 0.0f;
    while (end < chars.size() && chars[end].cp != U' ' && chars[end].cp != U'\t' && chars[end].cp != U'\n')
      wordWidth += m.advance(chars[end++]);
    if (maxWidth > 0.0f && !lines.back().glyphs.empty() && lines.back().width + wordWidth > maxWidth) {
      // Trailing spaces do not count against the width.
      Line& l = lines.back();
      while (!l.glyphs.empty() && chars[l.glyphs.back().index].cp == U' ') {
        l.width -= l.glyphs.back().advance;
        l.glyphs.pop_back();
      }
      newLine();
      lines.back().wrapped = true;
    }
    // A word is never split, even when it is wider than the line: the line
    // overflows and the caller shrinks the font until the word fits.
    for (; i < end; ++i) place(i, m.advance(chars[i]));
  }
  for (auto& l : lines) {
    while (!l.glyphs.empty() && chars[l.glyphs.back().index].cp == U' ') {
      l.width -= l.glyphs.back().advance;
      l.glyphs.pop_back();
    }
    // A line with no glyphs placed on it still takes up the height of a normal line.
    if (l.height <= 0.0f) l.height = baseLineHeight;
  }
  return lines;
}

// Splits words at the same characters as breakLines, so the result is the narrowest width that
// wrapping alone can reach.
float longestWord(const std::vector<Char>& chars, const Measurer& m) {
  float longest = 0.0f, word = 0.0f;
  for (const Char& c : chars) {
    const bool gap = c.cp == U' ' || c.cp == U'\t' || c.cp == U'\n';
    word = gap ? 0.0f : word + m.advance(c);
    longest = std::max(longest, word);
  }
  return longest;
}

}  // namespace

TextLayout layoutText(FontSet& fonts, const TextRequest& req) {
  const auto runs = parseMarkup(req.text);
  std::vector<Char> chars;
  for (std::size_t r = 0; r < runs.size(); ++r)
    for (char32_t cp : decodeUtf8(runs[r].text))
      if (cp != U'\r') chars.push_back({cp, r});

  float size = std::max(req.fontSize, 1.0f);
  std::vector<Line> lines;
  float height = 0.0f, width = 0.0f;
  // Stands in when the markup yields no runs, because charSize(0) below reads the first run.
  const std::vector<MarkupRun> plain{MarkupRun{}};
  for (int attempt = 0; attempt < 40; ++attempt) {
    Measurer m{fonts, runs.empty() ? plain : runs, req, size};
    const float base = (req.bold ? fonts.bold : fonts.regular).getLineSpacing(m.charSize(0)) / req.pixelsPerUnit;
    lines = breakLines(chars, m, req.wrap ? req.box.x : 0.0f, base);
    height = 0.0f;
    width = 0.0f;
    for (auto& l : lines) {
      height += l.height;
      width = std::max(width, l.width);
    }
    // A box side of 0 or less sets no limit; the 0.01 absorbs rounding in the sums.
    const bool fitsW = req.box.x <= 0.0f || width <= req.box.x + 0.01f;
    const bool fitsH = req.box.y <= 0.0f || height <= req.box.y + 0.01f;
    if ((fitsW && fitsH) || size <= req.minFontSize) break;
    // Jump close to the size that fits, then creep down: wrapping changes with size.
    float factor = 0.92f;
    // Without wrapping, or when one word alone is too wide, no other break can
    // help: only the size can.
    if (!fitsW && (!req.wrap || longestWord(chars, m) > req.box.x)) factor = std::min(factor, req.box.x / width);
    // A single line's height follows the font size, so the ratio is a good guess: height 20 in a
    // box of 15 gives 0.75.
    if (!fitsH && lines.size() == 1) factor = std::min(factor, req.box.y / height);
    // One try at most halves the size: a width of 300 in a box of 100 asks for a third, gets a
    // half, and the next try does the rest.
    size = std::max(req.minFontSize, size * std::max(factor, 0.5f));
  }

  TextLayout out;
  out.fontSize = size;
  out.extent = {width, height};
  out.box = {req.box.x > 0 ? req.box.x : width, req.box.y > 0 ? req.box.y : height};
  Measurer m{fonts, runs.empty() ? plain : runs, req, size};
  out.lineHeight = lines.empty() ? 0.0f : lines.front().height;

  // Centres the block vertically: a height of 40 in a box of 100 starts at 70 and ends at 30.
  float top = out.box.y * 0.5f + height * 0.5f;
  float lastX = 0.0f, lastBaseline = top - out.lineHeight * baselineRatio;
  // Finds or adds the group for a font and pixel size. Adding one can move the others in memory,
  // so a returned reference holds only until the next call.
  auto groupFor = [&](const sf::Font* font, unsigned cs) -> GlyphGroup& {
    for (auto& g : out.groups)
      if (g.font == font && g.characterSize == cs) return g;
    out.groups.push_back({font, cs, {}, {}});
    return out.groups.back();
  };
  for (const auto& line : lines) {
    const float x0 = req.align == TextAlign::left ? 0.0f
                     : req.align == TextAlign::right ? out.box.x - line.width
                                                     : (out.box.x - line.width) * 0.5f;
    const float baseline = top - line.height * baselineRatio;
    for (const auto& g : line.glyphs) {
      const Char& c = chars[g.index];
      if (c.cp == U' ' || c.cp == U'\t') continue;
      const sf::Font& font = m.font(c.run);
      const unsigned cs = m.charSize(c.run);
      const MarkupRun& run = runs[c.run];
      Color color = run.color.value_or(req.color);
      // A run's own colour is faded by the request's alpha too; req.color already carries it, so
      // it is not applied twice.
      color.a *= run.color ? req.color.a : 1.0f;
      GlyphGroup& group = groupFor(&font, cs);
      auto lay = [&](const sf::Glyph& glyph, Color col, std::vector<LaidGlyph>& into) {
        if (glyph.textureRect.width <= 0 || glyph.textureRect.height <= 0) return;
        const float ppu = req.pixelsPerUnit;
        const float left = x0 + g.x + glyph.bounds.left / ppu, right = left + glyph.bounds.width / ppu;
        // SFML measures bounds.top downwards from the baseline, so it is subtracted here: baseline
        // 10, top -8 and height 8 at one pixel per unit give an upper edge of 18 and a lower one
        // of 10.
        const float upper = baseline - glyph.bounds.top / ppu, lower = upper - glyph.bounds.height / ppu;
        const auto& t = glyph.textureRect;
        const float u0 = static_cast<float>(t.left), v0 = static_cast<float>(t.top);
        const float u1 = u0 + static_cast<float>(t.width), v1 = v0 + static_cast<float>(t.height);
        // Texture rows count downwards, so the lower corners take v1 and the upper ones v0.
        into.push_back({{{left, lower}, {right, lower}, {right, upper}, {left, upper}}, {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}}, col});
      };
      if (req.outline) {
        Color oc = req.outlineColor;
        // The outline fades along with the glyph it surrounds.
        oc.a *= color.a;
        // The outline is 7% of the pixel size and at least one pixel: 2.8 at size 40.
        lay(font.getGlyph(c.cp, cs, false, std::max(1.0f, static_cast<float>(cs) * 0.07f)), oc, group.outline);
      }
      lay(font.getGlyph(c.cp, cs, false), color, group.fill);
    }
    lastX = x0 + line.width;
    lastBaseline = baseline;
    top -= line.height;
  }
  // The caret ends up after the last line's final glyph, on that line's baseline; trailing spaces
  // were already cut and do not move it.
  out.caret = {lastX, lastBaseline};
  return out;
}

}  // namespace tw::sfml
