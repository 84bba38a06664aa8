#pragma once
// A picture on screen: a sprite (or a plain rectangle) tinted by a colour, the
// size of its object's transform.
#include "platform/math.h"
#include "platform/object.h"
#include "platform/resources.h"

namespace tw {

enum class ImageFill { none, horizontal, vertical, radial };

// Borders of a sprite, in texture pixels, that keep their size when the image
// is stretched (nine slices: corners fixed, edges stretch one way, the middle both).
struct SliceBorder {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

class Image : public Component {
 public:
  Sprite sprite;  // empty: a plain rectangle of `color`
  Color color = Color::white();
  bool raycastTarget = true;  // blocks pointer presses to what lies beneath
  bool preserveAspect = false;
  ImageFill fill = ImageFill::none;
  float fillAmount = 1.0f;   // 0..1 of the fill direction that is shown
  float cornerRadius = 0.0f; // rounded plain rectangles, in scene units
  SliceBorder slice;         // stretch a sprite by nine slices; borders drawn one scene unit per pixel
};

}  // namespace tw
