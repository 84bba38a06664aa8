#pragma once
// How much processor time the game's own work takes per frame (updating and
// building the draw calls, not the graphics driver), printed at exit when
// TALLOWICK_FRAME_STATS is set. Thread time, not wall time, so a busy machine
// does not inflate it.
#include <array>
#include <cstdio>
#include <vector>

namespace tw::sfml {

// Processor time of the calling thread, in milliseconds.
double threadMs();

class FrameStats {
 public:
  // Measures what one read of the thread's clock costs.
  FrameStats();
  // `driverClockReads`: how often the paint read the clock to time the driver.
  // A read is a system call of about a microsecond that an unmeasured game
  // does not make; each pair around a driver call leaves one read's cost in
  // the paint, as do the two around the paint itself. That share is taken
  // out, and printed.
  void add(double updateMs, double paintMs, int driverClockReads) {
    const double measuring = (driverClockReads / 2 + 1) * readMs_;
    update_.push_back(updateMs - readMs_);
    paint_.push_back(paintMs - measuring);
    measuringMs_ += measuring + readMs_;
  }
  void firstFrameShown(double msSinceStart) { firstFrame_ = msSinceStart; }
  void print(std::FILE* out) const;

 private:
  std::vector<double> update_, paint_;
  double firstFrame_ = 0.0;
  double readMs_ = 0.0;
  double measuringMs_ = 0.0;
};

}  // namespace tw::sfml
