#include "platform/sfml/screen_capture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>

#include "platform/sfml/png_rows.h"

namespace tw::sfml {
namespace {

using ReadPixels = void (*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);

// Rows read from the driver at once: a strip this tall is a small fraction of
// any window, so the driver copies no more than it for the read.
constexpr unsigned stripRows = 32;

// The driver's reading call with the window's context made current, or
// nothing when the window has no picture to read.
ReadPixels readerFor(sf::RenderWindow& window) {
  const sf::Vector2u size = window.getSize();
  if (size.x == 0 || size.y == 0 || !window.setActive(true)) return nullptr;
  // Reached through SFML's loader, so the game links no OpenGL library of its own.
  static const auto readPixels = reinterpret_cast<ReadPixels>(sf::Context::getFunction("glReadPixels"));
  return readPixels;
}

}  // namespace

bool ScreenCapture::readRows(sf::RenderWindow& window, const RowSink& sink) {
  const auto readPixels = readerFor(window);
  if (!readPixels) return false;
  const sf::Vector2u size = window.getSize();
  // The driver's rows start on four-byte boundaries (its default packing) and
  // come bottom first: a strip is read from the top of what is left and handed
  // over from its last row back.
  const std::size_t rowBytes = (static_cast<std::size_t>(size.x) * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> strip(rowBytes * std::min(stripRows, size.y));
  for (unsigned top = 0; top < size.y; top += stripRows) {
    const unsigned rows = std::min(stripRows, size.y - top);
    const unsigned bottom = size.y - top - rows;  // in the driver's rows, counted from the bottom
    readPixels(0, static_cast<GLint>(bottom), static_cast<GLsizei>(size.x), static_cast<GLsizei>(rows), GL_RGB, GL_UNSIGNED_BYTE,
               strip.data());
    for (unsigned i = rows; i-- > 0;) sink(strip.data() + i * rowBytes);
  }
  return true;
}

void ScreenCapture::take(sf::RenderWindow& window) {
  if (!readerFor(window)) return;  // the picture kept before stays
  const sf::Vector2u size = window.getSize();
  const std::size_t stride = static_cast<std::size_t>(size.x) * 3;
  pixels_.resize(stride * size.y);
  std::uint8_t* next = pixels_.data();
  readRows(window, [&](const std::uint8_t* rgb) { next = std::copy_n(rgb, stride, next); });
  width_ = size.x;
  height_ = size.y;
}

void ScreenCapture::clear() {
  pixels_ = {};
  width_ = height_ = 0;
}

bool ScreenCapture::save(const std::string& path) const {
  if (empty()) return false;
  PngRows png;
  if (!png.open(path, width_, height_)) return false;
  const std::size_t stride = static_cast<std::size_t>(width_) * 3;
  for (unsigned y = 0; y < height_; ++y) png.add(pixels_.data() + y * stride);
  return png.finish();
}

bool ScreenCapture::saveDrawn(sf::RenderWindow& window, const std::string& path) {
  if (!readerFor(window)) return false;
  const sf::Vector2u size = window.getSize();
  PngRows png;
  if (!png.open(path, size.x, size.y)) return false;
  const bool read = readRows(window, [&](const std::uint8_t* rgb) { png.add(rgb); });
  return png.finish() && read;
}

}  // namespace tw::sfml
