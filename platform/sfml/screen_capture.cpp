#include "platform/sfml/screen_capture.h"

#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>

namespace tw::sfml {
namespace {

using ReadPixels = void (*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);

}  // namespace

void ScreenCapture::take(sf::RenderWindow& window) {
  const sf::Vector2u size = window.getSize();
  if (size.x == 0 || size.y == 0 || !window.setActive(true)) return;
  // Reached through SFML's loader, so the game links no OpenGL library of its own.
  static const auto readPixels = reinterpret_cast<ReadPixels>(sf::Context::getFunction("glReadPixels"));
  if (!readPixels) return;
  if (image_.getSize() != size) image_.create(size.x, size.y);
  // The image owns these bytes; SFML only hands them out read-only.
  auto* pixels = const_cast<sf::Uint8*>(image_.getPixelsPtr());
  readPixels(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y), GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  upsideDown_ = true;
}

bool ScreenCapture::save(const std::string& path) {
  if (empty()) return false;
  if (upsideDown_) image_.flipVertically();
  upsideDown_ = false;
  return image_.saveToFile(path);
}

}  // namespace tw::sfml
