#pragma once
// A minimal PNG encoder (8-bit RGBA, stored deflate blocks): enough for
// previews of the painted textures and for screenshots, with no library.
#include "platform/resources.h"

#include <string>

namespace tk::art {

std::string encodePng(const tw::ImageData& image);
bool writePng(const std::string& path, const tw::ImageData& image);

}  // namespace tk::art
