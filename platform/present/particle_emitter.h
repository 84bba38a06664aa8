#pragma once
// A particle emitter drawing from a sprite sheet. The model only keeps when
// bursts were emitted; where each particle is at a moment is a pure function of
// the burst, its index and its age, so no per-frame work happens without a
// window and the draws never touch the game's random source.
#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/resources.h"

namespace tw {

struct ParticleBurst {
  double time;
  int count;
  Vec2 origin;
  std::uint32_t seed;
};

struct Particle {
  Vec2 position;
  float size;
  Color color;
  float rotation;
  int frame;
};

class ParticleEmitter : public Component {
 public:
  Sprite sheet;
  int frames = 1;           // frames side by side in the sheet
  float lifetime = 1.0f;
  float speed = 220.0f;     // scene units per second
  float speedJitter = 0.5f; // fraction of speed varied per particle
  float spread = 360.0f;    // degrees around `direction`
  float direction = 90.0f;  // degrees, 90 is up
  float gravity = -300.0f;
  float startSize = 28.0f, endSize = 8.0f;
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  int burstOnStart = 0;     // emitted when the object starts
  int burstSize = 0;        // what burst() throws
  float rate = 0.0f;        // per second while playing

  void emit(int count);
  // Throws burstSize particles from where the object stands now, the same way
  // every time, timed from the next frame: the burst a fresh copy made now
  // would throw when it starts, so an effect played often needs no object.
  void burst();
  void play() {
    playing_ = true;
    wantUpdates(Updates::wanted);
  }
  void stop() { playing_ = false; }
  bool playing() const { return playing_; }
  int emitted() const { return emitted_; }
  const std::vector<ParticleBurst>& bursts() const { return bursts_; }
  // The live particles at time `now`.
  void particlesAt(double now, std::vector<Particle>& out) const;

 protected:
  void onStarted() override;
  void onUpdate() override;
  void onReused() override;

 private:
  static constexpr std::uint32_t kFirstSeed = 0x9E3779B9u;
  void dropEnded(double now);
  void burstAnew();  // burst() for the first of a frame, or one the list must grow for
  // A few at a time, oldest first; a list that keeps its room, since an
  // emitter that plays adds to it every frame.
  std::vector<ParticleBurst> bursts_;
  // burst()'s bursts at the back, whose time is that of the frame after the
  // one they were thrown in; how many of them came in lastBurstFrame_.
  std::size_t waiting_ = 0;
  std::size_t waitingFromThisFrame_ = 0;
  std::uint64_t lastBurstFrame_ = 0;
  int emitted_ = 0;
  bool playing_ = false;
  float carry_ = 0.0f;
  std::uint32_t nextSeed_ = kFirstSeed;
};

}  // namespace tw
