/*
 * Builds a PNG in memory and can write it to disk. encodePng lays down the signature, then the
 * header, pixel and end chunks; chunk frames each with its length and CRC, and zlibStored wraps
 * the pixel rows without compressing them. The CRC table is the one piece of shared state, built
 * on first use.
 */
#include "art/png.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace tk::art {
namespace {

const std::array<std::uint32_t, 256>& crcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

std::uint32_t crc(const std::string& bytes, std::size_t from) {
  std::uint32_t c = 0xffffffffu;
  for (std::size_t i = from; i < bytes.size(); ++i)
    c = crcTable()[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

// Most significant byte first, as PNG and the Adler-32 trailer require.
void put32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

void chunk(std::string& out, const char* type, const std::string& data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  // PNG's CRC covers the type and data but not the length, so the start is taken after the length
  // is written.
  const std::size_t start = out.size();
  out.append(type, 4);
  out += data;
  put32(out, crc(out, start));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string zlibStored(const std::string& raw) {
  std::string z = "\x78\x01";
  std::size_t pos = 0;
  do {
    // A stored block's length field has 16 bits, so 70000 bytes become blocks of 65535 and 4465,
    // with the second flagged as last. Empty input still gets one final block, because the loop
    // tests at its end.
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
    const bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<char>(n & 0xff));
    z.push_back(static_cast<char>(n >> 8));
    z.push_back(static_cast<char>(~n & 0xff));
    z.push_back(static_cast<char>((~n >> 8) & 0xff));
    z.append(raw, pos, n);
    pos += n;
  } while (pos < raw.size());
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, (b << 16) | a);
  return z;
}

}  // namespace

std::string encodePng(const tw::ImageData& image) {
  std::string out = "\x89PNG\r\n\x1a\n";
  std::string header;
  put32(header, static_cast<std::uint32_t>(image.width));
  put32(header, static_cast<std::uint32_t>(image.height));
  // The explicit length keeps the zero bytes, which would otherwise end the literal.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  chunk(out, "IHDR", header);
  std::string raw;
  raw.reserve(static_cast<std::size_t>(image.height) * (image.width * 4 + 1));
  for (int y = 0; y < image.height; ++y) {
    // Filter type 0 must lead each row; hence the extra 1 per row in the reserve.
    raw.push_back(0);
    raw.append(reinterpret_cast<const char*>(image.pixel(0, y)), static_cast<std::size_t>(image.width) * 4);
  }
  chunk(out, "IDAT", zlibStored(raw));
  chunk(out, "IEND", "");
  return out;
}

bool writePng(const std::string& path, const tw::ImageData& image) {
  std::ofstream file(path, std::ios::binary);
  const std::string bytes = encodePng(image);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace tk::art
