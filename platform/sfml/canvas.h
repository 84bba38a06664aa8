#pragma once
// Collects triangles and hands them to SFML in as few draw calls as the
// changes of texture, shader and clip allow. Everything is given in scene
// units (720 by 1280, y up); the canvas owns the letterboxed view.
#include <optional>
#include <vector>

#include <SFML/Graphics.hpp>

#include "platform/math.h"
#include "platform/sfml/shaders.h"

namespace tw::sfml {

class TextureCache;

sf::Color toSf(Color c);

// Whether the canvas times what it hands to the graphics driver. Reading a
// thread's processor clock is a system call of about a microsecond, paid at
// every batch, so a game nobody measures does not read it.
enum class DriverTiming { off, measured };

class Canvas {
 public:
  explicit Canvas(sf::RenderTarget& target, DriverTiming timing = DriverTiming::off) : target_(target), timing_(timing) {}

  // Starts a picture: the whole target in one colour (the driver's work, timed as such).
  void clear(sf::Color color);

  // The window's size in pixels; the scene is fitted inside it, aspect kept.
  void setWindowSize(unsigned width, unsigned height);
  float pixelsPerUnit() const { return scale_; }

  // Scene rectangle that clips what follows; nothing: the whole scene.
  void setClip(const std::optional<Rect>& clip);
  // `shaderInput` names what the shader reads besides the texture (its second
  // texture): a change of it ends the batch too, before the caller sets it.
  // No texture: plain colour, drawn through a white texture (see plainWhite_).
  void setTexture(const sf::Texture* texture, const FragmentProgram* shader = nullptr, const void* shaderInput = nullptr);

  // The cache whose textures get their mipmaps when first drawn smaller than
  // their size (see texture_cache.h); nothing: none is watched.
  void watchShrinking(TextureCache* textures);

  // One quad: corners bottom-left, bottom-right, top-right, top-left, with
  // texture coordinates in pixels.
  void quad(const sf::Vector2f (&p)[4], const sf::Vector2f (&uv)[4], sf::Color color);
  void triangle(sf::Vector2f a, sf::Vector2f b, sf::Vector2f c, sf::Color color);
  void flush();

  std::size_t drawCalls() const { return drawCalls_; }
  // Time spent in the graphics driver (clearing, views, batches) since the
  // last reset, and how many calls into it were timed.
  double driverMs() const { return driverMs_; }
  int timedCalls() const { return timedCalls_; }
  void resetStats() {
    drawCalls_ = 0;
    driverMs_ = 0.0;
    timedCalls_ = 0;
  }

 private:
  void applyView();
  // Runs one call into the driver, timed when the canvas is measured.
  template <typename Call>
  void inDriver(Call&& call);
  sf::RenderTarget& target_;
  DriverTiming timing_;
  std::vector<sf::Vertex> vertices_;
  const sf::Texture* texture_ = nullptr;
  TextureCache* watched_ = nullptr;
  bool watching_ = false;  // the current texture awaits its first smaller drawing
  // Plain shapes sample this white texture as text samples its glyphs, so a
  // software driver compiles one pixel pipeline for both, not one for each
  // (each costs it milliseconds and a megabyte or so on first use). It is made
  // like a glyph page (smooth, not repeated, a power of two on each side),
  // because the driver's pipelines are told apart by those settings; white
  // times the vertex colour is the vertex colour, so nothing looks different.
  sf::Texture plainWhite_;
  const FragmentProgram* shader_ = nullptr;
  const void* shaderInput_ = nullptr;
  std::optional<Rect> clip_;
  unsigned width_ = 720, height_ = 1280;
  float scale_ = 1.0f;
  std::size_t drawCalls_ = 0;
  double driverMs_ = 0.0;
  int timedCalls_ = 0;
};

}  // namespace tw::sfml
