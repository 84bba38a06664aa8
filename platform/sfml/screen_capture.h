#pragma once
// The picture a screenshot saves, read from the window's back buffer before it
// is shown. It is read straight into the image that is written, so the window's
// picture is held once (not as a texture plus two copies on the way to a file),
// and it is written to the file a row at a time, compressed as it goes, with
// no second whole picture made on the way. A screen shows no transparency, so
// the picture is kept and saved without an alpha channel, a quarter smaller.
#include <cstdint>
#include <string>
#include <vector>

#include <SFML/Graphics/RenderWindow.hpp>

namespace tw::sfml {

class ScreenCapture {
 public:
  bool empty() const { return width_ == 0; }
  // What has been drawn so far; call before display().
  void take(sf::RenderWindow& window);
  // Writes a PNG file; false when it could not be written whole.
  bool save(const std::string& path) const;

 private:
  // Red, green and blue, rows as the driver hands them over: bottom first,
  // each padded to a multiple of four bytes.
  std::vector<std::uint8_t> pixels_;
  unsigned width_ = 0, height_ = 0;
  std::size_t rowBytes() const { return (static_cast<std::size_t>(width_) * 3 + 3) / 4 * 4; }
};

}  // namespace tw::sfml
