#pragma once
// Collects triangles and hands them to SFML in as few draw calls as the
// changes of texture, shader and clip allow. Everything is given in scene
// units (720 by 1280, y up); the canvas owns the letterboxed view.
#include <optional>
#include <vector>

#include <SFML/Graphics.hpp>

#include "platform/math.h"

namespace tw::sfml {

sf::Color toSf(Color c);

class Canvas {
 public:
  explicit Canvas(sf::RenderTarget& target) : target_(target) {}

  // The window's size in pixels; the scene is fitted inside it, aspect kept.
  void setWindowSize(unsigned width, unsigned height);
  float pixelsPerUnit() const { return scale_; }

  // Scene rectangle that clips what follows; nothing: the whole scene.
  void setClip(const std::optional<Rect>& clip);
  // `shaderInput` names what the shader reads besides the texture (its second
  // texture): a change of it ends the batch too, before the caller sets it.
  void setTexture(const sf::Texture* texture, const sf::Shader* shader = nullptr, const void* shaderInput = nullptr);

  // One quad: corners bottom-left, bottom-right, top-right, top-left, with
  // texture coordinates in pixels.
  void quad(const sf::Vector2f (&p)[4], const sf::Vector2f (&uv)[4], sf::Color color);
  void triangle(sf::Vector2f a, sf::Vector2f b, sf::Vector2f c, sf::Color color);
  void flush();

  std::size_t drawCalls() const { return drawCalls_; }
  // Time spent handing batches to the graphics driver since the last reset.
  double driverMs() const { return driverMs_; }
  void resetStats() {
    drawCalls_ = 0;
    driverMs_ = 0.0;
  }

 private:
  void applyView();
  sf::RenderTarget& target_;
  std::vector<sf::Vertex> vertices_;
  const sf::Texture* texture_ = nullptr;
  const sf::Shader* shader_ = nullptr;
  const void* shaderInput_ = nullptr;
  std::optional<Rect> clip_;
  unsigned width_ = 720, height_ = 1280;
  float scale_ = 1.0f;
  std::size_t drawCalls_ = 0;
  double driverMs_ = 0.0;
};

}  // namespace tw::sfml
