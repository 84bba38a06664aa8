/*
 * Looks for each face by file name through an ordered list of folders and loads the first match
 * into the caller's FontSet, stopping at the first face that is missing or does not load.
 */
#include "platform/sfml/font_set.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace tw::sfml {
namespace {

std::vector<std::filesystem::path> fontFolders() {
  std::vector<std::filesystem::path> dirs;
  // Comes first, so a copy in this folder wins over the user's and the system's.
  if (const char* own = std::getenv("TALLOWICK_FONT_DIR")) dirs.emplace_back(own);
  if (const char* home = std::getenv("HOME")) {
    dirs.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    dirs.emplace_back(std::filesystem::path(home) / ".fonts");
  }
  for (const char* d : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                        "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts", "/usr/share/fonts/truetype",
                        "/usr/X11R6/lib/X11/fonts/TTF", "/opt/homebrew/share/fonts", "/Library/Fonts"})
    dirs.emplace_back(d);
  return dirs;
}

std::optional<std::filesystem::path> findFont(const std::string& file) {
  for (const auto& dir : fontFolders()) {
    // The overload with an error code does not throw for a missing or unreadable folder; it just
    // counts as no match.
    std::error_code ec;
    if (std::filesystem::is_regular_file(dir / file, ec)) return dir / file;
  }
  return std::nullopt;
}

}  // namespace

bool loadFonts(FontSet& fonts, std::string& error) {
  const std::pair<sf::Font*, const char*> faces[] = {{&fonts.regular, "DejaVuSans.ttf"}, {&fonts.bold, "DejaVuSans-Bold.ttf"}};
  for (const auto& [font, file] : faces) {
    const auto path = findFont(file);
    // A file found but not loadable fails at once, without trying later folders.
    if (!path || !font->loadFromFile(path->string())) {
      error = std::string("cannot find the font ") + file +
              " (install the DejaVu fonts, e.g. the package fonts-dejavu-core, or set TALLOWICK_FONT_DIR)";
      return false;
    }
  }
  return true;
}

}  // namespace tw::sfml
