#pragma once
// The picture a screenshot saves, read from the window's back buffer before it
// is shown. The driver hands it over in strips of rows, so neither the game nor
// the driver ever holds a second whole picture on the way to the file: a
// screenshot of what is drawn now goes straight into the PNG as the strips
// come (saveDrawn). A picture kept for later (take, then save) is held once,
// as the rows of the file. A screen shows no transparency, so the picture is
// kept and saved without an alpha channel, a quarter smaller.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <SFML/Graphics/RenderWindow.hpp>

namespace tw::sfml {

class ScreenCapture {
 public:
  bool empty() const { return width_ == 0; }
  // Keeps what has been drawn so far; call before display().
  void take(sf::RenderWindow& window);
  // Lets a kept picture go.
  void clear();
  // Writes the kept picture as a PNG file; false when it could not be written whole.
  bool save(const std::string& path) const;

  // Writes what has been drawn so far (call before display()) as a PNG file,
  // keeping no copy; false when it could not be read or written whole.
  static bool saveDrawn(sf::RenderWindow& window, const std::string& path);

  // Rows of the window's picture read a strip at a time, top row first, each
  // handed over as width * 3 bytes of red, green and blue. False when the
  // window has no picture to read.
  using RowSink = std::function<void(const std::uint8_t* rgb)>;
  static bool readRows(sf::RenderWindow& window, const RowSink& sink);

 private:
  std::vector<std::uint8_t> pixels_;  // rows top first, width * 3 bytes each
  unsigned width_ = 0, height_ = 0;
};

}  // namespace tw::sfml
