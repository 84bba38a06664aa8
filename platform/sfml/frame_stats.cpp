#include "platform/sfml/frame_stats.h"

#include <algorithm>
#include <numeric>

#include <time.h>

namespace tw::sfml {

double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

FrameStats::FrameStats() {
  // The least of a few rounds: a round the thread was switched out in says nothing.
  constexpr int reads = 200;
  double least = 1.0;
  for (int round = 0; round < 5; ++round) {
    const double start = threadMs();
    double last = start;
    for (int i = 0; i < reads; ++i) last = threadMs();
    least = std::min(least, (last - start) / reads);
  }
  readMs_ = least;
}

void FrameStats::print(std::FILE* out) const {
  if (update_.empty()) return;
  auto summary = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const double mean = std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
    return std::array<double, 3>{mean, v[v.size() * 95 / 100], v.back()};
  };
  std::vector<double> total(update_.size());
  for (std::size_t i = 0; i < total.size(); ++i) total[i] = update_[i] + paint_[i];
  // The first frames make textures and glyphs; the steady state is what a player feels.
  const std::size_t skip = std::min<std::size_t>(10, total.size() - 1);
  auto tail = [skip](const std::vector<double>& v) { return std::vector<double>(v.begin() + static_cast<long>(skip), v.end()); };
  const auto u = summary(tail(update_)), p = summary(tail(paint_)), t = summary(tail(total));
  std::fprintf(out, "frame stats: %zu frames, first frame shown %.1f ms after the window backend started\n", total.size(), firstFrame_);
  std::fprintf(out, "  update  mean %.3f ms  p95 %.3f ms  max %.3f ms\n", u[0], u[1], u[2]);
  std::fprintf(out, "  paint   mean %.3f ms  p95 %.3f ms  max %.3f ms\n", p[0], p[1], p[2]);
  std::fprintf(out, "  total   mean %.3f ms  p95 %.3f ms  max %.3f ms\n", t[0], t[1], t[2]);
  std::fprintf(out, "  (left out: the clock reads of this measuring, %.1f us a read, %.3f ms a frame)\n", readMs_ * 1e3,
               measuringMs_ / static_cast<double>(total.size()));
}

}  // namespace tw::sfml
