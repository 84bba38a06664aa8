#pragma once
// The picture a screenshot saves, read from the window's back buffer before it
// is shown. It is read straight into the image that is written, so the window's
// picture is held once (not as a texture plus two copies on the way to a file).
#include <string>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

namespace tw::sfml {

class ScreenCapture {
 public:
  bool empty() const { return image_.getSize().x == 0; }
  // What has been drawn so far; call before display().
  void take(sf::RenderWindow& window);
  bool save(const std::string& path);

 private:
  sf::Image image_;
  bool upsideDown_ = false;  // as the driver hands rows over: bottom first
};

}  // namespace tw::sfml
