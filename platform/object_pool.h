#pragma once
// Pooled templates: copies that are used again instead of made anew. Effects
// that a fight makes on every merge (the floating numbers, the slash, a
// tile's sparks) would otherwise build and tear down a tree of objects,
// components and animation tables each time.
//
//   display.floatingText = tw::pooled(combatLook::floatingNumber());
//
// Destroying a copy (by any means: a timer, engine.destroy) switches it off
// at the end of the frame and keeps it, at the top of the scene, for the next
// instantiate of the same template, which hands it out as if it were new: put
// last among the new parent's children, its transforms, active and enabled
// flags as its template built them, each component told onReused and then
// created, enabled and (next frame) started again, in the order they were
// made. A reference to the copy's root (tw::Ref) turns empty when the copy is
// put away, as it would for a destroyed object; references to its parts and
// components stay good and follow it into its next use, which is what its
// own components' references to each other need, so hold on to a pooled
// copy only by its root. A component that changes itself after its build
// must put that back in onReused; the objects' names and tags are not put
// back, so a copy that is renamed is not one to pool. A copy that gained or
// lost an object or a component since its build, or was destroyed with its
// parent or its scene, is gone for good. A template whose copies hold a
// shared instance is never pooled.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/object.h"

namespace tw {

// The copies of one pooled template waiting to be used again, the one put
// away last at the back. A copy destroyed for good while it waits leaves
// the list as it goes.
struct TemplatePool {
  std::vector<GameObject*> idle;
};

// What a copy was when its template had built it.
struct PooledCopy {
  struct Part {
    GameObject* object;
    Transform transform;
    bool active;
  };
  std::shared_ptr<TemplatePool> pool;
  std::vector<Part> parts;               // the copy's objects, root first
  std::vector<Component*> components;    // in the order they were made
  std::vector<std::uint8_t> enabled;     // each component's enabled flag then (1: on), read on every use
  bool idle = false;                     // waiting in its pool's idle list
};

}  // namespace tw
