#pragma once
// The shaders a material can name. "Custom/SwapTwo" dresses a grey figure in
// another look: the shape (alpha) comes from the main texture, the colours from
// "_MainTex2" at the same texture coordinate, so one animated figure can wear
// any sheet of the same layout frame for frame.
#include <memory>
#include <string>

#include <SFML/Graphics/Shader.hpp>

namespace tw::sfml {

class Shaders {
 public:
  // nullptr when the name is unknown or shaders are unavailable: draw plainly.
  sf::Shader* find(const std::string& name);

 private:
  std::unique_ptr<sf::Shader> swapTwo_;
  bool triedSwapTwo_ = false;
};

}  // namespace tw::sfml
