#pragma once
// How one kind of cell looks: the label text, its colours and the background.
#include "platform/math.h"
#include "platform/resources.h"

namespace tk {

struct TileStyle {
  int number = 0;              // written on the label, in decimal
  tw::Color tileColor;         // the background image's colour
  tw::Color textColor;         // the label's colour
  tw::Sprite tileBackgroundImage;  // empty: the sprite of style 0
};

}  // namespace tk
