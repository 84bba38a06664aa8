#pragma once
// The top-level objects of a scene (or those kept across scenes), in order.
//
// A pooled copy used again at the top moves to the end of this list on every
// use, and the scene's list is long (its own objects and every idle copy):
// closing the gap each time moved most of the list. An object taken out
// leaves a hole instead, and the holes are squeezed out, keeping the order,
// before anyone reads the list, or once they are half of it. The last entry
// is never a hole, so the list is empty exactly when it holds no object.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/object.h"

namespace tw {

class RootList {
 public:
  using Objects = std::vector<std::unique_ptr<GameObject>>;

  bool empty() const { return objects_.empty(); }
  GameObject& back() const { return *objects_.back(); }
  // Both are asked on every use of a pooled copy, so they are worked out in place.
  void append(std::unique_ptr<GameObject> object);

  // Takes `o` out, or gives nullptr if it is not here: found by the place
  // each object remembers, so a long list costs nothing to search.
  std::unique_ptr<GameObject> takeOut(const GameObject& o);

  // Every object in order, without holes.
  const Objects& inOrder() const {
    if (holes_ > 0) squeeze();
    return objects_;
  }

  // At a frame's end: so a scene that nobody reads keeps its list short.
  void squeezeIfHalfHoles() {
    if (holes_ > 0 && holes_ * 2 >= objects_.size()) squeeze();
  }

 private:
  // Reading the list squeezes it, so these change under a const reader.
  void squeeze() const;

  mutable Objects objects_;
  mutable std::size_t holes_ = 0;
};

inline void RootList::append(std::unique_ptr<GameObject> object) {
  object->rootPlace_ = objects_.size();
  objects_.push_back(std::move(object));
}

inline std::unique_ptr<GameObject> RootList::takeOut(const GameObject& o) {
  // A place left from another list, or from before a squeeze, names some
  // other object or none.
  const std::size_t place = o.rootPlace_;
  if (place >= objects_.size() || objects_[place].get() != &o) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(objects_[place]);
  if (place + 1 < objects_.size()) {
    ++holes_;
    return owned;
  }
  objects_.pop_back();
  while (!objects_.empty() && !objects_.back()) {
    objects_.pop_back();
    --holes_;
  }
  return owned;
}

}  // namespace tw
