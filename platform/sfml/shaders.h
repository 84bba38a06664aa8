#pragma once
// The shaders a material can name. "Custom/SwapTwo" recolours a grey figure:
// the main texture's red channel picks a colour from the "_MainTex2" texture
// (across, at half height) and the main texture's alpha keeps the outline.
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
