#pragma once
// Reading a line script safely: a line is at most 64 KiB (a longer one is a
// bad line, read to its end without keeping it), waits are finite and at most
// a day, and a message quotes at most 200 characters of what it complains of.
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

inline constexpr std::size_t kLongestScriptLine = 64 * 1024;
inline constexpr double kLongestScriptWait = 24 * 60 * 60;  // seconds

enum class ScriptLine { read, tooLong, unreadable, end };

// The next line, without its line feed, into `line`; `unreadable` when the
// stream fails (a read error, which a file stream reports by throwing).
ScriptLine readScriptLine(std::istream& in, std::string& line);

// What "wait SECONDS" or "frames N" (`command`) plays, as a number of frames of
// `frameStep` seconds; nothing for a value that is not a number from 0 to a
// day's worth.
std::optional<long> scriptFrames(std::string_view command, const std::string& value, double frameStep);

// `text` in single quotes, cut to 200 characters with an ellipsis.
std::string quotedForMessage(std::string_view text);

}  // namespace tw
