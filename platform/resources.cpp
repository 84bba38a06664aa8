/*
 * Holds texts, textures and clips in name-ordered maps and hands them out by key. Texts are copied
 * from the embedded assets at construction; textures and clips arrive as a maker plus a stated
 * size or length, which can be asked for without running the maker. image and sound run a maker
 * once and cache the result, while makeImage and makeSound run it again on each call. All four
 * find the entry under a mutex and release it before the maker starts, so slow work does not block
 * other lookups.
 */
#include "platform/resources.h"

#include "platform/embedded_assets.h"

#include <stdexcept>

namespace tw {
namespace {

Resources* currentResources = nullptr;

// The last path part without its last extension: "text/a.b.json" gives "a.b", and a name without a
// dot stays whole.
std::string stem(std::string_view path) {
  const auto slash = path.rfind('/');
  std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = file.rfind('.');
  return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

// The entry of a name, looked up under its lock; entries stay where they are
// once registered, so the maker may run after the lock is let go.
template <typename Entries>
const typename Entries::mapped_type& entryOf(const Entries& entries, std::mutex& mutex, std::string_view name, const char* what) {
  std::lock_guard lock(mutex);
  auto it = entries.find(name);
  if (it == entries.end()) throw std::out_of_range(std::string("no ") + what + " named " + std::string(name));
  return it->second;
}

}  // namespace

Resources::Resources() {
  // Texts lose their folder here, so two files under text/ with the same stem share one entry and
  // the later one wins.
  for (const auto& asset : embeddedAssets())
    if (asset.path.starts_with("text/")) texts_[stem(asset.path)] = std::string(asset.bytes);
}

Resources& Resources::current() {
  if (!currentResources) throw std::logic_error("no resources are set");
  return *currentResources;
}

// Stores a bare pointer without taking ownership: the object must outlive its use through
// current(), and null makes current() throw again.
void Resources::setCurrent(Resources* resources) { currentResources = resources; }

void Resources::addText(std::string name, std::string text) { texts_[std::move(name)] = std::move(text); }

std::optional<std::string> Resources::text(std::string_view name) const {
  auto it = texts_.find(name);
  if (it == texts_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> Resources::assetFile(std::string_view path) const {
  for (const auto& asset : embeddedAssets())
    if (asset.path == path) return std::string(asset.bytes);
  return std::nullopt;
}

void Resources::addTexture(std::string_view folder, std::string_view name, ImageMaker make, int width, int height) {
  std::string key = folder.empty() ? std::string(name) : std::string(folder) + "/" + std::string(name);
  std::lock_guard lock(textureMutex_);
  // Registering a key again replaces the whole entry, with a fresh once flag, so the new maker
  // will run; references that image() gave for the old picture end here.
  textures_[std::move(key)] = TextureEntry{std::move(make), width, height, nullptr};
}

bool Resources::hasTexture(std::string_view key) const { return textures_.find(key) != textures_.end(); }

std::vector<Sprite> Resources::loadAll(std::string_view folder) const {
  std::vector<Sprite> out;
  // The slash keeps "ui" from matching "uikit/a". With folder "ui", "ui/a" is listed but
  // "ui/big/a" is not; an empty folder gives the prefix "/", so textures outside folders are not
  // listed.
  const std::string prefix = std::string(folder) + "/";
  for (const auto& [key, entry] : textures_)
    if (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0 && key.find('/', prefix.size()) == std::string::npos)
      out.push_back(Sprite{key, {}});
  return out;
}

// Gives the size stated at registration, or 0 by 0 for an unknown key.
std::pair<int, int> Resources::textureSize(std::string_view key) const {
  auto it = textures_.find(key);
  if (it == textures_.end()) return {0, 0};
  return {it->second.width, it->second.height};
}

const ImageData& Resources::image(std::string_view key) {
  TextureEntry* entry = nullptr;
  {
    std::lock_guard lock(textureMutex_);
    auto it = textures_.find(key);
    if (it == textures_.end()) throw std::out_of_range("no texture named " + std::string(key));
    entry = &it->second;
  }
  // Threads asking for the same texture wait here until the first has made it. If the maker
  // throws, the flag stays unset and the next call tries again.
  std::call_once(*entry->once, [entry] { entry->made = std::make_unique<ImageData>(entry->make()); });
  return *entry->made;
}

ImageData Resources::makeImage(std::string_view key) const { return entryOf(textures_, textureMutex_, key, "texture").make(); }

std::vector<std::string> Resources::textureKeys() const {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : textures_) keys.push_back(key);
  return keys;
}

void Resources::addClip(std::string_view name, SoundMaker make, float seconds) {
  std::lock_guard lock(clipMutex_);
  clips_[std::string(name)] = ClipEntry{std::move(make), seconds, nullptr, std::make_shared<std::once_flag>()};
  // Raised after the entry is stored, so a reader who sees the new version finds the new length
  // too.
  clipVersion_.fetch_add(1, std::memory_order_acq_rel);
}

bool Resources::hasClip(std::string_view name) const {
  std::lock_guard lock(clipMutex_);
  return clips_.find(name) != clips_.end();
}

// An unknown clip gives 0, the same as a clip registered with no length; hasClip tells them apart.
float Resources::clipSeconds(std::string_view name) const {
  std::lock_guard lock(clipMutex_);
  auto it = clips_.find(name);
  return it == clips_.end() ? 0.0f : it->second.seconds;
}

const SoundData& Resources::sound(std::string_view name) {
  ClipEntry* entry = nullptr;
  {
    std::lock_guard lock(clipMutex_);
    auto it = clips_.find(name);
    if (it == clips_.end()) throw std::out_of_range("no clip named " + std::string(name));
    entry = &it->second;
  }
  std::call_once(*entry->once, [entry] { entry->made = std::make_shared<SoundData>(entry->make()); });
  return *entry->made;
}

SoundData Resources::makeSound(std::string_view name) const { return entryOf(clips_, clipMutex_, name, "clip").make(); }

std::vector<std::string> Resources::clipNames() const {
  std::lock_guard lock(clipMutex_);
  std::vector<std::string> names;
  for (const auto& [name, entry] : clips_) names.push_back(name);
  return names;
}

}  // namespace tw
