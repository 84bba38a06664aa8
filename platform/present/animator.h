#pragma once
// Animation state machines. A controller, authored with the scene, names the
// states and how each looks as tweens (scale, offset, alpha, tint, rotation,
// sprite frame); triggers and bools move between states. The animator records
// what it was asked, so tests can check it, and works out the pose to draw.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/present/animator_name.h"

namespace tw {

enum class TweenProperty { scale, offset, alpha, tint, rotation, frame };
enum class Ease { linear, outQuad, inQuad, outBack, inOutSine };

struct TweenKey {
  float time;    // seconds into the state
  Color value;   // scale: (x, y); offset: (x, y); alpha: r; tint: rgba; rotation: r (degrees); frame: r
  Ease ease = Ease::linear;  // from this key to the next
};

struct TweenTrack {
  TweenProperty property;
  std::vector<TweenKey> keys;
};

struct AnimationState {
  float duration = 0.0f;  // 0: holds forever
  bool loop = false;
  std::string next;       // entered when a non-looping state ends
  std::vector<TweenTrack> tracks;
};

struct BoolTransition {
  std::string parameter;
  bool value;
  std::string state;
};

struct AnimatorController {
  std::string defaultState;
  std::map<std::string, AnimationState, std::less<>> states;
  std::map<std::string, std::string, std::less<>> triggers;  // trigger name -> state entered
  std::vector<BoolTransition> bools;
};

struct AnimationPose {
  Vec2 scale{1.0f, 1.0f};
  Vec2 offset;
  float alpha = 1.0f;
  Color tint = Color::white();
  float rotation = 0.0f;
  int frame = 0;
};

// An animator is visited by the frame only while its state is one that moves
// on by itself when its time is up; a state that holds has no work in an
// update, and entering one asks for none. A controller put in place of
// another is read from the next play, trigger, bool or enabling.
class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1.0f;
  std::string overrideSet;  // which figure's look the states use (per-figure override sets)

  void play(std::string_view state);
  void setTrigger(std::string_view name);
  // The same for a name the caller keeps: nothing is copied or compared as
  // text, and the trigger's state is looked up once per controller.
  void play(const AnimatorName& state);
  void setTrigger(const AnimatorName& name);
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;

  const std::string& currentState() const { return enteredKept_ ? *enteredKept_ : state_; }
  // The tweens of the current state, or nullptr when it names none.
  const AnimationState* currentTweens() const {
    return currentFound_ && resolvedFor_ == controller ? current_ : currentState_();
  }
  float stateTime() const;  // seconds in the current state, scaled by speed
  // The same at the clock's time `now`, for one who reads many animators at once.
  float stateTimeAt(double now) const { return stateTimeAt(now, enteredAt_, speed); }
  // The clock's time the current state was entered at, and stateTimeAt's
  // sum for one who keeps that time and the speed, not the animator.
  double enteredAt() const { return enteredAt_; }
  static float stateTimeAt(double now, double enteredAt, float speed) { return static_cast<float>(now - enteredAt) * speed; }
  AnimationPose pose() const;

  // What it was asked lately, oldest first (the last 33 to 64 requests):
  // "play tileSpawn", "trigger attack", "bool dead true". Each request is
  // kept as its kind and name; the texts are made only when asked for.
  const std::vector<std::string>& requests() const;
  void clearRequests();

 protected:
  void onCreated() override;
  void onEnabled() override;
  void onUpdate() override;
  void onReused() override;

 private:
  enum class RequestKind : std::uint8_t { play, trigger, boolTrue, boolFalse };
  struct Request {
    RequestKind kind = RequestKind::play;
    const std::string* kept = nullptr;  // the name's entry, when asked by an AnimatorName
    std::string name;  // otherwise its text; its room is kept and written over, so recording allocates nothing
    const std::string& text() const { return kept ? *kept : name; }
  };
  static constexpr std::size_t kRequestsKept = 64;

  void enter(std::string_view state);
  void enter(const AnimatorName& state);
  void restartState();
  void restartSameState();
  // Asks for updates while the current state moves on by itself, and for
  // none while it holds.
  void askUpdatesForState();
  // An update whose state's time is up, or whose state must be looked up first.
  [[gnu::noinline]] void moveOnOrRest();
  static bool movesOn(const AnimationState* s) { return s && !s->loop && s->duration > 0.0f && !s->next.empty(); }
  void record(RequestKind kind, std::string_view name);
  void record(RequestKind kind, const AnimatorName& name);
  Request& nextRequest();
  // byName: the kept name's entry it is entered by, or nullptr.
  void enterKept(const std::string& kept, const std::string* byName);
  void followController_() const;
  const AnimationState* lookUpKept_(const std::string& kept) const;
  // The current state's name: a name that stays where it is (a kept name's
  // entry, or a state's `next`, a trigger's state or the default state in
  // resolvedFor_) is read where it lies, and copied into state_ only when
  // the controller it may lie in is let go of; any other is copied.
  mutable std::string state_;
  const std::string* stateName_ = nullptr;  // the entry of the AnimatorName the state was entered by, if it was
  mutable const std::string* enteredKept_ = nullptr;  // the name read in place of state_, if any
  // The current state looked up at a change of state by text (and again
  // should the controller be swapped), not on every frame. A change of state
  // only marks the look-up stale; the controller it was made in is held until
  // another is in place, so every pointer into it below stays good and a new
  // controller can never be mistaken for it.
  const AnimationState* currentState_() const;
  mutable const AnimationState* current_ = nullptr;
  mutable bool currentFound_ = false;  // current_ is the look-up of state_ in resolvedFor_
  mutable std::shared_ptr<const AnimatorController> resolvedFor_;
  // States found in resolvedFor_ by a name that stays where it is (a kept
  // name's entry, a state's `next`, a trigger's state), forgotten with it: a
  // cell that merges and settles again and again searches its controller once
  // for each.
  struct FoundState {
    const std::string* name = nullptr;
    const AnimationState* state = nullptr;  // nullptr: the controller has none
  };
  static constexpr std::size_t kFoundKept = 8;
  mutable std::array<FoundState, kFoundKept> found_{};
  mutable std::size_t foundNext_ = 0;  // the slot written next, oldest first
  double enteredAt_ = 0.0;
  std::map<std::string, bool, std::less<>> bools_;
  std::array<Request, kRequestsKept> requests_;  // a ring: oldest at requestStart_
  std::size_t requestStart_ = 0;
  std::size_t requestCount_ = 0;
  mutable std::vector<std::string> requestTexts_;
  mutable bool requestTextsStale_ = false;
  // The trigger last pulled by an AnimatorName and the state it enters
  // (nullptr: none) in the controller it was looked up in.
  std::shared_ptr<const AnimatorController> triggerLookedUpIn_;
  const std::string* triggerPulled_ = nullptr;
  const std::string* triggerEnters_ = nullptr;
};

AnimationPose samplePose(const AnimationState& state, float t);
// One track's value at `t` seconds into a state that does not loop, as
// samplePose reads it.
Color sampleTrack(const TweenTrack& track, float t);

// A track read many times: two keys joined by a straight line are worked out
// in place, with sampleTrack's own sums, and any other track by sampleTrack.
class TrackReading {
 public:
  TrackReading() = default;
  explicit TrackReading(const TweenTrack& track);
  Color at(float t) const {
    if (!straight_) return sampleTrack(*track_, t);
    if (t <= from_) return first_;
    if (t >= to_) return last_;
    const float u = (t - from_) / span_;
    return {first_.r + change_.r * u, first_.g + change_.g * u, first_.b + change_.b * u, first_.a + change_.a * u};
  }
  // The least and the greatest value `at` can give, channel by channel, to
  // the bit: between the keys `u` lies in [0, 1], so the sum lies between
  // the first value and the first plus the change, and past them `at` gives
  // the keys' own values. False for a track sampleTrack reads: an eased key
  // (outBack) overshoots, and no bound is kept for it.
  bool bounds(Color& least, Color& greatest) const;

 private:
  const TweenTrack* track_ = nullptr;
  bool straight_ = false;
  float from_ = 0.0f, to_ = 0.0f, span_ = 0.0f;  // the two keys' times, and the second less the first
  Color first_, last_, change_;     // their values, and the second's less the first's
};

}  // namespace tw
