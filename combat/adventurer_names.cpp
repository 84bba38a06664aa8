/*
 * Turns the name table's text into rows by cutting it into lines and each line into parts.
 */
#include "combat/adventurer_names.h"

#include "platform/log.h"

namespace tk {

namespace {

// n separators give n + 1 pieces, empty ones included. The pieces are views into text and must not
// outlive it.
std::vector<std::string_view> cut(std::string_view text, char at) {
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  for (;;) {
    const std::size_t next = text.find(at, from);
    if (next == std::string_view::npos) {
      pieces.push_back(text.substr(from));
      return pieces;
    }
    pieces.push_back(text.substr(from, next - from));
    from = next + 1;
  }
}

}  // namespace

std::vector<AdventurerNameParts> parseEnemyNames(std::string_view text) {
  std::vector<AdventurerNameParts> rows;
  // A header, one row and a final line feed give three pieces, and only the middle one is read.
  const auto lines = cut(text, '\n');
  // The header and what follows the final line feed are not rows.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const auto parts = cut(lines[i], ',');
    if (parts.size() < 3) {
      tw::log::warning("enemyData line " + std::to_string(i + 1) + " has fewer than three name parts");
      continue;
    }
    rows.push_back({std::string(parts[0]), std::string(parts[1]), std::string(parts[2])});
  }
  return rows;
}

}  // namespace tk
