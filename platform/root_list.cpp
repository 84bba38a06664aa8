#include "platform/root_list.h"

#include "platform/object.h"

namespace tw {

void RootList::append(std::unique_ptr<GameObject> object) {
  object->rootPlace_ = objects_.size();
  objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> RootList::takeOut(const GameObject& o) {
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

void RootList::squeeze() const {
  std::size_t kept = 0;
  for (std::size_t place = 0; place < objects_.size(); ++place) {
    if (!objects_[place]) continue;
    objects_[place]->rootPlace_ = kept;
    if (place != kept) objects_[kept] = std::move(objects_[place]);
    ++kept;
  }
  objects_.resize(kept);
  holes_ = 0;
}

}  // namespace tw
