#pragma once
// The picture a screenshot saves, read from the window's back buffer before it
// is shown. It is read straight into the image that is written, so the window's
// picture is held once (not as a texture plus two copies on the way to a file),
// and it is written to the file a row at a time, compressed as it goes, with
// no second whole picture made on the way.
#include <string>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

namespace tw::sfml {

class ScreenCapture {
 public:
  bool empty() const { return image_.getSize().x == 0; }
  // What has been drawn so far; call before display().
  void take(sf::RenderWindow& window);
  // Writes a PNG file; false when it could not be written whole.
  bool save(const std::string& path) const;

 private:
  sf::Image image_;  // rows as the driver hands them over: bottom first
};

}  // namespace tw::sfml
