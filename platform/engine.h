#pragma once
// The engine: one per running game (and one per test). It owns the scene's
// objects, the objects kept across scene loads, the frame clock, the random
// source, the input model and the resources, and runs one frame at a time for
// whichever backend drives it.
//
// Frame order: pointer clicks on buttons, starts of new components, updates,
// sequences and timed calls, queued destroys, a queued scene load.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/data_folder.h"
#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/root_list.h"
#include "platform/time_queue.h"
#include "platform/type_slot.h"
#include "platform/update_list.h"

namespace tw {

struct TemplatePool;

// A function that builds a fresh subtree under the root it is given.
struct Template {
  std::string name;
  std::function<void(GameObject&)> build;
  std::shared_ptr<TemplatePool> pool = nullptr;  // set by pooled(): copies are used again
  explicit operator bool() const { return static_cast<bool>(build); }
};

// The template whose copies are kept when destroyed and handed out again by
// the next instantiate (platform/object_pool.h says what that means).
Template pooled(Template t);

struct EngineOptions {
  std::uint64_t seed = 1;
  std::optional<std::filesystem::path> dataDir;  // nothing: DataFolder::defaultRoot()
  int screenWidth = 1080;
  int screenHeight = 1920;
  std::string version = TALLOWICK_VERSION;
  bool noAds = false;  // the rewarded video is never ready
  // Unix seconds the game service stamps unlocks and scores with; nothing:
  // the system clock. The headless runner fixes it so replays repeat.
  std::function<std::int64_t()> unixTime;
  // The arrow keys slide the board without counting as the player's moves:
  // the older key rule, kept for scripts and tests that slide tiles freely.
  bool uncountedArrows = false;
};

class Engine {
 public:
  using SceneBuilder = std::function<void(Engine&)>;

  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Asked on every sound, spawn and shared-instance look-up, so it is worked out in place.
  static Engine& current() {
    if (!running_) noEngineRunning();
    return *running_;
  }
  static bool exists() { return running_ != nullptr; }

  // Services.
  FrameClock& clock() { return clock_; }
  const FrameClock& clock() const { return clock_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  Resources& resources() { return resources_; }
  DataFolder& dataFolder() { return dataFolder_; }
  const std::string& version() const { return options_.version; }
  const EngineOptions& options() const { return options_; }

  // Screen in pixels; the scene is a fixed 720 by 1280 area, origin bottom-left.
  static constexpr float sceneWidth = 720.0f;
  static constexpr float sceneHeight = 1280.0f;
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void setScreenSize(int width, int height);
  Vec2 screenToScene(Vec2 screen) const;
  Vec2 sceneToScreen(Vec2 scene) const;

  // Scenes.
  void registerScene(std::string name, SceneBuilder builder);
  bool hasScene(std::string_view name) const;
  std::vector<std::string> sceneNames() const;
  // Queued to the end of the frame; an unknown name logs an error and changes nothing.
  void loadScene(std::string_view name);
  // Loads at once (start-up and tests), outside any frame.
  void loadSceneNow(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }
  // False from a scene's load until the frame that starts its components: a
  // backend shows no picture of a scene whose components have not started.
  bool sceneStarted() const { return sceneStarted_; }

  // Objects.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  GameObject& instantiate(const Template& t, GameObject* parent = nullptr);
  GameObject& instantiate(const Template& t, Vec3 position, GameObject* parent = nullptr);
  void destroy(GameObject& object);
  void destroy(GameObject* object) {
    if (object) destroy(*object);
  }
  void destroyAfter(GameObject& object, float seconds);
  // Keeps a top-level object across scene loads.
  void keepAcrossScenes(GameObject& object);
  const std::vector<std::unique_ptr<GameObject>>& sceneRoots() const { return roots_.inOrder(); }
  const std::vector<std::unique_ptr<GameObject>>& keptRoots() const { return kept_.inOrder(); }

  // Finding, in the current scene and among kept objects (active objects only).
  template <typename T>
  T* findObjectOfType() const;
  template <typename T>
  std::vector<T*> findObjectsOfType() const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  GameObject* findByName(std::string_view name) const;
  // Every object in draw order (kept first, then the scene), active or not.
  void forEachObject(const std::function<void(GameObject&)>& fn) const;

  // One frame of `seconds`.
  void frame(double seconds);

  // Application notifications, delivered to every live component.
  void setPaused(bool paused);
  void setFocused(bool focused);
  void quit();  // delivers the quitting notification once
  bool quitRequested() const { return quitRequested_; }
  bool paused() const { return paused_; }

  // Builds objects without waking them; the hooks run when the outermost batch closes.
  class Batch {
   public:
    explicit Batch(Engine& e) : e_(e) { ++e_.batchDepth_; }
    ~Batch() { e_.closeBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Engine& e_;
  };

  // One instance of T per engine, made on first use: how engine-wide helpers
  // (the pointer, the runner's dump sections) keep state without globals.
  template <typename T>
  T& extension() {
    const std::size_t index = typeSlot<T>();
    if (index >= extensions_.size()) extensions_.resize(index + 1);
    auto& slot = extensions_[index];
    if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<T*>(slot.get());
  }

  // The shared instance filed under a type's slot (platform/shared_instance.h), or nullptr.
  Component* sharedInstance(std::size_t typeSlot) const {
    Component* c = typeSlot < shared_.size() ? shared_[typeSlot] : nullptr;
    return c && !c->destroyed() ? c : nullptr;
  }
  // Forgets every shared instance (tests between cases).
  void clearSharedInstances() { shared_.clear(); }

  // Changes whenever an object is made, removed, moved in the tree, shown or
  // hidden, or a component is added, enabled or disabled: what a cache of the
  // tree (the paint order) checks before it is trusted.
  std::uint64_t structureVersion() const { return structureVersion_; }
  void touchStructure() { ++structureVersion_; }

  std::size_t componentCount() const;
  std::size_t sequenceCount() const;

 private:
  friend class Component;
  friend class GameObject;
  [[noreturn]] static void noEngineRunning();
  inline static Engine* running_ = nullptr;  // the engine made last and still alive; each puts back the one before it
  // One slot per live sequence, reused: an id names a slot and its use of it.
  // A destroy timer (destroyAfter) takes a slot too, but runs no coroutine:
  // it has no handle, and when its time comes its owner's object is destroyed.
  struct SequenceEntry {
    Sequence::Handle handle;
    Component* owner = nullptr;
    std::uint64_t id = 0;     // 0 while the slot is free
    std::uint64_t order = 0;  // start order, which is the order due sequences resume in
    std::uint32_t ticket = 0;  // which of its schedule entries is the current one
    bool timer = false;
    bool dead = false;
    bool running = false;
    double destroyAt = 0.0;           // a destroy timer's time
    std::uint64_t destroySetFrame = 0;  // and the frame it was set in, which it never ends in
  };
  class DestroyTimer;
  // A sequence waiting for a time, in a queue ordered by that time.
  struct Due {
    double at;
    std::uint64_t order;
    std::uint32_t slot;
    std::uint32_t ticket;
  };
  // Soonest first; of two due at the same time, the one started first.
  struct DueBefore {
    bool operator()(const Due& a, const Due& b) const { return a.at != b.at ? a.at < b.at : a.order < b.order; }
  };
  struct Scheduled {
    std::uint32_t slot;
    std::uint32_t ticket;
  };

  void registerComponent(Component& c);
  // Files a new component (or a pooled copy's, used again) in the lists of
  // all components, of those to update and of those to start; gives whether
  // it has to be woken. Asked for every part of every pooled copy handed out,
  // so it is worked out in place.
  bool fileComponent(Component& c) {
    c.componentIndex_ = components_.size();
    components_.push_back(&c);
    // A pooled copy's component whose update was found to be the do-nothing
    // one in an earlier use is not filed for updates again.
    if (!c.skipUpdates_) {
      c.updateIndex_ = updaters_.add(&c);
      c.inUpdateList_ = true;
      refreshUpdating(c);
    }
    // Being started only lets a component's update run, so one whose start is
    // the do-nothing one and that is never updated has nothing to wait for.
    if (!c.skipUpdates_ || !c.hookIsPlain(Component::plainStarted)) {
      unstarted_.push_back(&c);
      c.listedToStart_ = true;
    }
    // Waking only marks such a one created and enabled, which no hook of its
    // own will ever ask; a shared instance is claimed when woken.
    return !c.hookIsPlain(Component::plainAll) || c.sharing_;
  }
  // Woken when the outermost batch closes.
  void pendWake(Component& c) {
    c.pendingWake_ = true;
    unwoken_.push_back(&c);
  }
  bool claimShared(Component& c);
  void releaseShared(Component& c);
  void deliverActivation(GameObject& root);
  void deliverDeactivation(GameObject& root);
  void wake(Component& c);
  void closeBatch();
  void startPending();
  void runSequences();
  void processDestroys();
  void destroyNow(GameObject& object);
  void notePooledCopy(GameObject& root, const Template& t);
  GameObject* takeIdleCopy(TemplatePool& pool);
  void reuseCopy(GameObject& copy, GameObject* parent);
  void retire(GameObject& copy);
  void teardownObject(GameObject& object);
  std::uint64_t startSequence(Component& owner, Sequence s, bool timer);
  std::uint32_t takeSequenceSlot(Component& owner, bool timer);
  void startDestroyTimer(Component& owner, float seconds);
  bool destroyTimerDue(SequenceEntry& e, std::uint64_t frame, double now);
  void stopSequence(Component& owner, std::uint64_t id);
  void stopAllSequences(Component& owner, bool timersToo);
  SequenceEntry* sequenceEntry(std::uint64_t id) const;
  void schedule(std::uint32_t slot);
  void finishSequence(std::uint32_t slot, bool finished);
  void freeSequenceSlot(std::uint32_t slot);
  // Asked on every switch of a component (a cell's face on every move), so it is worked out in place.
  void refreshUpdating(Component& c) {
    if (c.inUpdateList_) updaters_.mark(c.updateIndex_, c.updatesWanted_ == Component::updatesOn && c.enabled_ && c.object_->activeInHierarchy_ && !c.destroyed());
  }
  // Asked for every part of every pooled copy put away, so it is worked out in place.
  void dropUpdates(Component& c) {
    if (!c.inUpdateList_) return;
    c.inUpdateList_ = false;
    updaters_.drop(c.updateIndex_);
  }
  void unlistComponent(Component& c) {
    if (c.componentIndex_ < components_.size() && components_[c.componentIndex_] == &c) {
      components_[c.componentIndex_] = nullptr;
      ++deadComponents_;
    }
    dropUpdates(c);
    if (c.sleeping_) forgetSleeper(c);
  }
  // Components asleep until a frame (Component::wantUpdatesFrom).
  void sleepUntil(Component& c, std::uint64_t frame);
  void forgetSleeper(Component& c) {
    c.sleeping_ = false;
    std::erase(sleepers_, &c);
  }
  void wakeSleepers();
  void runSceneLoad(const std::string& name);
  // Takes `o` out of its parent's children or the top-level list it is in.
  std::unique_ptr<GameObject> takeOutOfPlace(GameObject& o);
  void compact();

  EngineOptions options_;
  FrameClock clock_;
  Random random_;
  Input input_;
  Resources resources_;
  DataFolder dataFolder_;
  DataFolderScope dataScope_;
  int screenWidth_;
  int screenHeight_;

  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string sceneName_;
  std::optional<std::string> pendingScene_;

  RootList roots_;
  RootList kept_;
  // Creation order. A destroyed component leaves a null, and the nulls are
  // squeezed out at a frame's end once they are half the list.
  std::vector<Component*> components_;
  std::size_t deadComponents_ = 0;
  // Those whose update may do work, in creation order (a pooled copy's counting
  // from its last use), each marked with whether it is called now: active,
  // enabled and wanting updates. A component that can only come back (an
  // inactive object's, a holding animator's) keeps its place and its mark
  // changes; a destroyed one, or one whose update is the do-nothing one,
  // leaves the list. The pass reaches only the marked ones.
  UpdateList updaters_;
  std::vector<Component*> unwoken_;     // created inside a batch
  std::deque<std::vector<Component*>> wakeLists_;  // the batches being woken, one per depth
  std::size_t wakeDepth_ = 0;
  std::vector<Component*> unstarted_;   // not yet started
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<GameObject>> destroying_;  // the queue being worked through, its room kept
  std::vector<std::unique_ptr<GameObject>> graveyard_;  // destroyed this frame, freed at its end
  std::vector<std::unique_ptr<SequenceEntry>> sequenceSlots_;
  std::vector<std::uint32_t> freeSequenceSlots_;
  TimeQueue<Due, DueBefore> timed_;
  std::vector<Scheduled> everyFrame_;  // waiting on a frame or a condition: looked at every frame
  std::vector<Scheduled> everyFrameSpare_;
  std::vector<std::pair<std::uint64_t, std::uint32_t>> dueNow_;  // (order, slot), reused every frame
  std::size_t liveSequences_ = 0;
  std::uint64_t nextSequenceOrder_ = 1;
  std::uint64_t structureVersion_ = 0;
  int batchDepth_ = 0;
  bool inFrame_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool sceneStarted_ = false;
  bool needsCompact_ = false;
  std::vector<Component*> sleepers_;  // asleep until a frame, in no order
  std::uint64_t soonestWake_ = 0;     // no sleeper wakes before this frame
  float lastStep_ = 0.0f;             // the step of the frame before, which the sleepers slept at
  // The update list's place the pass is at: 0 before a frame's pass, past
  // every place after it and between frames.
  std::size_t passPlace_ = static_cast<std::size_t>(-1);
  Engine* previous_ = nullptr;
  std::vector<std::shared_ptr<void>> extensions_;  // by type slot
  std::vector<Component*> shared_;                 // by type slot
};

bool Component::updatePassedThisFrame() const { return updateIndex_ < object_->engine().passPlace_; }

template <typename T>
T* Engine::findObjectOfType() const {
  for (Component* c : components_)
    if (c && !c->destroyed() && c->gameObject().activeInHierarchy())
      if (auto* t = componentAs<T>(c)) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> Engine::findObjectsOfType() const {
  std::vector<T*> out;
  for (Component* c : components_)
    if (c && !c->destroyed() && c->gameObject().activeInHierarchy())
      if (auto* t = componentAs<T>(c)) out.push_back(t);
  return out;
}

}  // namespace tw
