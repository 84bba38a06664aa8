/*
 * Builds a texture's smaller levels on the processor, each averaged from the one before down to a
 * single texel, and uploads them. A texture that is not smooth or not a power of two on each side,
 * or a driver lacking one of the calls, gets SFML's own generateMipmap() instead. Level 0 is read
 * back from the driver, so the texture must already hold its picture.
 */
#include "platform/sfml/mipmaps.h"

#include <algorithm>
#include <cstdint>

#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>
#include <SFML/Window/GlResource.hpp>

#include "platform/sfml/gl_function.h"

namespace tw::sfml {
namespace {

// A power of two has one bit set, which v & (v - 1) clears: 8 & 7 is 0, but 6 & 5 is 4.
bool powerOfTwo(unsigned v) { return v > 0 && (v & (v - 1)) == 0; }

struct TextureCalls {
  void (*getIntegerv)(GLenum, GLint*) = nullptr;
  void (*bindTexture)(GLenum, GLuint) = nullptr;
  void (*getTexLevelParameteriv)(GLenum, GLint, GLenum, GLint*) = nullptr;
  void (*getTexImage)(GLenum, GLint, GLenum, GLenum, void*) = nullptr;
  void (*texImage2D)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) = nullptr;
  void (*texParameteri)(GLenum, GLenum, GLint) = nullptr;
  bool complete() const { return getIntegerv && bindTexture && getTexLevelParameteriv && getTexImage && texImage2D && texParameteri; }
};

const TextureCalls& calls() {
  static const TextureCalls found = [] {
    TextureCalls c;
    loadGlFunction(c.getIntegerv, "glGetIntegerv");
    loadGlFunction(c.bindTexture, "glBindTexture");
    loadGlFunction(c.getTexLevelParameteriv, "glGetTexLevelParameteriv");
    loadGlFunction(c.getTexImage, "glGetTexImage");
    loadGlFunction(c.texImage2D, "glTexImage2D");
    loadGlFunction(c.texParameteri, "glTexParameteri");
    return c;
  }();
  return found;
}

// A context for the calls below, the window's when this thread has it
// current, as SFML takes one for its own texture calls.
struct ContextForTextures : sf::GlResource {
  // The lock type is a protected member of sf::GlResource, hence the inheritance.
  TransientContextLock lock;
};

}  // namespace

ImageData halved(const ImageData& level) {
  // A side of one stays one: 4 by 1 becomes 2 by 1, then 1 by 1.
  const int w = std::max(1, level.width / 2), h = std::max(1, level.height / 2);
  ImageData next(w, h);
  // Along a side of one the same texel is read twice: the filter puts no
  // weight on the one past it.
  const int dx = level.width > 1 ? 1 : 0, dy = level.height > 1 ? 1 : 0;
  // Rounds halves up at both stages, so 0, 1 over 0, 0 gives 1 and 0, then 1.
  const auto mean = [](int a, int b) { return (a + b + 1) >> 1; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* top = level.pixel(2 * x, 2 * y);
      const std::uint8_t* bottom = level.pixel(2 * x, 2 * y + dy);
      std::uint8_t* out = next.pixel(x, y);
      for (int c = 0; c < 4; ++c)
        out[c] = static_cast<std::uint8_t>(mean(mean(top[c], top[4 * dx + c]), mean(bottom[c], bottom[4 * dx + c])));
    }
  return next;
}

void makeMipmaps(sf::Texture& texture) {
  const sf::Vector2u size = texture.getSize();
  ContextForTextures context;
  const TextureCalls& gl = calls();
  if (!texture.isSmooth() || !powerOfTwo(size.x) || !powerOfTwo(size.y) || !gl.complete()) {
    texture.generateMipmap();
    return;
  }
  // The binding is remembered and put back at the end, so other code sharing this context finds
  // its texture still bound.
  GLint bound = 0;
  gl.getIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  gl.bindTexture(GL_TEXTURE_2D, texture.getNativeHandle());
  GLint format = GL_RGBA;
  // Every level must have the internal format of level 0, or the texture is incomplete and cannot
  // be sampled with mipmaps.
  gl.getTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
  ImageData level(static_cast<int>(size.x), static_cast<int>(size.y));
  gl.getTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.rgba.data());
  // Must run down to 1 by 1 for a complete chain: 8 by 2 uploads 4 by 1, 2 by 1 and 1 by 1.
  for (GLint index = 1; level.width > 1 || level.height > 1; ++index) {
    level = halved(level);
    gl.texImage2D(GL_TEXTURE_2D, index, format, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.rgba.data());
  }
  // Without a mipmap filter the driver would go on sampling level 0 alone.
  gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  gl.bindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

}  // namespace tw::sfml
