#include "platform/present/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/present/text_in_place.h"

namespace tw {
namespace {

float ease(Ease e, float t) {
  switch (e) {
    case Ease::linear: return t;
    case Ease::outQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::inQuad: return t * t;
    case Ease::outBack: {
      const float c1 = 1.70158f, c3 = c1 + 1.0f;
      return 1.0f + c3 * std::pow(t - 1.0f, 3.0f) + c1 * std::pow(t - 1.0f, 2.0f);
    }
    case Ease::inOutSine: return -(std::cos(3.14159265f * t) - 1.0f) / 2.0f;
  }
  return t;
}

}  // namespace

Color sampleTrack(const TweenTrack& track, float t) {
  const auto& k = track.keys;
  if (k.empty()) return {};
  if (t <= k.front().time) return k.front().value;
  if (t >= k.back().time) return k.back().value;
  for (std::size_t i = 0; i + 1 < k.size(); ++i) {
    if (t > k[i + 1].time) continue;
    const float span = k[i + 1].time - k[i].time;
    const float u = ease(k[i].ease, span > 0 ? (t - k[i].time) / span : 1.0f);
    const Color a = k[i].value, b = k[i + 1].value;
    return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u};
  }
  return k.back().value;
}

TrackReading::TrackReading(const TweenTrack& track) : track_(&track) {
  const auto& k = track.keys;
  if (k.size() != 2 || k[0].ease != Ease::linear) return;
  straight_ = true;
  from_ = k[0].time;
  to_ = k[1].time;
  span_ = to_ - from_;
  first_ = k[0].value;
  last_ = k[1].value;
  change_ = {last_.r - first_.r, last_.g - first_.g, last_.b - first_.b, last_.a - first_.a};
}

bool TrackReading::bounds(Color& least, Color& greatest) const {
  if (!straight_) return false;
  const Color ends = {first_.r + change_.r, first_.g + change_.g, first_.b + change_.b, first_.a + change_.a};
  const auto low = [](float a, float b, float c) { return std::min(a, std::min(b, c)); };
  const auto high = [](float a, float b, float c) { return std::max(a, std::max(b, c)); };
  least = {low(first_.r, last_.r, ends.r), low(first_.g, last_.g, ends.g), low(first_.b, last_.b, ends.b), low(first_.a, last_.a, ends.a)};
  greatest = {high(first_.r, last_.r, ends.r), high(first_.g, last_.g, ends.g), high(first_.b, last_.b, ends.b),
              high(first_.a, last_.a, ends.a)};
  return true;
}

AnimationPose samplePose(const AnimationState& state, float t) {
  if (state.loop && state.duration > 0.0f) t = std::fmod(t, state.duration);
  AnimationPose pose;
  for (const auto& track : state.tracks) {
    const Color v = sampleTrack(track, t);
    switch (track.property) {
      case TweenProperty::scale: pose.scale = {v.r, v.g}; break;
      case TweenProperty::offset: pose.offset = {v.r, v.g}; break;
      case TweenProperty::alpha: pose.alpha = v.r; break;
      case TweenProperty::tint: pose.tint = v; break;
      case TweenProperty::rotation: pose.rotation = v.r; break;
      case TweenProperty::frame: pose.frame = static_cast<int>(v.r); break;
    }
  }
  return pose;
}

// The default state's name lies in the controller, which stays where it is
// while held: a pooled copy made again finds its state among those found in
// its earlier uses.
void Animator::onCreated() {
  if (controller && currentState().empty() && !controller->defaultState.empty()) enterKept(controller->defaultState, nullptr);
}

// Its controller may have been put in place of another while it was off:
// the state is looked up again before it is known whether it moves on. While
// the state found last still holds, what it asked for when entered stands
// (being switched off does not change it), as on a pooled copy switched on
// just after it entered its default state.
void Animator::onEnabled() {
  if (!currentFound_ || resolvedFor_ != controller) askUpdatesForState();
}

// The states found stay with the controller they were found in (held in
// resolvedFor_), which a copy used again mostly still has.
void Animator::onReused() {
  state_.clear();
  stateName_ = nullptr;
  enteredKept_ = nullptr;
  current_ = nullptr;
  currentFound_ = false;
  enteredAt_ = 0.0;
  bools_.clear();
  clearRequests();
}

void Animator::enter(std::string_view state) {
  state_.assign(state);
  stateName_ = nullptr;
  enteredKept_ = nullptr;
  currentFound_ = false;
  restartState();
}

// A name that stays where it is while the controller is held: its state is
// found once and taken from then on.
// The keeper's attack pulled on every merge enters the state it is in: the
// state's name and its tweens found last time still hold, so only its time
// starts again.
void Animator::enterKept(const std::string& kept, const std::string* byName) {
  if (enteredKept_ == &kept && stateName_ == byName && currentFound_ && resolvedFor_ == controller) {
    restartSameState();
    return;
  }
  stateName_ = byName;
  followController_();
  enteredKept_ = &kept;
  current_ = lookUpKept_(kept);
  currentFound_ = true;
  restartState();
}

// A cell asks for the same few states over and over (a merge replayed, a new
// tile's pop): entering the state it is in again only restarts its time, and
// the tweens found for it still hold.
void Animator::enter(const AnimatorName& state) {
  if (stateName_ == state.entry()) {
    restartSameState();
    return;
  }
  enterKept(*state.entry(), state.entry());
}

void Animator::restartState() {
  enteredAt_ = Engine::current().clock().timeExact();
  askUpdatesForState();
}

// The state entered again is the one found last, unless the controller was
// swapped since: whether it moves on was asked when it was entered, and
// nothing but a change of state or controller changes that answer.
void Animator::restartSameState() {
  enteredAt_ = Engine::current().clock().timeExact();
  if (!currentFound_ || resolvedFor_ != controller) askUpdatesForState();
}

// Only a state that moves on by itself has work in an update. Without a
// controller the update is asked for, as before: one put in place later is
// read there.
void Animator::askUpdatesForState() {
  wantUpdates(!controller || movesOn(currentTweens()) ? Updates::wanted : Updates::unwanted);
}

Animator::Request& Animator::nextRequest() {
  // A long game asks thousands of times; only the latest matter to anyone.
  if (requestCount_ >= kRequestsKept) {
    requestStart_ = (requestStart_ + kRequestsKept / 2) % kRequestsKept;
    requestCount_ -= kRequestsKept / 2;
  }
  Request& r = requests_[(requestStart_ + requestCount_) % kRequestsKept];
  ++requestCount_;
  requestTextsStale_ = true;
  return r;
}

void Animator::record(RequestKind kind, std::string_view name) {
  Request& r = nextRequest();
  r.kind = kind;
  r.kept = nullptr;
  r.name.assign(name);
}

void Animator::record(RequestKind kind, const AnimatorName& name) {
  Request& r = nextRequest();
  r.kind = kind;
  r.kept = name.entry();
}

const std::vector<std::string>& Animator::requests() const {
  if (!requestTextsStale_) return requestTexts_;
  requestTexts_.clear();
  for (std::size_t i = 0; i < requestCount_; ++i) {
    const Request& r = requests_[(requestStart_ + i) % kRequestsKept];
    switch (r.kind) {
      case RequestKind::play: requestTexts_.push_back("play " + r.text()); break;
      case RequestKind::trigger: requestTexts_.push_back("trigger " + r.text()); break;
      case RequestKind::boolTrue: requestTexts_.push_back("bool " + r.text() + " true"); break;
      case RequestKind::boolFalse: requestTexts_.push_back("bool " + r.text() + " false"); break;
    }
  }
  requestTextsStale_ = false;
  return requestTexts_;
}

void Animator::clearRequests() {
  requestStart_ = 0;
  requestCount_ = 0;
  requestTexts_.clear();
  requestTextsStale_ = false;
}

void Animator::play(std::string_view state) {
  record(RequestKind::play, state);
  enter(state);
}

void Animator::play(const AnimatorName& state) {
  record(RequestKind::play, state);
  enter(state);
}

void Animator::setTrigger(std::string_view name) {
  record(RequestKind::trigger, name);
  if (!controller) return;
  if (auto it = controller->triggers.find(name); it != controller->triggers.end()) enter(it->second);
}

// A controller is not changed once in place, only replaced (as the current
// state's look-up assumes too), so the state found for a name holds until
// the controller is another; holding it keeps the found state alive.
void Animator::setTrigger(const AnimatorName& name) {
  record(RequestKind::trigger, name);
  if (!controller) return;
  if (triggerLookedUpIn_ != controller || triggerPulled_ != name.entry()) {
    const auto it = controller->triggers.find(name.text());
    triggerLookedUpIn_ = controller;
    triggerPulled_ = name.entry();
    triggerEnters_ = it != controller->triggers.end() ? &it->second : nullptr;
  }
  if (triggerEnters_) enterKept(*triggerEnters_, nullptr);
}

void Animator::setBool(std::string_view name, bool value) {
  record(value ? RequestKind::boolTrue : RequestKind::boolFalse, name);
  if (auto it = bools_.find(name); it != bools_.end())
    it->second = value;
  else
    bools_.emplace(std::string(name), value);
  if (!controller) return;
  for (const auto& b : controller->bools)
    if (b.parameter == name && b.value == value) enter(b.state);
}

bool Animator::getBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

float Animator::stateTime() const { return stateTimeAt(Engine::current().clock().timeExact()); }

AnimationPose Animator::pose() const {
  const AnimationState* s = currentState_();
  return s ? samplePose(*s, stateTime()) : AnimationPose{};
}

const AnimationState* Animator::currentState_() const {
  if (currentFound_ && resolvedFor_ == controller) return current_;
  followController_();
  current_ = nullptr;
  if (stateName_)
    current_ = lookUpKept_(*stateName_);
  else if (controller)
    if (auto it = controller->states.find(currentState()); it != controller->states.end()) current_ = &it->second;
  currentFound_ = true;
  return current_;
}

void Animator::followController_() const {
  if (resolvedFor_ == controller) return;
  // The name entered may lie in the controller let go of here: it is copied
  // before that controller may go.
  if (enteredKept_) {
    copyInPlace(state_, *enteredKept_);
    enteredKept_ = nullptr;
  }
  resolvedFor_ = controller;
  found_ = {};  // the old controller may go now, and a new name be made where one of its was
}

const AnimationState* Animator::lookUpKept_(const std::string& kept) const {
  for (const FoundState& f : found_)
    if (f.name == &kept) return f.state;
  FoundState& f = found_[foundNext_];
  foundNext_ = (foundNext_ + 1) % kFoundKept;
  f.name = &kept;
  f.state = nullptr;
  if (controller)
    if (auto it = controller->states.find(kept); it != controller->states.end()) f.state = &it->second;
  return f.state;
}

// The frame visits an animator only while its state moves on by itself, and
// most visits find its time not yet up: that answer is read from the state
// found last, with nothing else to set up; the rest is asked apart.
void Animator::onUpdate() {
  if (currentFound_ && resolvedFor_ == controller) {
    const AnimationState* s = current_;
    if (movesOn(s) && stateTime() < s->duration) return;
  }
  moveOnOrRest();
}

void Animator::moveOnOrRest() {
  const AnimationState* s = currentTweens();
  if (movesOn(s)) {
    if (stateTime() >= s->duration) enterKept(s->next, nullptr);
  } else {
    // It holds this state until asked for another: nothing to do till then.
    wantUpdates(Updates::unwanted);
  }
}

}  // namespace tw
