/*
 * Places an object at its start, switches it on, then steps it to its end in a timed sequence that
 * can destroy it on arrival.
 */
#include "combat/effects/arc_travel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace tk {

namespace {

tw::Vec3 lerp(tw::Vec3 a, tw::Vec3 b, float f) {
  // The caller's count runs on past 1, so without this cap the points would overshoot mid and end.
  f = std::min(f, 1.0f);
  return a + (b - a) * f;
}

float distance(tw::Vec3 a, tw::Vec3 b) {
  const tw::Vec3 d = b - a;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

tw::Vec3 moveTowards(tw::Vec3 from, tw::Vec3 to, float maxStep) {
  const float d = distance(from, to);
  if (d <= maxStep || d == 0.0f) return to;
  return from + (to - from) * (maxStep / d);
}

}  // namespace

void ArcTravel::flyTo(tw::Vec3 endPos, tw::Vec3 startPos, tw::Vec3 arcAmount, float speed) {
  gameObject().setPosition(startPos);
  const tw::Vec3 mid = startPos + (endPos - startPos) * 0.5f + arcAmount;
  gameObject().setActive(true);
  startSequence(fly(endPos, startPos, mid, speed));
}

tw::Sequence ArcTravel::fly(tw::Vec3 endPos, tw::Vec3 startPos, tw::Vec3 mid, float speed) {
  while (distance(gameObject().position(), endPos) >= 0.00001f) {
    count += engine().clock().deltaTime() + 0.1f;
    const tw::Vec3 a = lerp(startPos, mid, count);
    const tw::Vec3 b = lerp(mid, endPos, count);
    // Measured from a, not from the current position: past count 1, a rests at mid, so with unit 1
    // and the end 3 units from mid, it arrives once count reaches 3.
    gameObject().setPosition(moveTowards(a, b, count * unit));
    co_await tw::seconds(speed);
  }
  if (destroyOnImpact) engine().destroy(gameObject());
}

}  // namespace tk
