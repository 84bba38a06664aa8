#pragma once
// Removes its object once its time has run out; effects clean up after themselves.
#include "platform/engine.h"
#include "platform/object.h"

namespace tk {

class DestroyAfterTime : public tw::Component {
 public:
  float secondsLeft = 0.0f;

 protected:
  // The time its template gave it, for a pooled copy's next use.
  void onCreated() override { lifetime_ = secondsLeft; }
  void onReused() override { secondsLeft = lifetime_; }
  void onUpdate() override {
    secondsLeft -= engine().clock().deltaTime();
    if (secondsLeft <= 0.0f) engine().destroy(gameObject());
  }

 private:
  float lifetime_ = 0.0f;
};

}  // namespace tk
