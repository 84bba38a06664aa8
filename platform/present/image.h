#pragma once
// A picture on screen: a sprite (or a plain rectangle) tinted by a colour, the
// size of its object's transform.
#include "platform/math.h"
#include "platform/object.h"
#include "platform/resources.h"

namespace tw {

enum class ImageFill { none, horizontal, vertical, radial };

class Image : public Component {
 public:
  Sprite sprite;  // empty: a plain rectangle of `color`
  Color color = Color::white();
  bool raycastTarget = true;  // blocks pointer presses to what lies beneath
  bool preserveAspect = false;
  ImageFill fill = ImageFill::none;
  float fillAmount = 1.0f;   // 0..1 of the fill direction that is shown
  float cornerRadius = 0.0f; // rounded plain rectangles, in scene units
};

}  // namespace tw
