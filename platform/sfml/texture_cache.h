#pragma once
// Textures of the resources, uploaded to the graphics card on first draw and
// kept by key. The pixels are painted by code, which takes over a second for
// the whole board screen; a worker thread paints them so the first frame shows
// at once and pictures appear as they are ready. The pixels are let go once
// they are on the card: nothing keeps a second copy of a picture.
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>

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
  bool known(std::string_view key) const;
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

  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::string> queue_;
  std::map<std::string, ImageData, std::less<>> painted_;  // waiting for their upload
  bool busy_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace tw::sfml
