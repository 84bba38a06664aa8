/*
 * Reads script lines of bounded length, turns their times into frame counts and shortens text for
 * messages. Bad input comes back as a result value, not as an exception.
 */
#include "platform/headless/script_lines.h"

#include <cmath>
#include <cstdlib>
#include <exception>

namespace tw {
namespace {

constexpr std::size_t kQuotedCharacters = 200;

}  // namespace

ScriptLine readScriptLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* source = in.rdbuf();
  if (!source || !in.good()) return ScriptLine::end;
  bool any = false, tooLong = false;
  try {
    for (int c = source->sbumpc(); c != std::char_traits<char>::eof(); c = source->sbumpc()) {
      any = true;
      if (c == '\n') return tooLong ? ScriptLine::tooLong : ScriptLine::read;
      // Past the limit characters are still consumed but not kept, so the next call starts at the
      // next line.
      if (line.size() < kLongestScriptLine)
        line.push_back(static_cast<char>(c));
      else
        tooLong = true;
    }
  } catch (const std::exception&) {
    in.setstate(std::ios::badbit);
    return ScriptLine::unreadable;
  }
  // A last line without a newline still counts; the flag makes the next call return end.
  in.setstate(std::ios::eofbit);
  if (!any) return ScriptLine::end;
  return tooLong ? ScriptLine::tooLong : ScriptLine::read;
}

std::optional<long> scriptFrames(std::string_view command, const std::string& value, double frameStep) {
  // Read in single precision, as scripts always were, so a wait keeps its
  // number of frames.
  char* end = nullptr;
  const float v = std::strtof(value.c_str(), &end);
  if (value.empty() || !end || *end != '\0' || !std::isfinite(v) || v < 0) return std::nullopt;
  // A wait is in seconds, other commands count frames: with a step of 1/60, "wait 0.5" gives 30.
  const double frames = command == "wait" ? v / frameStep : v;
  if (frames > kLongestScriptWait / frameStep + 0.5) return std::nullopt;
  return std::lround(frames);
}

std::string quotedForMessage(std::string_view text) {
  std::size_t cut = 0, characters = 0;
  while (cut < text.size() && characters < kQuotedCharacters) {
    // Takes one byte and then its UTF-8 continuation bytes, so the cut never splits a character:
    // C3 A9 moves it by 2 but counts once.
    ++cut;
    while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) ++cut;
    ++characters;
  }
  std::string out = "'" + std::string(text.substr(0, cut));
  if (cut < text.size()) out += "\xE2\x80\xA6";  // …
  return out + "'";
}

}  // namespace tw
