/*
 * Suspends timed sequences and resumes them when their waits are over. Each wait records its kind
 * and starting frame in the coroutine's promise, and tick reads that record to decide whether to
 * resume. A nested sequence hangs from the outer promise, so ticking the outer one drives the
 * inner one first.
 */
#include "platform/sequence.h"

#include "platform/engine.h"

namespace tw {

std::uint64_t SequenceClock::frame() { return Engine::current().clock().frameCount(); }
double SequenceClock::time() { return Engine::current().clock().timeExact(); }

void WaitSeconds::await_suspend(Sequence::Handle h) const {
  auto& p = h.promise();
  p.wait = WaitKind::seconds;
  p.suspendedFrame = SequenceClock::frame();
  p.resumeAt = SequenceClock::time() + static_cast<double>(seconds);
}

void WaitFrame::await_suspend(Sequence::Handle h) const {
  auto& p = h.promise();
  p.wait = WaitKind::frame;
  p.suspendedFrame = SequenceClock::frame();
}

void WaitCondition::await_suspend(Sequence::Handle h) {
  auto& p = h.promise();
  p.wait = whileTrue_ ? WaitKind::whileTrue : WaitKind::until;
  p.suspendedFrame = SequenceClock::frame();
  p.predicate = std::move(predicate);
}

bool Sequence::await_suspend(Handle outer) {
  // Ownership leaves this object, so its destructor cannot destroy a frame that the outer promise
  // is about to hold.
  Handle inner = release();
  inner.resume();
  if (inner.done()) {
    auto failure = inner.promise().failure;
    inner.destroy();
    if (failure) std::rethrow_exception(failure);
    return false;  // finished in its first step: carry on at once
  }
  auto& p = outer.promise();
  p.wait = WaitKind::nested;
  p.nested = inner;
  return true;
}

bool Sequence::tick(Handle h, std::uint64_t frame, double time) {
  auto& p = h.promise();
  bool ready = false;
  switch (p.wait) {
    case WaitKind::none: ready = true; break;
    // A wait begun on frame 10 is not over in a tick of frame 10, only from frame 11.
    case WaitKind::frame: ready = frame > p.suspendedFrame; break;
    // A tiny tolerance so a wait of 0.05 s at a 1/60 s step ends on the frame a
    // person would expect, not one later because of binary fractions.
    case WaitKind::seconds: ready = frame > p.suspendedFrame && time + 1e-6 >= p.resumeAt; break;
    case WaitKind::until: ready = frame > p.suspendedFrame && p.predicate(); break;
    case WaitKind::whileTrue: ready = frame > p.suspendedFrame && !p.predicate(); break;
    case WaitKind::nested:
      if (tick(p.nested, frame, time)) {
        auto failure = p.nested.promise().failure;
        p.nested.destroy();
        p.nested = nullptr;
        if (failure) {
          // The outer sequence ends with the inner failure without being resumed, so nothing after
          // its await runs.
          p.failure = failure;
          return true;
        }
        ready = true;
      }
      break;
  }
  if (!ready) return false;
  // Cleared before resuming, because the next co_await writes its own wait into this same promise.
  p.wait = WaitKind::none;
  p.predicate = nullptr;
  h.resume();
  return h.done();
}

}  // namespace tw
