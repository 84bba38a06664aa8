#pragma once
// Textures of the resources, uploaded on first draw and kept by key. The
// pixels are painted by code on first use, so nothing is made before it shows.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <SFML/Graphics/Texture.hpp>

namespace tw {
class Resources;
}

namespace tw::sfml {

class TextureCache {
 public:
  explicit TextureCache(Resources& resources) : resources_(resources) {}
  // nullptr when no texture has that key.
  const sf::Texture* get(std::string_view key);
  // Same, with wrapping on, for scrolling texture offsets.
  const sf::Texture* getRepeated(std::string_view key);
  std::size_t size() const { return textures_.size(); }

 private:
  Resources& resources_;
  std::map<std::string, std::unique_ptr<sf::Texture>, std::less<>> textures_;
};

}  // namespace tw::sfml
