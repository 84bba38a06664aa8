#pragma once
// What a control can do to objects when pressed: make a copy of a template at
// the top of the scene, or remove an object.
#include "platform/engine.h"
#include "platform/object.h"

namespace tk {

class SpawnOnPress : public tw::Component {
 public:
  void spawn(const tw::Template& obj) { engine().instantiate(obj); }
};

class DestroyOnPress : public tw::Component {
 public:
  void destroyObject(tw::GameObject* obj) { engine().destroy(obj); }
};

}  // namespace tk
