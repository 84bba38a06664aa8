#pragma once
// The game's typeface, DejaVu Sans regular and bold, found where Linux
// distributions install it.
#include <optional>
#include <string>

#include <SFML/Graphics/Font.hpp>

namespace tw::sfml {

struct FontSet {
  sf::Font regular;
  sf::Font bold;
};

// Loads both faces; on failure `error` says which file was looked for where.
bool loadFonts(FontSet& fonts, std::string& error);

}  // namespace tw::sfml
