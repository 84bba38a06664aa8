// A burst on a kept emitter must look and time exactly as the burst a fresh
// copy of an effect throws when it starts, so an effect can trade its object
// for a burst without a single particle moving.
#include <gtest/gtest.h>

#include <vector>

#include "platform/present/particle_emitter.h"
#include "tests/platform/engine_fixture.h"

namespace tktest {
namespace {

class ParticleBursts : public EngineTest {
 protected:
  tw::ParticleEmitter& emitterAt(tw::Vec3 at, int burstOnStart = 0) {
    auto& o = engine().createObject("Sparks");
    o.transform.localPosition = at;
    auto& p = o.addComponent<tw::ParticleEmitter>();
    p.burstOnStart = burstOnStart;
    p.burstSize = 12;
    p.lifetime = 0.45f;
    return p;
  }
  std::vector<tw::Particle> live(const tw::ParticleEmitter& p) {
    std::vector<tw::Particle> out;
    p.particlesAt(engine().clock().timeExact(), out);
    return out;
  }
  static void expectSameParticles(const std::vector<tw::Particle>& a, const std::vector<tw::Particle>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].position.x, b[i].position.x) << i;
      EXPECT_EQ(a[i].position.y, b[i].position.y) << i;
      EXPECT_EQ(a[i].rotation, b[i].rotation) << i;
      EXPECT_EQ(a[i].frame, b[i].frame) << i;
    }
  }
};

TEST_F(ParticleBursts, ABurstDrawsWhatAFreshCopyMadeAtTheSameMomentDraws) {
  auto& kept = emitterAt({200, 300, 0});
  frames(3);
  for (int round = 0; round < 3; ++round) {
    kept.burst();
    auto& fresh = emitterAt({200, 300, 0}, 12);  // starts, and throws, in the next frame
    EXPECT_TRUE(live(kept).empty()) << "nothing shows before the frame a copy would start in";
    frames(1);
    expectSameParticles(live(kept), live(fresh));
    EXPECT_EQ(live(kept).size(), 12u) << "earlier rounds have ended";
    frames(30);
    EXPECT_TRUE(live(kept).empty()) << "the sparks die by their own lifetime";
    engine().destroy(fresh.gameObject());
  }
  EXPECT_EQ(kept.emitted(), 36);
  EXPECT_EQ(kept.bursts().size(), 1u) << "ended bursts are dropped as new ones come";
}

// A merge made by an update earlier in the frame still shows from the next
// frame on, as a copy made then would: an emitter updated later in the same
// frame keeps the burst waiting.
TEST_F(ParticleBursts, ABurstThrownDuringAFrameWaitsForTheNextOne) {
  struct Thrower : tw::Component {
    tw::ParticleEmitter* sparks = nullptr;
    bool armed = false;
    void onUpdate() override {
      if (armed) sparks->burst();
      armed = false;
    }
  };
  // Made first, so it updates before the emitter does.
  auto& thrower = engine().createObject("Thrower").addComponent<Thrower>();
  auto& kept = emitterAt({0, 0, 0});
  thrower.sparks = &kept;
  frames(2);
  thrower.armed = true;
  frames(1);
  EXPECT_TRUE(live(kept).empty());
  frames(1);
  ASSERT_EQ(kept.bursts().size(), 1u);
  EXPECT_EQ(kept.bursts()[0].time, engine().clock().timeExact());
  EXPECT_EQ(live(kept).size(), 12u);
}

// Every merge of an instant move bursts the same cell again: each burst of a
// frame takes that frame's next one as its time, however many wait together
// and whether or not the emitter still had bursts waiting from before.
TEST_F(ParticleBursts, BurstsOfOneFrameAndTheNextAllTakeTheTimeOfTheFrameAfterTheirs) {
  auto& kept = emitterAt({0, 0, 0});
  kept.lifetime = 5.0f;
  frames(2);
  std::vector<double> expected;
  for (const int thrown : {3, 2, 1}) {
    for (int i = 0; i < thrown; ++i) kept.burst();
    frames(1);
    expected.insert(expected.end(), static_cast<std::size_t>(thrown), engine().clock().timeExact());
  }
  std::vector<double> times;
  for (const auto& b : kept.bursts()) times.push_back(b.time);
  EXPECT_EQ(times, expected);
  EXPECT_EQ(live(kept).size(), 6u * 12u);
}

// The later bursts of a frame take the first one's place even when the
// object has moved since, whether the list has room for them or must grow,
// and ended bursts still go.
TEST_F(ParticleBursts, LaterBurstsOfAFrameTakeTheFirstsPlaceAndDropWhatHasEnded) {
  auto& kept = emitterAt({10, 20, 0});
  frames(2);
  kept.burst();
  frames(60);  // the first burst has ended by now, but no burst has dropped it
  ASSERT_EQ(kept.bursts().size(), 1u);
  for (int i = 0; i < 5; ++i) {
    kept.burst();
    kept.gameObject().transform.localPosition = {500.0f + static_cast<float>(i), 0, 0};
  }
  ASSERT_EQ(kept.bursts().size(), 5u) << "the ended one went with the first new burst";
  for (const auto& b : kept.bursts()) {
    EXPECT_EQ(b.origin.x, 10.0f);
    EXPECT_EQ(b.origin.y, 20.0f);
  }
  frames(1);
  EXPECT_EQ(live(kept).size(), 5u * 12u);
  kept.burst();
  EXPECT_EQ(kept.bursts().back().origin.x, 504.0f) << "a new frame's first burst is thrown from where the object is";
  EXPECT_EQ(kept.emitted(), 7 * 12);
  frames(60);
  kept.burst();
  kept.burst();
  EXPECT_EQ(kept.bursts().size(), 2u) << "all six had ended";
}

}  // namespace
}  // namespace tktest
