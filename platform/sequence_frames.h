#pragma once
// Where the frames of timed sequences live. The compiler puts every coroutine's
// locals in a frame it allocates when the sequence is called; a fight starts a
// few of them on every merge, so they come from free lists of a few sizes and
// go back there when the sequence ends, and a game that has warmed up makes no
// allocation for them at all. Each thread has its own lists.
#include <cstddef>

namespace tw {

class SequenceFrames {
 public:
  SequenceFrames() = delete;

  static void* take(std::size_t bytes);
  static void give(void* frame, std::size_t bytes) noexcept;

  // Frames handed out and not yet given back, on this thread.
  static std::size_t inUse();
  // Frames kept for reuse, on this thread.
  static std::size_t cached();
  // Gives every kept frame back to the system (tests start from nothing).
  static void releaseCached();
};

}  // namespace tw
