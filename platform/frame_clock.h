#pragma once
// The one clock every wait, tween and timer reads. The backend advances it once
// per frame; the headless backend by a fixed step, so runs repeat exactly.
#include <cstdint>

namespace tw {

class FrameClock {
 public:
  double timeExact() const { return time_; }
  float time() const { return static_cast<float>(time_); }  // seconds since start
  float deltaTime() const { return delta_; }                 // duration of the current frame
  std::uint64_t frameCount() const { return frames_; }

  void advance(double seconds) {
    time_ += seconds;
    delta_ = static_cast<float>(seconds);
    ++frames_;
  }
  void reset() { *this = FrameClock{}; }

 private:
  double time_ = 0.0;
  float delta_ = 0.0f;
  std::uint64_t frames_ = 0;
};

}  // namespace tw
