#include "platform/present/particle_emitter.h"

#include <cmath>
#include <limits>

#include "platform/engine.h"

namespace tw {
namespace {

float hashUnit(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// The time of a burst that waits for the next frame: later than any other, so
// it stays behind the ended ones and draws nothing yet.
constexpr double kNextFrame = std::numeric_limits<double>::infinity();

}  // namespace

void ParticleEmitter::emit(int count) {
  if (count <= 0) return;
  const double now = engine().clock().timeExact();
  // Ahead of any burst still waiting for its frame, so times stay in order.
  bursts_.insert(bursts_.end() - static_cast<std::ptrdiff_t>(waiting_), {now, count, gameObject().position().xy(), nextSeed_});
  nextSeed_ = nextSeed_ * 1664525u + 1013904223u;
  emitted_ += count;
  dropEnded(now);
}

// Out of line: a burst calls it only when the oldest burst has ended.
[[gnu::noinline]] void ParticleEmitter::dropEnded(double now) {
  // Oldest first, so the ended ones are a run at the front.
  std::size_t ended = 0;
  while (ended < bursts_.size() && bursts_[ended].time + lifetime < now) ++ended;
  bursts_.erase(bursts_.begin(), bursts_.begin() + static_cast<std::ptrdiff_t>(ended));
}

void ParticleEmitter::burst() {
  if (burstSize <= 0) return;
  // A later burst of the frame, with room for it (every merge of a move
  // replays the sparks of the cells merged before it): the first one's place
  // serves it, and a burst waiting already asked for the update.
  const FrameClock& clock = engine().clock();
  if (waitingFromThisFrame_ > 0 && clock.frameCount() == lastBurstFrame_ && bursts_.size() < bursts_.capacity()) {
    bursts_.push_back({kNextFrame, burstSize, bursts_.back().origin, kFirstSeed});
    ++waitingFromThisFrame_;
    ++waiting_;
    emitted_ += burstSize;
    if (const double now = clock.timeExact(); bursts_.front().time + lifetime < now) dropEnded(now);
    return;
  }
  burstAnew();
}

[[gnu::noinline]] void ParticleEmitter::burstAnew() {
  const std::uint64_t frame = engine().clock().frameCount();
  if (frame != lastBurstFrame_) {
    lastBurstFrame_ = frame;
    waitingFromThisFrame_ = 0;
  }
  // Copies made in one frame all start, and take their place, in the next;
  // so do the bursts of one frame, and the first one's place serves them all.
  const Vec2 origin = waitingFromThisFrame_ > 0 ? bursts_.back().origin : gameObject().position().xy();
  bursts_.push_back({kNextFrame, burstSize, origin, kFirstSeed});
  ++waitingFromThisFrame_;
  emitted_ += burstSize;
  // Oldest first: nothing has ended unless the front one has.
  if (const double now = engine().clock().timeExact(); bursts_.front().time + lifetime < now) dropEnded(now);
  // The next frame gives it its time. A burst already waiting asked for
  // that, and no update asks for none while one waits.
  if (waiting_++ == 0) wantUpdates(Updates::wanted);
}

void ParticleEmitter::onReused() {
  bursts_.clear();
  waiting_ = waitingFromThisFrame_ = 0;
  emitted_ = 0;
  carry_ = 0.0f;
  nextSeed_ = kFirstSeed;
}

void ParticleEmitter::onStarted() {
  if (burstOnStart > 0) emit(burstOnStart);
}

void ParticleEmitter::onUpdate() {
  // A burst thrown earlier in this very frame waits for the next one.
  const std::size_t due = waiting_ - (lastBurstFrame_ == engine().clock().frameCount() ? waitingFromThisFrame_ : 0);
  if (due > 0) {
    const double now = engine().clock().timeExact();
    const std::size_t first = bursts_.size() - waiting_;
    for (std::size_t i = first; i < first + due; ++i) bursts_[i].time = now;
    waiting_ -= due;
  }
  if (!playing_) {
    // Nothing waits and nothing plays: no update has work till a burst or a play.
    if (waiting_ == 0) wantUpdates(Updates::unwanted);
    return;
  }
  if (rate <= 0.0f) return;
  carry_ += rate * engine().clock().deltaTime();
  const int n = static_cast<int>(carry_);
  if (n > 0) {
    carry_ -= static_cast<float>(n);
    emit(n);
  }
}

void ParticleEmitter::particlesAt(double now, std::vector<Particle>& out) const {
  for (const auto& b : bursts_) {
    const float age = static_cast<float>(now - b.time);
    if (age < 0.0f || age > lifetime) continue;
    const float u = lifetime > 0 ? age / lifetime : 1.0f;
    for (int i = 0; i < b.count; ++i) {
      const std::uint32_t s = b.seed + static_cast<std::uint32_t>(i) * 2654435761u;
      const float angle = (direction + (hashUnit(s) - 0.5f) * spread) * 3.14159265f / 180.0f;
      const float v = speed * (1.0f - speedJitter * hashUnit(s + 1));
      Particle p;
      p.position = {b.origin.x + std::cos(angle) * v * age, b.origin.y + std::sin(angle) * v * age + 0.5f * gravity * age * age};
      p.size = startSize + (endSize - startSize) * u;
      p.color = {startColor.r + (endColor.r - startColor.r) * u, startColor.g + (endColor.g - startColor.g) * u,
                 startColor.b + (endColor.b - startColor.b) * u, startColor.a + (endColor.a - startColor.a) * u};
      p.rotation = hashUnit(s + 2) * 360.0f + age * 180.0f;
      p.frame = frames > 1 ? static_cast<int>(hashUnit(s + 3) * static_cast<float>(frames)) % frames : 0;
      out.push_back(p);
    }
  }
}

}  // namespace tw
