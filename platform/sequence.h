#pragma once
// Timed sequences: C++20 coroutines owned by the component that starts them.
//
//   tw::Sequence fade(float seconds) {
//     co_await tw::seconds(seconds);
//     co_await tw::nextFrame();
//     co_await tw::until([this] { return ready_; });
//   }
//   startSequence(fade(0.5f));
//
// A started sequence runs its first step at once; after that it is resumed at
// most once per frame, after the updates, when its wait is over. Every wait reads
// the one frame clock. A sequence is destroyed with its owner (and when the
// owner's object is deactivated). A sequence may await another sequence; the
// inner one runs nested and the outer continues when it has finished.
//
// g++ 12 destroys some temporaries inside `co_await` twice: keep lambdas that
// capture anything non-trivial (strings, functions) in a named local before
// awaiting, and write sequences as member or free functions taking parameters
// by value, never as capturing lambdas.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/sequence_frames.h"

namespace tw {

enum class WaitKind { none, frame, seconds, until, whileTrue, nested };

class Sequence {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::none;
    double resumeAt = 0.0;
    std::uint64_t suspendedFrame = 0;
    std::function<bool()> predicate;
    std::coroutine_handle<promise_type> nested;
    std::exception_ptr failure;

    // The frame comes from the sequence frame lists (platform/sequence_frames.h).
    static void* operator new(std::size_t bytes) { return SequenceFrames::take(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { SequenceFrames::give(frame, bytes); }

    promise_type() = default;
    promise_type(const promise_type&) = delete;
    ~promise_type() {
      if (nested) nested.destroy();
    }
    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, nullptr);
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  Handle release() { return std::exchange(handle_, nullptr); }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a sequence inside another runs it nested.
  bool await_ready() const noexcept { return !handle_; }
  bool await_suspend(Handle outer);
  void await_resume() const noexcept {}

  // Whether the sequence may resume now; resumes it if so. True when finished.
  static bool tick(Handle h, std::uint64_t frame, double time);

 private:
  Handle handle_;
};

struct WaitSeconds {
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitFrame {
  WaitFrame() {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitCondition {
  WaitCondition(std::function<bool()> p, bool whileTrue) : predicate(std::move(p)), whileTrue_(whileTrue) {}
  std::function<bool()> predicate;
  bool whileTrue_;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};

inline WaitSeconds seconds(float s) { return WaitSeconds(s); }
inline WaitFrame nextFrame() { return WaitFrame(); }
inline WaitCondition until(std::function<bool()> p) { return WaitCondition(std::move(p), false); }
inline WaitCondition while_(std::function<bool()> p) { return WaitCondition(std::move(p), true); }

// Where sequences read the frame clock; set by the engine.
struct SequenceClock {
  static std::uint64_t frame();
  static double time();
};

}  // namespace tw
