#include "platform/sequence_frames.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TW_POISON_FRAMES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TW_POISON_FRAMES 1
#endif
#endif
#ifdef TW_POISON_FRAMES
#include <sanitizer/asan_interface.h>
#endif

namespace tw {
namespace {

// Sizes rounded up to a multiple of this; frames past the largest class come
// and go as the system gives them.
constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 32;  // up to 2 KiB

struct FreeFrame {
  FreeFrame* next;
};

struct Lists {
  // heads[c] holds frames of c * kStep bytes.
  std::array<FreeFrame*, kClasses> heads{};
  std::size_t inUse = 0;
  std::size_t cached = 0;

  ~Lists() { release(); }
  void release() {
    for (std::size_t c = 0; c < kClasses; ++c)
      while (FreeFrame* head = heads[c]) {
#ifdef TW_POISON_FRAMES
        ASAN_UNPOISON_MEMORY_REGION(head, c * kStep);
#endif
        heads[c] = head->next;
        ::operator delete(head);
        --cached;
      }
  }
};

Lists& lists() {
  thread_local Lists l;
  return l;
}

std::size_t classOf(std::size_t bytes) { return bytes == 0 ? 1 : (bytes + kStep - 1) / kStep; }

}  // namespace

void* SequenceFrames::take(std::size_t bytes) {
  Lists& l = lists();
  ++l.inUse;
  const std::size_t c = classOf(bytes);
  if (c >= kClasses) return ::operator new(bytes);
  if (FreeFrame* f = l.heads[c]) {
#ifdef TW_POISON_FRAMES
    ASAN_UNPOISON_MEMORY_REGION(f, c * kStep);
#endif
    l.heads[c] = f->next;
    --l.cached;
    return f;
  }
  return ::operator new(c * kStep);
}

void SequenceFrames::give(void* frame, std::size_t bytes) noexcept {
  if (!frame) return;
  Lists& l = lists();
  --l.inUse;
  const std::size_t c = classOf(bytes);
  if (c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  auto* f = static_cast<FreeFrame*>(frame);
  f->next = l.heads[c];
  l.heads[c] = f;
  ++l.cached;
#ifdef TW_POISON_FRAMES
  // A sequence touched after its end reads poisoned memory, as it would read
  // freed memory without the lists.
  ASAN_POISON_MEMORY_REGION(f, c * kStep);
#endif
}

std::size_t SequenceFrames::inUse() { return lists().inUse; }
std::size_t SequenceFrames::cached() { return lists().cached; }
void SequenceFrames::releaseCached() { lists().release(); }

}  // namespace tw
