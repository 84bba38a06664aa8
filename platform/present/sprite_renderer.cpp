/*
 * Answers true for exactly two shader names, compared whole and case-sensitively.
 */
#include "platform/present/sprite_renderer.h"

namespace tw {

bool shaderExists(const std::string& name) { return name == "Custom/SwapTwo" || name == "Sprites/Default"; }

}  // namespace tw
