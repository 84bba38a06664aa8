#pragma once
// Scene objects and their components.
//
// An object has a name, a tag, an active flag, a transform, children and
// components. Components hear about their life through these hooks, in this
// order: created (the first time their object is active), enabled, started
// (before their first update), update every frame, disabled, destroyed; and,
// while alive, the application's pause, focus and quit notifications.
// Structural changes are queued: destroying takes effect at the end of the frame.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/math.h"
#include "platform/sequence.h"
#include "platform/type_slot.h"

namespace tw {

class Engine;
class GameObject;
class Component;
class RootList;
struct PooledCopy;

// Whether an object or a component is still there, and which use of it a
// reference was taken in: the root of a pooled template's copy starts a new
// use each time it is put away (platform/object_pool.h).
struct Liveness {
  bool alive = true;
  std::uint32_t use = 0;
};

// A reference that turns empty when what it points to is destroyed, or, for
// the root of a pooled copy, put away.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->liveness() : nullptr), use_(life_ ? life_->use : 0) {}
  Ref(T& p) : Ref(&p) {}
  template <typename U>
  Ref(const Ref<U>& o) : Ref(o.get()) {}

  T* get() const { return life_ && life_->alive && life_->use == use_ ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  void reset() { *this = Ref(); }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<const Liveness> life_;
  std::uint32_t use_ = 0;
};

// How a shared component claims its instance (platform/shared_instance.h).
enum class Sharing {
  // The first copy holds the instance and is kept across scene loads; a copy a
  // later scene brings removes its own object before any of its hooks run.
  keptFirst,
  // The copy created last holds the instance (one per scene that needs it).
  latest,
};

struct Transform {
  Vec3 localPosition;
  Vec2 localScale{1.0f, 1.0f};
  float localRotation = 0.0f;  // degrees, counter-clockwise
  Vec2 size;                   // extent of what the object shows, in scene units
  Vec2 pivot{0.5f, 0.5f};      // which point of the extent sits on the position
};

// Whether a component wants its update called every frame. One with nothing
// to do until something happens to it is passed over by the frame, at no cost
// but a mark in the engine's list, until it wants updates again.
enum class Updates { wanted, unwanted };

template <typename T>
T* componentAs(Component* c);

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  inline Engine& engine() const;  // below, once objects are known

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  inline bool isActiveAndEnabled() const;  // below, once objects are known
  bool destroyed() const { return !alive_->alive; }

  // Timed sequences owned by this component.
  std::uint64_t startSequence(Sequence sequence);
  void stopSequence(std::uint64_t id);
  void stopAllSequences();
  std::size_t runningSequences() const { return sequences_.size(); }

  // Calls `fn` after `delay` seconds, then every `rate` seconds (rate 0: once).
  // Timed calls go on while the object is inactive, like an alarm clock.
  std::uint64_t invokeRepeating(std::function<void()> fn, float delay, float rate);
  std::uint64_t invoke(std::function<void()> fn, float delay) { return invokeRepeating(std::move(fn), delay, 0.0f); }
  void cancelInvoke(std::uint64_t id);
  void cancelInvokes();

  std::shared_ptr<const bool> aliveFlag() const { return {alive_, &alive_->alive}; }
  std::shared_ptr<const Liveness> liveness() const { return alive_; }

 protected:
  virtual void onCreated() {}
  virtual void onEnabled() {}
  virtual void onStarted() {}
  // Not overridden: the engine stops calling it after the first time.
  virtual void onUpdate() { skipUpdates_ = true; }
  virtual void onDisabled() {}
  virtual void onDestroyed() {}
  virtual void onPauseChanged(bool /*paused*/) {}
  virtual void onFocusChanged(bool /*focused*/) {}
  virtual void onQuitting() {}
  // A copy of a pooled template (tw::pooled) is about to be used again: put
  // back whatever the component changed of itself since its template built
  // it. The engine has already put back the copy's transforms, active and
  // enabled flags; the created, enabled and started hooks run again after.
  virtual void onReused() {}

  // Updates are wanted from the start; a component that has none to do says so.
  void wantUpdates(Updates updates);
  // No updates until the frame numbered `frame`, or until an earlier frame
  // whose step differs from the step of this one, whichever comes first; the
  // update then runs at the component's own place in that frame's pass. A
  // component that knows when it next has work (a countdown at a steady
  // step) sleeps through the frames between. Any later wantUpdates ends the
  // sleep.
  void wantUpdatesFrom(std::uint64_t frame);
  // Whether this frame's update pass has already gone past this component's
  // place (between frames: yes), so whether an update due this frame came.
  inline bool updatePassedThisFrame() const;  // below, once the engine is known

  // Files this component as the shared instance of `type` (tw::Shared does it).
  void shareAs(std::size_t typeSlot, Sharing sharing) { sharing_ = SharedSlot{typeSlot, sharing}; }

 private:
  friend class Engine;
  friend class GameObject;
  template <typename T>
  friend T* componentAs(Component* c);
  struct SharedSlot {
    std::size_t slot;
    Sharing sharing;
  };
  // The hooks a component type leaves as Component's own do-nothing ones,
  // which the engine need not call. Known from the type the component is
  // made as: a type, or any class between it and Component, that declares
  // the hook counts as doing something with it.
  enum PlainHook : std::uint8_t {
    plainCreated = 1,
    plainEnabled = 2,
    plainStarted = 4,
    plainUpdate = 8,
    plainDisabled = 16,
    plainReused = 32,
    plainDestroyed = 64,
    plainNotices = 128,  // the pause, focus and quitting notifications, all three
    // Hears nothing the engine tells it: being woken or started changes
    // nothing that any hook would ever see.
    plainAll = plainCreated | plainEnabled | plainStarted | plainUpdate | plainDisabled | plainDestroyed | plainNotices,
  };
  template <typename T>
  static constexpr std::uint8_t plainHooksOf() {
    // A hook that T or a class between declares is either out of reach from
    // here or a member of that class, not of Component: only a hook T
    // inherits untouched passes.
    using Hook = void (Component::*)();
    std::uint8_t plain = 0;
    if constexpr (requires { { &T::onCreated } -> std::same_as<Hook>; }) plain |= plainCreated;
    if constexpr (requires { { &T::onEnabled } -> std::same_as<Hook>; }) plain |= plainEnabled;
    if constexpr (requires { { &T::onStarted } -> std::same_as<Hook>; }) plain |= plainStarted;
    if constexpr (requires { { &T::onUpdate } -> std::same_as<Hook>; }) plain |= plainUpdate;
    if constexpr (requires { { &T::onDisabled } -> std::same_as<Hook>; }) plain |= plainDisabled;
    if constexpr (requires { { &T::onReused } -> std::same_as<Hook>; }) plain |= plainReused;
    if constexpr (requires { { &T::onDestroyed } -> std::same_as<Hook>; }) plain |= plainDestroyed;
    if constexpr (requires {
                    { &T::onPauseChanged } -> std::same_as<void (Component::*)(bool)>;
                    { &T::onFocusChanged } -> std::same_as<void (Component::*)(bool)>;
                    { &T::onQuitting } -> std::same_as<Hook>;
                  })
      plain |= plainNotices;
    return plain;
  }
  bool hookIsPlain(PlainHook hook) const { return (plainHooks_ & hook) == hook; }
  std::optional<SharedSlot> sharing_;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool enabledDelivered_ = false;
  bool started_ = false;  // lets its updates through, and nothing else reads it
  bool pendingWake_ = false;
  bool skipUpdates_ = false;
  // Whether updates are wanted: on, off, or off until a frame (asleep,
  // wantUpdatesFrom); any wantUpdates since sets it on or off.
  enum UpdatesWanted : std::uint8_t { updatesOff, updatesOn, updatesAsleep };
  std::uint8_t updatesWanted_ = updatesOn;
  bool inUpdateList_ = false;
  bool listedToStart_ = false;  // in the engine's list of those not yet started
  bool sleeping_ = false;       // in the engine's list of those asleep until a frame, or were since the last wake
  std::uint64_t wakeFrame_ = 0;  // and the frame it waits for
  std::uint8_t plainHooks_ = 0;  // PlainHook bits: unknown until addComponent says
  static constexpr std::size_t unknownType = static_cast<std::size_t>(-1);
  std::size_t typeSlot_ = unknownType;  // the type it was made as (addComponent), which look-ups compare first
  std::size_t componentIndex_ = 0;  // where the engine lists it
  std::size_t updateIndex_ = 0;     // where the engine lists it among those it may update
  std::vector<std::uint64_t> sequences_;  // live, sequences and timers alike
  std::vector<std::uint64_t> timers_;
  std::shared_ptr<Liveness> alive_ = std::make_shared<Liveness>();
};

class GameObject {
 public:
  GameObject(Engine& engine, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag;
  Transform transform;

  Engine& engine() const { return *engine_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);
  bool destroyed() const { return !alive_->alive; }
  bool pendingDestroy() const { return pendingDestroy_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // A descendant by path of names ("panel/ok"), or nullptr.
  GameObject* find(std::string_view path) const;
  // Moves this object under `parent` (nullptr: to the top of its scene).
  void setParent(GameObject* parent, bool keepWorldPosition = false);
  GameObject& createChild(std::string name);

  // World placement.
  Vec3 position() const;
  void setPosition(Vec3 world);
  Vec2 lossyScale() const;
  float rotation() const;
  // The world rectangle of transform.size around the pivot.
  Rect worldRect() const;

  template <typename T, typename... Args>
  T& addComponent(Args&&... args);
  template <typename T>
  T* getComponent() const;
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  std::shared_ptr<const bool> aliveFlag() const { return {alive_, &alive_->alive}; }
  std::shared_ptr<const Liveness> liveness() const { return alive_; }

 private:
  friend class Engine;
  friend class Component;
  friend class RootList;
  Component& attach(std::unique_ptr<Component> component);
  void refreshActiveInHierarchy(bool deliver);
  void settleActiveInHierarchy();
  // Takes `o` out of `list`, or gives nullptr if it is not there. Looked for
  // from the back, where the objects that move (a pooled copy, a moved
  // object) were put most recently.
  static std::unique_ptr<GameObject> takeOut(std::vector<std::unique_ptr<GameObject>>& list, GameObject& o);

  Engine* engine_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
  bool kept_ = false;
  std::size_t rootPlace_ = 0;  // where a top-level object stands in its RootList
  std::shared_ptr<Liveness> alive_ = std::make_shared<Liveness>();
  std::unique_ptr<PooledCopy> pooled_;  // the root of a pooled template's copy (platform/object_pool.h)
};

// Asked on every sound, spawn and switch, so it is worked out in place too.
Engine& Component::engine() const { return object_->engine(); }

// Asked of every component in a frame's passes, so it is worked out in place.
bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy() && !destroyed(); }

template <typename T, typename... Args>
T& GameObject::addComponent(Args&&... args) {
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *owned;
  owned->typeSlot_ = typeSlot<T>();
  owned->plainHooks_ = Component::plainHooksOf<T>();
  // Never filed for updates, as if its first visit had found it the do-nothing one.
  owned->skipUpdates_ = owned->hookIsPlain(Component::plainUpdate);
  attach(std::move(owned));
  return ref;
}

// `c` as a T, or nullptr: what dynamic_cast answers, without asking it on
// every look-up. Type look-ups run in the frame's hot paths (a number's
// animator, every scroll content around a drawn rectangle), and most of them
// pass over components of other types. A component made as T is one at once;
// for any other type it was made as, the cast's answer is the same for every
// component of that type, so it is asked once per pair of types and kept. The
// answers are facts of the program, not state: nothing a test would reset.
template <typename T>
T* componentAs(Component* c) {
  using Plain = std::remove_cv_t<T>;
  if constexpr (!std::is_base_of_v<Component, Plain>) {
    return dynamic_cast<T*>(c);
  } else {
    const std::size_t made = c->typeSlot_;
    if (made == typeSlot<Plain>()) return static_cast<T*>(c);
    if (made == Component::unknownType) return dynamic_cast<T*>(c);
    enum Answer : unsigned char { unknown, is, isNot };
    static thread_local std::vector<Answer> answers;
    if (made >= answers.size()) answers.resize(made + 1, unknown);
    if (answers[made] == unknown) answers[made] = dynamic_cast<T*>(c) ? is : isNot;
    return answers[made] == is ? static_cast<T*>(c) : nullptr;
  }
}

template <typename T>
T* GameObject::getComponent() const {
  for (auto& c : components_)
    if (auto* t = componentAs<T>(c.get()); t && !c->destroyed()) return t;
  return nullptr;
}

template <typename T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = getComponent<T>()) return t;
  for (auto& ch : children_)
    if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
    if (!includeInactive && !o.activeInHierarchy()) return;
    for (auto& c : o.components_)
      if (auto* t = componentAs<T>(c.get()); t && !c->destroyed()) out.push_back(t);
    for (auto& ch : o.children_) walk(*ch);
  };
  walk(*this);
  return out;
}

}  // namespace tw
