#pragma once
// Removes its object once its time has run out; effects clean up after themselves.
#include "platform/engine.h"
#include "platform/object.h"

namespace tk {

class destroyOverTime : public tw::Component {
 public:
  float timeToDestroy = 0.0f;

 protected:
  void onUpdate() override {
    timeToDestroy -= engine().clock().deltaTime();
    if (timeToDestroy <= 0.0f) engine().destroy(gameObject());
  }
};

}  // namespace tk
