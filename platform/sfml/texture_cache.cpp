#include "platform/sfml/texture_cache.h"

#include "platform/log.h"
#include "platform/resources.h"

namespace tw::sfml {

const sf::Texture* TextureCache::get(std::string_view key) {
  if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
  std::unique_ptr<sf::Texture> texture;
  if (resources_.hasTexture(key)) {
    const ImageData& image = resources_.image(key);
    texture = std::make_unique<sf::Texture>();
    if (image.width > 0 && image.height > 0 &&
        texture->create(static_cast<unsigned>(image.width), static_cast<unsigned>(image.height))) {
      texture->update(image.rgba.data());
      texture->setSmooth(true);
      // Icons and figures are drawn smaller than they are painted; mipmaps keep
      // them from shimmering.
      texture->generateMipmap();
    } else {
      texture.reset();
    }
  }
  // A missing key is remembered too, so it is looked up once.
  return textures_.emplace(std::string(key), std::move(texture)).first->second.get();
}

const sf::Texture* TextureCache::getRepeated(std::string_view key) {
  auto* t = const_cast<sf::Texture*>(get(key));
  if (t && !t->isRepeated()) t->setRepeated(true);
  return t;
}

}  // namespace tw::sfml
