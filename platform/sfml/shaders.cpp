#include "platform/sfml/shaders.h"

#include "platform/log.h"

namespace tw::sfml {
namespace {

const char* const swapTwoSource = R"(
uniform sampler2D texture;
uniform sampler2D swapTexture;
void main() {
  vec4 shape = texture2D(texture, gl_TexCoord[0].xy);
  vec4 look = texture2D(swapTexture, gl_TexCoord[0].xy);
  gl_FragColor = vec4(look.rgb, look.a * shape.a) * gl_Color;
}
)";

}  // namespace

sf::Shader* Shaders::find(const std::string& name) {
  if (name != "Custom/SwapTwo") return nullptr;
  if (!triedSwapTwo_) {
    triedSwapTwo_ = true;
    if (sf::Shader::isAvailable()) {
      auto shader = std::make_unique<sf::Shader>();
      if (shader->loadFromMemory(swapTwoSource, sf::Shader::Fragment)) {
        shader->setUniform("texture", sf::Shader::CurrentTexture);
        swapTwo_ = std::move(shader);
      } else {
        log::warning("the SwapTwo shader did not compile; figures are drawn unswapped");
      }
    } else {
      log::warning("this display has no shaders; figures are drawn unswapped");
    }
  }
  return swapTwo_.get();
}

}  // namespace tw::sfml
