#pragma once
// Removes its object once its time has run out; effects clean up after themselves.
//
// The time left is counted down by each frame's step, on every frame the
// component is updated, and the object goes on the frame the count reaches
// zero. At a steady step the frame that will be is known in advance, so the
// component sleeps until then (tw::Component::wantUpdatesFrom) and takes the
// steps it slept through, one by one as it would have, when it wakes: on that
// frame, on one whose step is another, or when it is switched off. Set
// secondsLeft before its first frame.
#include <cstdint>

#include "platform/engine.h"
#include "platform/object.h"

namespace tk {

class DestroyAfterTime : public tw::Component {
 public:
  float secondsLeft = 0.0f;

 protected:
  // The time its template gave it, for a pooled copy's next use.
  void onCreated() override { lifetime_ = secondsLeft; }
  void onReused() override {
    secondsLeft = lifetime_;
    asleep_ = false;
  }
  void onUpdate() override {
    const tw::FrameClock& clock = engine().clock();
    if (asleep_ && clock.frameCount() == dueFrame_ && clock.deltaTime() == sleptStep_) {
      // Woken when it said, at the step it slept at: the count is what it
      // worked out for this frame then.
      secondsLeft = leftWhenDue_;
      asleep_ = false;
    } else {
      if (asleep_) takeSleptSteps(clock.frameCount() - 1);
      secondsLeft -= clock.deltaTime();
    }
    if (secondsLeft <= 0.0f) {
      engine().destroy(gameObject());
      return;
    }
    sleepUntilDue(clock);
  }
  // Switched off while asleep: the frames it would have been updated in
  // until now are counted, and it is awake again for when it comes back.
  void onDisabled() override {
    if (!asleep_) return;
    const std::uint64_t now = engine().clock().frameCount();
    takeSleptSteps(updatePassedThisFrame() ? now : now - 1);
    wantUpdates(tw::Updates::wanted);
  }

 private:
  // A sleep longer than this wakes to look again, so a tiny step costs
  // nothing to work out.
  static constexpr std::uint64_t longestSleep = 1024;

  // The frames after the one it fell asleep in, up to `lastFrame`, each took
  // the step it slept at.
  void takeSleptSteps(std::uint64_t lastFrame) {
    for (std::uint64_t f = sleptFrame_; f < lastFrame; ++f) secondsLeft -= sleptStep_;
    asleep_ = false;
  }

  // How many more frames at this step the count lasts, taken as it will be.
  void sleepUntilDue(const tw::FrameClock& clock) {
    const float step = clock.deltaTime();
    if (!(step > 0.0f)) return;
    float left = secondsLeft;
    std::uint64_t frames = 0;
    do {
      left -= step;
      ++frames;
    } while (left > 0.0f && frames < longestSleep);
    if (frames < 2) return;  // due next frame: nothing to sleep through
    asleep_ = true;
    sleptFrame_ = clock.frameCount();
    sleptStep_ = step;
    dueFrame_ = sleptFrame_ + frames;
    leftWhenDue_ = left;
    wantUpdatesFrom(dueFrame_);
  }

  float lifetime_ = 0.0f;
  bool asleep_ = false;
  std::uint64_t sleptFrame_ = 0;
  float sleptStep_ = 0.0f;
  std::uint64_t dueFrame_ = 0;  // the frame it wakes on
  float leftWhenDue_ = 0.0f;    // and the count after that frame's step
};

}  // namespace tk
