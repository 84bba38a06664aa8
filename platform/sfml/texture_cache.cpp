/*
 * Paints pictures on one worker thread and uploads them on the thread that asks. A first get()
 * queues the key and returns null; the worker moves it from queue_ to painted_, and a later get()
 * uploads it into textures_. The mutex guards the queue, the painted images and the two flags;
 * textures_ and unshrunk_ are used by the calling side alone.
 */
#include "platform/sfml/texture_cache.h"

#include <algorithm>

#include "platform/resources.h"
#include "platform/sfml/mipmaps.h"

namespace tw::sfml {

TextureCache::TextureCache(Resources& resources) : resources_(resources), worker_([this] { work(); }) {}

TextureCache::~TextureCache() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // The lock is released by now, as the worker needs it to wake and see stopping_; a picture being
  // painted is finished first.
  wake_.notify_all();
  worker_.join();
}

void TextureCache::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::string key = std::move(queue_.front());
    queue_.pop_front();
    // Set under the same lock as the pop, so waitUntilPainted() cannot take an empty queue for
    // finished work.
    busy_ = true;
    lock.unlock();
    ImageData image = resources_.makeImage(key);
    lock.lock();
    busy_ = false;
    painted_.insert_or_assign(std::move(key), std::move(image));
    idle_.notify_all();
  }
}

bool TextureCache::known(std::string_view key) const { return resources_.hasTexture(key); }

const sf::Texture* TextureCache::get(std::string_view key) {
  if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
  if (!resources_.hasTexture(key)) {
    // A missing key is remembered too, so it is looked up once.
    textures_.emplace(std::string(key), nullptr);
    return nullptr;
  }
  ImageData image;
  {
    std::lock_guard lock(mutex_);
    if (auto p = painted_.find(key); p == painted_.end()) {
      // A key stays in requested_ until its upload, so asking every frame queues it once.
      if (requested_.insert(std::string(key)).second) {
        queue_.emplace_back(key);
        wake_.notify_one();
      }
      return nullptr;
    } else {
      image = std::move(p->second);
      painted_.erase(p);
    }
  }
  auto texture = std::make_unique<sf::Texture>();
  if (image.width > 0 && image.height > 0 && texture->create(static_cast<unsigned>(image.width), static_cast<unsigned>(image.height))) {
    texture->update(image.rgba.data());
    texture->setSmooth(true);
    // Icons and figures are drawn smaller than they are painted; mipmaps keep
    // them from shimmering. Only sides that are powers of two halve evenly
    // down to one texel, so the others (interface pieces, drawn near their
    // own size) go without.
    auto pow2 = [](int v) { return (v & (v - 1)) == 0; };
    // 64 & 63 is 0, so 64 passes; 48 & 47 is 32, so 48 does not.
    if (pow2(image.width) && pow2(image.height)) unshrunk_.push_back(texture.get());
  } else {
    // The null is stored below, so a failed picture is not painted again.
    texture.reset();
  }
  requested_.erase(std::string(key));
  return textures_.emplace(std::string(key), std::move(texture)).first->second.get();
}

const sf::Texture* TextureCache::getMipmapped(std::string_view key) {
  const sf::Texture* t = get(key);
  if (t && awaitsShrinking(t)) shrinking(t);
  return t;
}

bool TextureCache::awaitsShrinking(const sf::Texture* texture) const {
  return std::find(unshrunk_.begin(), unshrunk_.end(), texture) != unshrunk_.end();
}

void TextureCache::shrinking(const sf::Texture* texture) {
  if (auto it = std::find(unshrunk_.begin(), unshrunk_.end(), texture); it != unshrunk_.end()) {
    makeMipmaps(**it);
    unshrunk_.erase(it);
  }
}

const sf::Texture* TextureCache::getRepeated(std::string_view key) {
  auto* t = const_cast<sf::Texture*>(get(key));
  if (t && !t->isRepeated()) t->setRepeated(true);
  return t;
}

// A painted picture still counts until another get() uploads it, so waiting alone does not clear
// this.
bool TextureCache::pending() const { return !requested_.empty(); }

void TextureCache::waitUntilPainted() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return stopping_ || (queue_.empty() && !busy_); });
}

}  // namespace tw::sfml
