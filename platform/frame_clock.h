#pragma once
// The one clock every wait, tween and timer reads. The backend advances it once
// per frame; the headless backend by a fixed step, so runs repeat exactly.
#include <atomic>
#include <cstdint>

namespace tw {

class FrameClock {
 public:
  double timeExact() const { return time_; }
  float time() const { return static_cast<float>(time_); }  // seconds since start
  float deltaTime() const { return delta_; }                 // duration of the current frame
  std::uint64_t frameCount() const { return frames_; }
  // The same seconds, safe to read from another thread (a service running
  // inside the game that answers in game time).
  double timeFromAnyThread() const { return published_.load(std::memory_order_acquire); }

  void advance(double seconds) {
    time_ += seconds;
    delta_ = static_cast<float>(seconds);
    ++frames_;
    published_.store(time_, std::memory_order_release);
  }
  void reset() {
    time_ = 0.0;
    delta_ = 0.0f;
    frames_ = 0;
    published_.store(0.0, std::memory_order_release);
  }

 private:
  double time_ = 0.0;
  float delta_ = 0.0f;
  std::uint64_t frames_ = 0;
  std::atomic<double> published_{0.0};
};

}  // namespace tw
