#pragma once
// The shaders a material can name. "Custom/SwapTwo" dresses a grey figure in
// another look: the shape (alpha) comes from the main texture, the colours from
// "_MainTex2" at the same texture coordinate, so one animated figure can wear
// any sheet of the same layout frame for frame.
//
// It is written as an assembly fragment program, not in GLSL: the first GLSL
// shader a Mesa driver compiles makes it build and keep its table of GLSL
// built-in functions, about 7 MB held for the rest of the game, while the
// assembly form costs a few hundred kilobytes and draws the same pixels.
#include <memory>
#include <string>

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

namespace tw::sfml {

// A fragment program that reads the batch's texture and one more. Between
// begin and end the driver runs it in place of its fixed texturing.
class FragmentProgram {
 public:
  explicit FragmentProgram(unsigned id) : id_(id) {}
  // The second texture, read on texture unit 1 at the first one's coordinates.
  void setSecondTexture(const sf::Texture& texture) { second_ = &texture; }
  void begin(sf::RenderTarget& target) const;
  void end() const;

 private:
  unsigned id_;
  const sf::Texture* second_ = nullptr;
};

class Shaders {
 public:
  // nullptr when the name is unknown or shaders are unavailable: draw plainly.
  FragmentProgram* find(const std::string& name);

 private:
  std::unique_ptr<FragmentProgram> swapTwo_;
  bool triedSwapTwo_ = false;
};

}  // namespace tw::sfml
