#pragma once
// Packaged read-only resources: text resources by name, textures grouped in
// folders, and sound clips. Art and sound are made by code; a texture or clip is
// registered with a function that makes it, run on first use and cached, so the
// headless game never pays for pixels it does not draw.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct ImageData {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom

  ImageData() = default;
  ImageData(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0) {}
  std::uint8_t* pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  const std::uint8_t* pixel(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

struct SoundData {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved
  float seconds() const {
    return channels > 0 && sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate) : 0.0f;
  }
};

// A rectangle of a texture in pixels (top-left origin); all zero means the whole texture.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool whole() const { return width == 0 || height == 0; }
  bool operator==(const PixelRect&) const = default;
};

// What an image or sprite renderer shows: a registered texture and a part of it.
struct Sprite {
  std::string texture;  // the key "folder/name", or "name" for a texture outside any folder
  PixelRect rect;
  bool empty() const { return texture.empty(); }
  bool operator==(const Sprite&) const = default;
};

class Resources {
 public:
  using ImageMaker = std::function<ImageData()>;
  using SoundMaker = std::function<SoundData()>;

  Resources();  // registers the files of assets/
  static Resources& current();
  static void setCurrent(Resources* resources);

  // Text resources by name (without folder or extension: "enemyData").
  void addText(std::string name, std::string text);
  std::optional<std::string> text(std::string_view name) const;
  // A raw asset file by its path under assets/ ("content/spells.json").
  std::optional<std::string> assetFile(std::string_view path) const;

  // Textures. `folder` may be empty. The key of a texture is "folder/name".
  void addTexture(std::string_view folder, std::string_view name, ImageMaker make, int width, int height);
  bool hasTexture(std::string_view key) const;
  // Every texture of a folder, in name order, as whole-texture sprites.
  std::vector<Sprite> loadAll(std::string_view folder) const;
  // Size known without making the pixels.
  std::pair<int, int> textureSize(std::string_view key) const;
  // Makes the pixels on first use; later calls return the cached image.
  // Thread-safe: the window backend paints textures in the background.
  const ImageData& image(std::string_view key);
  // Makes the pixels afresh and hands them over without keeping a copy, for a
  // caller that keeps its own (the window keeps textures, not pixels).
  ImageData makeImage(std::string_view key) const;
  std::vector<std::string> textureKeys() const;

  // Sound clips by name; `seconds` is the length, known without synthesis.
  void addClip(std::string_view name, SoundMaker make, float seconds);
  bool hasClip(std::string_view name) const;
  float clipSeconds(std::string_view name) const;
  // Changes whenever a clip is added or replaced: a length looked up earlier
  // holds while this stays the same, and asking it takes no lock.
  std::uint64_t clipVersion() const { return clipVersion_.load(std::memory_order_acquire); }
  // Thread-safe: the window backend may synthesise clips in the background.
  const SoundData& sound(std::string_view name);
  // Synthesises the clip afresh without keeping it, like makeImage.
  SoundData makeSound(std::string_view name) const;
  std::vector<std::string> clipNames() const;

 private:
  struct TextureEntry {
    ImageMaker make;
    int width = 0, height = 0;
    std::unique_ptr<ImageData> made;
    std::shared_ptr<std::once_flag> once = std::make_shared<std::once_flag>();
  };
  struct ClipEntry {
    SoundMaker make;
    float seconds = 0.0f;
    std::shared_ptr<SoundData> made;
    std::shared_ptr<std::once_flag> once;
  };
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, TextureEntry, std::less<>> textures_;
  std::map<std::string, ClipEntry, std::less<>> clips_;
  mutable std::mutex clipMutex_;
  std::atomic<std::uint64_t> clipVersion_{0};
  mutable std::mutex textureMutex_;
};

}  // namespace tw
