#pragma once
// A picture's mipmaps, made by the game instead of the graphics driver.
//
// A software driver builds mipmaps by drawing each smaller level through a
// blit of its own: the first time costs it a tenth of a second in the frame
// that first draws a picture smaller, and the pipelines it compiles for that
// blit stay for the rest of the game (about 3.5 MB on the board). Halving the
// picture here takes microseconds and leaves nothing behind. Each level is
// worked out with the same rounding as that blit's filtering, so the levels,
// and so every picture drawn from them, come out the same to the bit.
#include <SFML/Graphics/Texture.hpp>

#include "platform/resources.h"

namespace tw::sfml {

// The next level down of an RGBA picture whose sides are powers of two: each
// side halved (a side of one stays one), and each texel the mean of the two
// by two beneath it, rounded as a filter halfway between texels rounds: the
// two texels of each row are averaged first and then the two rows, every
// average of two rounding half up.
ImageData halved(const ImageData& level);

// Gives a smooth texture whose sides are powers of two every level down to
// one texel, made from the pixels it holds, and has it sample them. Other
// textures, or a driver lacking a call this needs, get the driver's own.
void makeMipmaps(sf::Texture& texture);

}  // namespace tw::sfml
