#pragma once
// Textures of the resources, uploaded to the graphics card on first draw and
// kept by key. The pixels are painted by code, which takes over a second for
// the whole board screen; a worker thread paints them so the first frame shows
// at once and pictures appear as they are ready. The pixels are let go once
// they are on the card: nothing keeps a second copy of a picture.
//
// A picture drawn smaller than it was painted needs mipmaps to keep from
// shimmering; one drawn at its size or larger never reads them, and they
// would cost a third of its memory again (and the driver a pixel pipeline of
// its own). So a picture gets them the first time it is drawn smaller (the
// canvas says when, see Canvas::quad), and every picture looks exactly as it
// would had it had them from the start. The game halves the picture itself
// rather than have the driver build them (see mipmaps.h).
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <SFML/Graphics/Texture.hpp>

#include "platform/resources.h"

namespace tw::sfml {

class TextureCache {
 public:
  explicit TextureCache(Resources& resources);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // nullptr while the texture is being painted, and when no texture has that key.
  const sf::Texture* get(std::string_view key);
  // Same, with wrapping on, for scrolling texture offsets.
  const sf::Texture* getRepeated(std::string_view key);
  // Same, with mipmaps made at once: for a texture a shader reads by its own
  // reckoning (a second texture), where the canvas cannot tell its size on screen.
  const sf::Texture* getMipmapped(std::string_view key);
  bool known(std::string_view key) const;
  // Whether the texture would take mipmaps and has none yet.
  bool awaitsShrinking(const sf::Texture* texture) const;
  // The texture is about to be drawn smaller than its size: it gets its mipmaps.
  void shrinking(const sf::Texture* texture);
  // Textures asked for and not yet uploaded.
  bool pending() const;
  // Waits until the worker has painted everything asked for so far.
  void waitUntilPainted();
  std::size_t size() const { return textures_.size(); }

 private:
  void work();
  Resources& resources_;
  std::map<std::string, std::unique_ptr<sf::Texture>, std::less<>> textures_;
  std::set<std::string, std::less<>> requested_;
  // Uploaded textures that take mipmaps once drawn smaller, and have none yet.
  std::vector<sf::Texture*> unshrunk_;

  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::string> queue_;
  std::map<std::string, ImageData, std::less<>> painted_;  // waiting for their upload
  bool busy_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace tw::sfml
