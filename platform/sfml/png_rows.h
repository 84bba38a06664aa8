#pragma once
// A PNG file written a row at a time, top row first, compressed as it goes:
// whoever hands the rows over never needs the whole picture at once. The
// picture has red, green and blue and no alpha (a screen shows no
// transparency), and every row is filtered against the one above it (the "up"
// filter), which the flat panels of the screen compress well under. The bytes
// depend only on the rows, not on how the caller gathered them.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <zlib.h>

namespace tw::sfml {

class PngRows {
 public:
  // Opens the file and writes the header; false when it cannot be made.
  bool open(const std::string& path, unsigned width, unsigned height);
  ~PngRows();
  PngRows() = default;
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  // The next row down: width * 3 bytes. False once anything has failed.
  bool add(const std::uint8_t* rgb);
  // After the last row: ends the stream and the file; false unless all of it was written.
  bool finish();

 private:
  std::ofstream out_;
  z_stream z_{};
  bool zOpen_ = false;
  bool ok_ = false;
  unsigned height_ = 0, rowsAdded_ = 0;
  std::vector<std::uint8_t> above_;  // the last row added, for the filter
  std::vector<unsigned char> filtered_, packed_;
};

}  // namespace tw::sfml
