#include "platform/sfml/shaders.h"

#include <cstring>

#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>

#include "platform/log.h"
#include "platform/sfml/gl_function.h"

namespace tw::sfml {
namespace {

// The shape's alpha times the look's, the look's colours, times the vertex colour.
const char* const swapTwoSource =
    "!!ARBfp1.0\n"
    "TEMP shape, look;\n"
    "TEX shape, fragment.texcoord[0], texture[0], 2D;\n"
    "TEX look, fragment.texcoord[0], texture[1], 2D;\n"
    "MUL look.a, look.a, shape.a;\n"
    "MUL result.color, look, fragment.color;\n"
    "END\n";

// From GL_ARB_fragment_program and GL_ARB_multitexture; SFML's headers leave them out.
constexpr GLenum fragmentProgram = 0x8804;
constexpr GLenum programFormatAscii = 0x8875;
constexpr GLenum programErrorPosition = 0x864B;
constexpr GLenum textureUnit0 = 0x84C0;
constexpr GLenum textureUnit1 = 0x84C1;

struct ProgramCalls {
  void (*genPrograms)(GLsizei, GLuint*) = nullptr;
  void (*bindProgram)(GLenum, GLuint) = nullptr;
  void (*programString)(GLenum, GLenum, GLsizei, const void*) = nullptr;
  void (*activeTexture)(GLenum) = nullptr;
  void (*enable)(GLenum) = nullptr;
  void (*disable)(GLenum) = nullptr;
  void (*getIntegerv)(GLenum, GLint*) = nullptr;
  void (*bindTexture)(GLenum, GLuint) = nullptr;
  bool complete() const {
    return genPrograms && bindProgram && programString && activeTexture && enable && disable && getIntegerv && bindTexture;
  }
};

const ProgramCalls& calls() {
  static const ProgramCalls found = [] {
    ProgramCalls c;
    if (!sf::Context::isExtensionAvailable("GL_ARB_fragment_program")) return c;
    loadGlFunction(c.genPrograms, "glGenProgramsARB");
    loadGlFunction(c.bindProgram, "glBindProgramARB");
    loadGlFunction(c.programString, "glProgramStringARB");
    loadGlFunction(c.activeTexture, "glActiveTextureARB");
    loadGlFunction(c.enable, "glEnable");
    loadGlFunction(c.disable, "glDisable");
    loadGlFunction(c.getIntegerv, "glGetIntegerv");
    loadGlFunction(c.bindTexture, "glBindTexture");
    return c;
  }();
  return found;
}

}  // namespace

void FragmentProgram::begin(sf::RenderTarget& target) const {
  if (!target.setActive(true)) return;
  const ProgramCalls& gl = calls();
  gl.activeTexture(textureUnit1);
  // Bound as it is, not through SFML, which would also load unit 1's texture
  // matrix for its size. The program reads the second texture at the first
  // one's coordinates and never uses that matrix, but with one set the
  // software driver kept a megabyte or more once the first figure was drawn.
  gl.bindTexture(GL_TEXTURE_2D, second_ ? second_->getNativeHandle() : 0);
  gl.activeTexture(textureUnit0);
  gl.enable(fragmentProgram);
  gl.bindProgram(fragmentProgram, id_);
}

void FragmentProgram::end() const { calls().disable(fragmentProgram); }

FragmentProgram* Shaders::find(const std::string& name) {
  if (name != "Custom/SwapTwo") return nullptr;
  if (!triedSwapTwo_) {
    triedSwapTwo_ = true;
    const ProgramCalls& gl = calls();
    if (gl.complete()) {
      GLuint id = 0;
      gl.genPrograms(1, &id);
      gl.bindProgram(fragmentProgram, id);
      gl.programString(fragmentProgram, programFormatAscii, static_cast<GLsizei>(std::strlen(swapTwoSource)), swapTwoSource);
      GLint errorAt = -1;
      gl.getIntegerv(programErrorPosition, &errorAt);
      gl.bindProgram(fragmentProgram, 0);
      if (errorAt == -1) swapTwo_ = std::make_unique<FragmentProgram>(id);
      else log::warning("the SwapTwo shader did not compile; figures are drawn unswapped");
    } else {
      log::warning("this display has no shaders; figures are drawn unswapped");
    }
  }
  return swapTwo_.get();
}

}  // namespace tw::sfml
