/*
 * Carries out switching on and off, timed calls, moves in the tree and world placement for scene
 * objects and their components. Activity is cached in activeInHierarchy_ and pushed down the tree
 * when it changes, with the engine told so that it can deliver the hooks. World position, scale
 * and rotation are instead worked out through the parents on each call. Parents own their
 * children, so a move hands the unique_ptr over.
 */
#include "platform/object.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/object_pool.h"

namespace tw {

Component::~Component() { alive_->alive = false; }

Transform& Component::transform() const { return object_->transform; }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (object_) {
    object_->engine().touchStructure();
    object_->engine().refreshUpdating(*this);
  }
  if (!object_ || !created_ || destroyed()) return;
  // enabledDelivered_ keeps the two hooks paired. It changes before the hook runs, so a setEnabled
  // call made inside the hook sees the new state.
  if (on && object_->activeInHierarchy() && !enabledDelivered_) {
    enabledDelivered_ = true;
    if (!hookIsPlain(plainEnabled)) onEnabled();
  } else if (!on && enabledDelivered_) {
    enabledDelivered_ = false;
    if (!hookIsPlain(plainDisabled)) onDisabled();
  }
}

void Component::wantUpdates(Updates updates) {
  const std::uint8_t wanted = updates == Updates::wanted ? updatesOn : updatesOff;
  // A sleeping component holds updatesAsleep, which equals neither value, so either request gets
  // past this line and ends the sleep.
  if (updatesWanted_ == wanted) return;
  updatesWanted_ = wanted;
  if (object_) object_->engine().refreshUpdating(*this);
}

void Component::wantUpdatesFrom(std::uint64_t frame) {
  if (object_) object_->engine().sleepUntil(*this, frame);
}

std::uint64_t Component::startSequence(Sequence sequence) { return engine().startSequence(*this, std::move(sequence), false); }
void Component::stopSequence(std::uint64_t id) { engine().stopSequence(*this, id); }
void Component::stopAllSequences() { engine().stopAllSequences(*this, false); }

namespace {

// The arguments are taken by value because the coroutine outlives the call that made it. A delay
// of 2 and a rate of 0.5 wait 2 s, call, then wait 0.5 s before each further call.
Sequence repeatCalls(std::function<void()> fn, float delay, float rate) {
  co_await seconds(delay);
  fn();
  while (rate > 0.0f) {
    co_await seconds(rate);
    fn();
  }
}

}  // namespace

std::uint64_t Component::invokeRepeating(std::function<void()> fn, float delay, float rate) {
  const auto id = engine().startSequence(*this, repeatCalls(std::move(fn), delay, rate), true);
  timers_.push_back(id);
  return id;
}

void Component::cancelInvoke(std::uint64_t id) {
  engine().stopSequence(*this, id);
  std::erase(timers_, id);
}

void Component::cancelInvokes() {
  for (auto id : timers_) engine().stopSequence(*this, id);
  timers_.clear();
}

GameObject::GameObject(Engine& engine, std::string n) : name(std::move(n)), engine_(&engine) {}

GameObject::~GameObject() { alive_->alive = false; }

void GameObject::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  refreshActiveInHierarchy(true);
}

void GameObject::refreshActiveInHierarchy(bool deliver) {
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  engine_->touchStructure();
  // Deactivation is delivered while the flags still read active, activation only once the whole
  // subtree has been settled.
  if (!now && deliver) engine_->deliverDeactivation(*this);
  settleActiveInHierarchy();
  if (now && deliver) engine_->deliverActivation(*this);
}

void GameObject::settleActiveInHierarchy() {
  activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  for (auto& c : components_) engine_->refreshUpdating(*c);
  for (auto& c : children_) c->settleActiveInHierarchy();
}

std::unique_ptr<GameObject> GameObject::takeOut(std::vector<std::unique_ptr<GameObject>>& list, GameObject& o) {
  auto it = std::find_if(list.rbegin(), list.rend(), [&](auto& p) { return p.get() == &o; });
  if (it == list.rend()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  // A reverse iterator's base() is one past its element: for index 1 of 3, it.base() is index 2
  // and std::next(it).base() is index 1.
  list.erase(std::next(it).base());
  return owned;
}

GameObject* GameObject::find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (auto& c : children_) {
    if (c->name != head || c->destroyed()) continue;
    if (slash == std::string_view::npos) return c.get();
    // A miss goes on to the next sibling: with two children named "panel", "panel/ok" is found
    // even if only the second has an "ok".
    if (auto* deeper = c->find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
  if (newParent == parent_) return;
  engine_->touchStructure();
  // Read while the old parent still applies; setPosition below then solves for the new one. Local
  // rotation and scale stay as they are, so their world values may change.
  const Vec3 world = position();
  std::unique_ptr<GameObject> self = engine_->takeOutOfPlace(*this);
  parent_ = newParent;
  if (newParent) {
    kept_ = newParent->kept_;
    newParent->children_.push_back(std::move(self));
  } else {
    (kept_ ? engine_->kept_ : engine_->roots_).append(std::move(self));
  }
  if (keepWorldPosition) setPosition(world);
  refreshActiveInHierarchy(true);
}

GameObject& GameObject::createChild(std::string childName) { return engine_->createObject(std::move(childName), this); }

namespace {

// cos and sin of an angle in radians, without the library's work for the
// unturned objects nearly everything is: the same values it gives for ±0.
struct Turn {
  float c, s;
  explicit Turn(float r) : c(r == 0.0f ? 1.0f : std::cos(r)), s(r == 0.0f ? r : std::sin(r)) {}
};

}  // namespace

Vec3 GameObject::position() const {
  if (!parent_) return transform.localPosition;
  const Vec3 p = parent_->position();
  const Vec2 s = parent_->lossyScale();
  const Turn t(parent_->rotation() * 3.14159265f / 180.0f);
  // Scaled, then turned, then moved: local (3, 0) under a parent at (10, 0) with scale 2, turned
  // 90 degrees, lands at (10, 6). z is only added.
  const float lx = transform.localPosition.x * s.x, ly = transform.localPosition.y * s.y;
  return {p.x + lx * t.c - ly * t.s, p.y + lx * t.s + ly * t.c, p.z + transform.localPosition.z};
}

void GameObject::setPosition(Vec3 world) {
  if (!parent_) {
    transform.localPosition = world;
    return;
  }
  const Vec3 p = parent_->position();
  const Vec2 s = parent_->lossyScale();
  // Undoes position() in reverse order, so (10, 6) in the example there gives back (3, 0). An axis
  // whose parent scale is 0 cannot be undone and gets 0.
  const Turn t(-parent_->rotation() * 3.14159265f / 180.0f);
  const float dx = world.x - p.x, dy = world.y - p.y;
  const float lx = dx * t.c - dy * t.s, ly = dx * t.s + dy * t.c;
  transform.localPosition = {s.x != 0 ? lx / s.x : 0.0f, s.y != 0 ? ly / s.y : 0.0f, world.z - p.z};
}

Vec2 GameObject::lossyScale() const {
  const Vec2 own = transform.localScale;
  if (!parent_) return own;
  const Vec2 p = parent_->lossyScale();
  return {own.x * p.x, own.y * p.y};
}

float GameObject::rotation() const { return transform.localRotation + (parent_ ? parent_->rotation() : 0.0f); }

Rect GameObject::worldRect() const {
  const Vec3 p = position();
  const Vec2 s = lossyScale();
  // fabs keeps a mirrored object's extent positive: width 4 at scale -1.5 gives 6, and with pivot
  // 0.5 at x = 10 the left edge is 7. Rotation is not taken into account.
  const float w = transform.size.x * std::fabs(s.x), h = transform.size.y * std::fabs(s.y);
  return {p.x - w * transform.pivot.x, p.y - h * transform.pivot.y, w, h};
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  engine_->touchStructure();
  components_.push_back(std::move(component));
  engine_->registerComponent(c);
  return c;
}

}  // namespace tw
