/*
 * Reads the calling thread's processor clock and, when asked to print, turns the stored times of
 * each frame into mean, 95th percentile and maximum. It first measures what one clock read costs
 * and subtracts that from each frame by the number of reads it holds; the summaries then leave out
 * the first frames.
 */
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

namespace {

// What one read of the thread's clock costs: the least of a few rounds, since
// a round the thread was switched out in says nothing.
double clockReadMs() {
  constexpr int reads = 200;
  double least = 1.0;
  for (int round = 0; round < 5; ++round) {
    const double start = threadMs();
    double last = start;
    for (int i = 0; i < reads; ++i) last = threadMs();
    // The last read minus the start spans exactly 200 reads, so dividing gives the cost of one.
    least = std::min(least, (last - start) / reads);
  }
  return least;
}

}  // namespace

void FrameStats::print(std::FILE* out) const {
  if (update_.empty()) return;
  // Sorts its own copy, which must not be empty. With 100 values the percentile is index 95, the
  // 96th smallest.
  auto summary = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const double mean = std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
    return std::array<double, 3>{mean, v[v.size() * 95 / 100], v.back()};
  };
  const double readMs = clockReadMs();
  std::vector<double> update(update_.size()), paint(paint_.size()), total(update_.size());
  double measuring = 0.0;
  for (std::size_t i = 0; i < total.size(); ++i) {
    update[i] = update_[i] - readMs;
    paint[i] = paint_[i] - reads_[i] * readMs;
    total[i] = update[i] + paint[i];
    // The extra read is the update's: a frame with 3 timed driver calls stores 4, so 5 are
    // counted.
    measuring += (reads_[i] + 1) * readMs;
  }
  // The first frames make textures and glyphs; the steady state is what a player feels.
  const std::size_t skip = std::min<std::size_t>(10, total.size() - 1);
  // The skip is at most one less than the frame count, so summary() gets at least one value: 5
  // frames skip 4, 300 skip 10.
  auto tail = [skip](const std::vector<double>& v) { return std::vector<double>(v.begin() + static_cast<long>(skip), v.end()); };
  const auto u = summary(tail(update)), p = summary(tail(paint)), t = summary(tail(total));
  std::fprintf(out, "frame stats: %zu frames, first frame shown %.1f ms after the game started\n", total.size(), firstFrame_);
  std::fprintf(out, "  update  mean %.3f ms  p95 %.3f ms  max %.3f ms\n", u[0], u[1], u[2]);
  std::fprintf(out, "  paint   mean %.3f ms  p95 %.3f ms  max %.3f ms\n", p[0], p[1], p[2]);
  std::fprintf(out, "  total   mean %.3f ms  p95 %.3f ms  max %.3f ms\n", t[0], t[1], t[2]);
  std::fprintf(out, "  left out: this measuring's own clock reads, %.1f us each, %.3f ms a frame\n", readMs * 1e3,
               measuring / static_cast<double>(total.size()));
}

}  // namespace tw::sfml
