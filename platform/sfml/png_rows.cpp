/*
 * Writes an RGB picture to a PNG file row by row, so memory holds one earlier row and a packing
 * buffer instead of the whole picture. Call open first, then add once per row from the top, then
 * finish. A surplus row or a zlib stream error clears ok_, and from then on add and finish report
 * failure.
 */
#include "platform/sfml/png_rows.h"

#include <array>

namespace tw::sfml {
namespace {

void put32(std::ofstream& out, std::uint32_t v) {
  // PNG stores its numbers with the highest byte first, whatever the machine's own order.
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

bool PngRows::open(const std::string& path, unsigned width, unsigned height) {
  if (width == 0 || height == 0) return false;
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) return false;
  out_.write("\x89PNG\r\n\x1a\n", 8);
  std::array<unsigned char, 13> header{};
  for (int i = 0; i < 4; ++i) {
    header[static_cast<std::size_t>(i)] = static_cast<unsigned char>(width >> (24 - 8 * i));
    header[static_cast<std::size_t>(4 + i)] = static_cast<unsigned char>(height >> (24 - 8 * i));
  }
  header[8] = 8;  // bits per channel
  header[9] = 2;  // RGB; deflate, adaptive filters, no interlace follow as zeros
  chunk(out_, "IHDR", header.data(), header.size());
  if (deflateInit(&z_, Z_DEFAULT_COMPRESSION) != Z_OK) return false;
  zOpen_ = true;
  height_ = height;
  const std::size_t stride = static_cast<std::size_t>(width) * 3;
  above_.assign(stride, 0);  // the row above the first is all zeros
  filtered_.resize(stride + 1);
  packed_.resize(1 << 16);
  ok_ = true;
  return true;
}

PngRows::~PngRows() {
  if (zOpen_) deflateEnd(&z_);
}

bool PngRows::add(const std::uint8_t* rgb) {
  if (!ok_ || rowsAdded_ >= height_) return ok_ = false;
  const std::size_t stride = above_.size();
  filtered_[0] = 2;  // "up"
  // The difference wraps at 256: 10 under 250 is stored as 16, and a reader gets back 250 + 16 =
  // 266, which is 10 again.
  for (std::size_t i = 0; i < stride; ++i) filtered_[i + 1] = static_cast<unsigned char>(rgb[i] - above_[i]);
  above_.assign(rgb, rgb + stride);
  z_.next_in = filtered_.data();
  z_.avail_in = static_cast<uInt>(filtered_.size());
  // The last row also tells zlib to end its stream, which is why the height must be known from the
  // start.
  const int flush = ++rowsAdded_ == height_ ? Z_FINISH : Z_NO_FLUSH;
  int result = Z_OK;
  // A full output buffer means more may be waiting, and the last row goes on until zlib reports
  // the stream's end.
  do {
    z_.next_out = packed_.data();
    z_.avail_out = static_cast<uInt>(packed_.size());
    result = deflate(&z_, flush);
    if (result == Z_STREAM_ERROR) ok_ = false;
    if (const std::size_t made = packed_.size() - z_.avail_out; made > 0) chunk(out_, "IDAT", packed_.data(), made);
  } while (ok_ && (z_.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END)));
  return ok_;
}

bool PngRows::finish() {
  if (!ok_ || rowsAdded_ != height_) ok_ = false;
  if (zOpen_) {
    deflateEnd(&z_);
    // Clearing the flag keeps the destructor from ending the stream a second time.
    zOpen_ = false;
  }
  if (!out_.is_open()) return false;
  if (ok_) chunk(out_, "IEND", nullptr, 0);
  out_.close();
  return ok_ && out_.good();
}

}  // namespace tw::sfml
