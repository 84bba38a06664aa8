#include "platform/sfml/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/sfml/frame_stats.h"
#include "platform/sfml/texture_cache.h"

namespace tw::sfml {
namespace {

// Texels crossed per window pixel, along whichever way of the screen crosses
// most, by the triangle a, b, c (positions in pixels, texture coordinates in
// texels); 0 for a triangle with no area. Above one the driver samples the
// texture as drawn smaller; an approximation of its own never reads more.
float texelsPerPixel(sf::Vector2f a, sf::Vector2f b, sf::Vector2f c, sf::Vector2f ta, sf::Vector2f tb, sf::Vector2f tc) {
  const sf::Vector2f e1 = b - a, e2 = c - a, t1 = tb - ta, t2 = tc - ta;
  const float det = e1.x * e2.y - e2.x * e1.y;
  if (std::fabs(det) < 1e-6f) return 0.0f;
  // The texture's change along the screen's x and y: [t1 t2] times the inverse of [e1 e2].
  const float dudx = (t1.x * e2.y - t2.x * e1.y) / det, dvdx = (t1.y * e2.y - t2.y * e1.y) / det;
  const float dudy = (t2.x * e1.x - t1.x * e2.x) / det, dvdy = (t2.y * e1.x - t1.y * e2.x) / det;
  return std::max(std::hypot(dudx, dvdx), std::hypot(dudy, dvdy));
}

// A little under one texel a pixel counts as smaller too: the driver's own
// reckoning may round the other way, and mipmaps made early change nothing
// drawn at its size or larger.
constexpr float shrunkAt = 0.99f;

}  // namespace

sf::Color toSf(Color c) {
  auto byte = [](float v) { return static_cast<sf::Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

template <typename Call>
void Canvas::inDriver(Call&& call) {
  if (timing_ == DriverTiming::off) {
    call();
    return;
  }
  const double start = threadMs();
  call();
  driverMs_ += threadMs() - start;
  ++timedCalls_;
}

void Canvas::clear(sf::Color color) {
  inDriver([&] { target_.clear(color); });
}

void Canvas::setWindowSize(unsigned width, unsigned height) {
  flush();
  width_ = std::max(1u, width);
  height_ = std::max(1u, height);
  scale_ = std::min(static_cast<float>(width_) / Engine::sceneWidth, static_cast<float>(height_) / Engine::sceneHeight);
  applyView();
}

void Canvas::applyView() {
  // The same fit as Engine::screenToScene, so what is drawn is what is hit.
  Rect area{0, 0, Engine::sceneWidth, Engine::sceneHeight};
  if (clip_) {
    const float x0 = std::max(area.x, clip_->x), y0 = std::max(area.y, clip_->y);
    const float x1 = std::min(area.x + area.width, clip_->x + clip_->width);
    const float y1 = std::min(area.y + area.height, clip_->y + clip_->height);
    area = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  const float offX = (w - Engine::sceneWidth * scale_) * 0.5f;
  const float offY = (h - Engine::sceneHeight * scale_) * 0.5f;
  // Window pixels have y down; the scene has y up.
  const float left = offX + area.x * scale_;
  const float top = h - (offY + (area.y + area.height) * scale_);
  sf::View view(sf::FloatRect(area.x, area.y + area.height, area.width, -area.height));
  view.setViewport({left / w, top / h, area.width * scale_ / w, area.height * scale_ / h});
  inDriver([&] { target_.setView(view); });
}

void Canvas::setClip(const std::optional<Rect>& clip) {
  if (clip == clip_) return;
  flush();
  clip_ = clip;
  applyView();
}

void Canvas::setTexture(const sf::Texture* texture, const FragmentProgram* shader, const void* shaderInput) {
  if (!texture && !shader) {
    // Every texel is white, so any texture coordinate reads white.
    if (plainWhite_.getSize().x == 0 && plainWhite_.create(2, 2)) {
      sf::Uint8 white[2 * 2 * 4];
      std::fill(std::begin(white), std::end(white), sf::Uint8{255});
      plainWhite_.update(white);
      plainWhite_.setSmooth(true);
    }
    if (plainWhite_.getSize().x != 0) texture = &plainWhite_;
  }
  if (texture == texture_ && shader == shader_ && shaderInput == shaderInput_) return;
  flush();
  watching_ = watched_ && texture && watched_->awaitsShrinking(texture);
  texture_ = texture;
  shader_ = shader;
  shaderInput_ = shaderInput;
}

void Canvas::watchShrinking(TextureCache* textures) {
  watched_ = textures;
  watching_ = watched_ && texture_ && watched_->awaitsShrinking(texture_);
}

void Canvas::quad(const sf::Vector2f (&p)[4], const sf::Vector2f (&uv)[4], sf::Color color) {
  if (watching_) {
    // Its two triangles, in window pixels (the scene is scaled alike both ways).
    const auto px = [this](sf::Vector2f v) { return v * scale_; };
    const float most = std::max(texelsPerPixel(px(p[0]), px(p[1]), px(p[3]), uv[0], uv[1], uv[3]),
                                texelsPerPixel(px(p[2]), px(p[3]), px(p[1]), uv[2], uv[3], uv[1]));
    // The quads of this batch so far are drawn no smaller: mipmaps change nothing of them.
    if (most > shrunkAt) {
      watched_->shrinking(texture_);
      watching_ = false;
    }
  }
  const int order[6] = {0, 1, 2, 0, 2, 3};
  for (int i : order) vertices_.emplace_back(p[i], color, uv[i]);
}

void Canvas::triangle(sf::Vector2f a, sf::Vector2f b, sf::Vector2f c, sf::Color color) {
  vertices_.emplace_back(a, color);
  vertices_.emplace_back(b, color);
  vertices_.emplace_back(c, color);
}

void Canvas::flush() {
  if (vertices_.empty()) return;
  sf::RenderStates states;
  states.texture = texture_;
  inDriver([&] {
    if (shader_) shader_->begin(target_);
    target_.draw(vertices_.data(), vertices_.size(), sf::Triangles, states);
    if (shader_) shader_->end();
  });
  vertices_.clear();
  ++drawCalls_;
}

}  // namespace tw::sfml
