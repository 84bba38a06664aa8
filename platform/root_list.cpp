/*
 * Closes the holes of a root list in one pass, sliding later objects forward in order.
 */
#include "platform/root_list.h"

#include "platform/object.h"

namespace tw {

void RootList::squeeze() const {
  std::size_t kept = 0;
  for (std::size_t place = 0; place < objects_.size(); ++place) {
    if (!objects_[place]) continue;
    // Written before the move, which leaves this slot null.
    objects_[place]->rootPlace_ = kept;
    if (place != kept) objects_[kept] = std::move(objects_[place]);
    ++kept;
  }
  objects_.resize(kept);
  holes_ = 0;
}

}  // namespace tw
