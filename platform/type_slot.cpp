/*
 * Counts up atomically from 0, so concurrent callers get different numbers.
 */
#include "platform/type_slot.h"

#include <atomic>

namespace tw::detail {

std::size_t nextTypeSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

}  // namespace tw::detail
