#pragma once
// Flies its object along a bent path (the fireball). The path is a quadratic
// curve through a midpoint lifted by the arc amount; each step moves at most
// `count` units, and `count` only grows, so a copy flies once.
#include "platform/math.h"
#include "platform/object.h"
#include "platform/sequence.h"

namespace tk {

class ArcTravel : public tw::Component {
 public:
  float count = 0.0f;
  bool destroyOnImpact = true;
  // Scene units in one unit of the flight rules; the board screen measures in
  // pixels, where a step cap of `count` alone would crawl.
  float unit = 1.0f;

  // `speed` is the wait in seconds between two steps.
  void flyTo(tw::Vec3 endPos, tw::Vec3 startPos, tw::Vec3 arcAmount, float speed);

 private:
  tw::Sequence fly(tw::Vec3 endPos, tw::Vec3 startPos, tw::Vec3 mid, float speed);
};

}  // namespace tk
