#include "platform/sfml/screen_capture.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>
#include <zlib.h>

namespace tw::sfml {
namespace {

using ReadPixels = void (*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);

void put32(std::ofstream& out, std::uint32_t v) {
  const std::array<char, 4> bytes{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
  out.write(bytes.data(), bytes.size());
}

void chunk(std::ofstream& out, const char (&type)[5], const unsigned char* data, std::size_t size) {
  put32(out, static_cast<std::uint32_t>(size));
  out.write(type, 4);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
  crc = crc32(crc, data, static_cast<uInt>(size));
  put32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

void ScreenCapture::take(sf::RenderWindow& window) {
  const sf::Vector2u size = window.getSize();
  if (size.x == 0 || size.y == 0 || !window.setActive(true)) return;
  // Reached through SFML's loader, so the game links no OpenGL library of its own.
  static const auto readPixels = reinterpret_cast<ReadPixels>(sf::Context::getFunction("glReadPixels"));
  if (!readPixels) return;
  width_ = size.x;
  height_ = size.y;
  // The driver's rows start on four-byte boundaries (its default packing).
  pixels_.resize(rowBytes() * height_);
  readPixels(0, 0, static_cast<GLsizei>(width_), static_cast<GLsizei>(height_), GL_RGB, GL_UNSIGNED_BYTE, pixels_.data());
}

bool ScreenCapture::save(const std::string& path) const {
  if (empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write("\x89PNG\r\n\x1a\n", 8);
  std::array<unsigned char, 13> header{};
  for (int i = 0; i < 4; ++i) {
    header[static_cast<std::size_t>(i)] = static_cast<unsigned char>(width_ >> (24 - 8 * i));
    header[static_cast<std::size_t>(4 + i)] = static_cast<unsigned char>(height_ >> (24 - 8 * i));
  }
  header[8] = 8;  // bits per channel
  header[9] = 2;  // RGB; deflate, adaptive filters, no interlace follow as zeros
  chunk(out, "IHDR", header.data(), header.size());

  z_stream z{};
  if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK) return false;
  const std::size_t stride = static_cast<std::size_t>(width_) * 3;
  std::vector<unsigned char> row(stride + 1), packed(1 << 16);
  const std::uint8_t* above = nullptr;
  bool ok = true;
  // Every row is filtered against the one above it (the "up" filter), which
  // the flat panels of the screen compress well under.
  for (unsigned y = 0; y < height_ && ok; ++y) {
    const std::uint8_t* line = pixels_.data() + static_cast<std::size_t>(height_ - 1 - y) * rowBytes();
    row[0] = 2;
    for (std::size_t i = 0; i < stride; ++i) row[i + 1] = static_cast<unsigned char>(line[i] - (above ? above[i] : 0));
    above = line;
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    const int flush = y + 1 == height_ ? Z_FINISH : Z_NO_FLUSH;
    int result = Z_OK;
    do {
      z.next_out = packed.data();
      z.avail_out = static_cast<uInt>(packed.size());
      result = deflate(&z, flush);
      if (result == Z_STREAM_ERROR) ok = false;
      if (const std::size_t made = packed.size() - z.avail_out; made > 0) chunk(out, "IDAT", packed.data(), made);
    } while (ok && (z.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END)));
  }
  deflateEnd(&z);
  chunk(out, "IEND", nullptr, 0);
  out.close();
  return ok && out.good();
}

}  // namespace tw::sfml
