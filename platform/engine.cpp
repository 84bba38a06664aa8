#include "platform/engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log.h"
#include "platform/object_pool.h"
#include "platform/ui/pointer_dispatch.h"

namespace tw {

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      dataFolder_(options_.dataDir ? *options_.dataDir : DataFolder::defaultRoot()),
      dataScope_(dataFolder_),
      screenWidth_(options_.screenWidth),
      screenHeight_(options_.screenHeight),
      previous_(running_) {
  running_ = this;
  Resources::setCurrent(&resources_);
}

Engine::~Engine() {
  // Everything still alive hears that it is going away, as at a scene change.
  while (!roots_.empty() || !kept_.empty()) {
    auto& list = roots_.empty() ? kept_ : roots_;
    destroyNow(list.back());
  }
  processDestroys();
  compact();
  running_ = previous_;
  Resources::setCurrent(previous_ ? &previous_->resources() : nullptr);
}

void Engine::noEngineRunning() { throw std::logic_error("no engine is running"); }

void Engine::setScreenSize(int width, int height) {
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
}

Vec2 Engine::screenToScene(Vec2 screen) const {
  const float scale = std::min(static_cast<float>(screenWidth_) / sceneWidth, static_cast<float>(screenHeight_) / sceneHeight);
  const float offX = (static_cast<float>(screenWidth_) - sceneWidth * scale) * 0.5f;
  const float offY = (static_cast<float>(screenHeight_) - sceneHeight * scale) * 0.5f;
  return {(screen.x - offX) / scale, (screen.y - offY) / scale};
}

Vec2 Engine::sceneToScreen(Vec2 scene) const {
  const float scale = std::min(static_cast<float>(screenWidth_) / sceneWidth, static_cast<float>(screenHeight_) / sceneHeight);
  const float offX = (static_cast<float>(screenWidth_) - sceneWidth * scale) * 0.5f;
  const float offY = (static_cast<float>(screenHeight_) - sceneHeight * scale) * 0.5f;
  return {scene.x * scale + offX, scene.y * scale + offY};
}

// ---- scenes ---------------------------------------------------------------

void Engine::registerScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool Engine::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

std::vector<std::string> Engine::sceneNames() const {
  std::vector<std::string> names;
  for (auto& [name, b] : scenes_) names.push_back(name);
  return names;
}

void Engine::loadScene(std::string_view name) {
  if (!hasScene(name)) {
    log::error("Scene '" + std::string(name) + "' does not exist.");
    return;
  }
  pendingScene_ = std::string(name);
}

void Engine::loadSceneNow(std::string_view name) {
  if (!hasScene(name)) {
    log::error("Scene '" + std::string(name) + "' does not exist.");
    return;
  }
  runSceneLoad(std::string(name));
  processDestroys();
  compact();
}

void Engine::runSceneLoad(const std::string& name) {
  while (!roots_.empty()) destroyNow(roots_.back());
  sceneName_ = name;
  sceneStarted_ = false;
  auto builder = scenes_.find(name)->second;
  Batch batch(*this);
  builder(*this);
}

// ---- objects --------------------------------------------------------------

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  touchStructure();
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& o = *owned;
  o.parent_ = parent;
  if (parent) {
    o.kept_ = parent->kept_;
    o.activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(owned));
  } else {
    roots_.append(std::move(owned));
  }
  return o;
}

Template pooled(Template t) {
  t.pool = std::make_shared<TemplatePool>();
  return t;
}

GameObject& Engine::instantiate(const Template& t, GameObject* parent) {
  Batch batch(*this);
  if (t.pool)
    if (GameObject* copy = takeIdleCopy(*t.pool)) {
      reuseCopy(*copy, parent);
      return *copy;
    }
  GameObject& root = createObject(t.name, parent);
  if (t.build) t.build(root);
  if (t.pool) notePooledCopy(root, t);
  return root;
}

GameObject& Engine::instantiate(const Template& t, Vec3 position, GameObject* parent) {
  Batch batch(*this);
  GameObject& root = instantiate(t, parent);
  root.setPosition(position);
  root.transform.localRotation = 0.0f;
  return root;
}

// ---- pooled copies ----------------------------------------------------------

namespace {

// Whether the copy still has the objects and the number of components its
// template gave it, in the order they were noted. One that gained a
// component or a child after its build, or lost one, cannot be handed out
// as new, and is destroyed instead.
bool walkAsBuilt(const GameObject& o, const PooledCopy& made, std::size_t& part, std::size_t& components) {
  if (part >= made.parts.size() || made.parts[part].object != &o) return false;
  ++part;
  components += o.components().size();
  for (const auto& child : o.children())
    if (!walkAsBuilt(*child, made, part, components)) return false;
  return true;
}

bool asBuilt(const GameObject& root, const PooledCopy& made) {
  std::size_t part = 0, components = 0;
  return walkAsBuilt(root, made, part, components) && part == made.parts.size() && components == made.components.size();
}

}  // namespace

void Engine::notePooledCopy(GameObject& root, const Template& t) {
  auto copy = std::make_unique<PooledCopy>();
  copy->pool = t.pool;
  std::vector<GameObject*> objects;
  const std::function<void(GameObject&)> walk = [&](GameObject& o) {
    objects.push_back(&o);
    copy->parts.push_back({&o, o.transform, o.activeSelf_});
    for (auto& c : o.children_) walk(*c);
  };
  walk(root);
  for (GameObject* o : objects)
    for (auto& c : o->components_) {
      // A shared instance is claimed once and released when destroyed; a
      // copy that holds one is made and destroyed like any other object.
      if (c->sharing_) return;
      copy->components.push_back(c.get());
    }
  std::sort(copy->components.begin(), copy->components.end(),
            [](const Component* a, const Component* b) { return a->componentIndex_ < b->componentIndex_; });
  for (const Component* c : copy->components) copy->enabled.push_back(c->enabled_ ? 1 : 0);
  root.pooled_ = std::move(copy);
}

GameObject* Engine::takeIdleCopy(TemplatePool& pool) {
  while (!pool.idle.empty()) {
    GameObject* o = pool.idle.back();
    pool.idle.pop_back();
    o->pooled_->idle = false;
    if (!o->pendingDestroy_) return o;
  }
  return nullptr;
}

void Engine::reuseCopy(GameObject& copy, GameObject* parent) {
  touchStructure();
  // Last among its new siblings, where a new copy would go.
  std::unique_ptr<GameObject> owned = takeOutOfPlace(copy);
  copy.parent_ = parent;
  if (parent)
    parent->children_.push_back(std::move(owned));
  else
    roots_.append(std::move(owned));

  PooledCopy& made = *copy.pooled_;
  const bool kept = parent && parent->kept_;
  // Root first, so every part's parent is settled before the part.
  for (const PooledCopy::Part& part : made.parts) {
    GameObject& o = *part.object;
    o.transform = part.transform;
    o.activeSelf_ = part.active;
    o.kept_ = kept;
    o.activeInHierarchy_ = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
  }
  // Filed again as if made now; the caller's batch (instantiate's) wakes
  // them in this order.
  for (std::size_t i = 0; i < made.components.size(); ++i) {
    Component& c = *made.components[i];
    c.enabled_ = made.enabled[i] != 0;
    if (!c.hookIsPlain(Component::plainReused)) c.onReused();
    if (fileComponent(c)) pendWake(c);
  }
}

void Engine::retire(GameObject& copy) {
  copy.pendingDestroy_ = false;
  PooledCopy& made = *copy.pooled_;
  const std::vector<Component*>& components = made.components;
  // Switched off as setActive(false) does it (the disabled hooks, and the
  // sequences stop, in the order of the tree), except that the copy leaves
  // the update list before its parts settle, so settling marks none of it.
  if (copy.activeSelf_) {
    copy.activeSelf_ = false;
    if (copy.activeInHierarchy_) {
      touchStructure();
      const std::uint64_t structureBefore = structureVersion_;
      deliverDeactivation(copy);
      for (Component* c : components) dropUpdates(*c);
      if (structureVersion_ == structureBefore) {
        // The hooks changed nothing in the tree: the copy is as it was built
        // (asBuilt said so), every component of it has left the update list,
        // and under a root switched off every part is off.
        for (const PooledCopy::Part& part : made.parts) part.object->activeInHierarchy_ = false;
      } else {
        copy.settleActiveInHierarchy();
      }
    }
  }
  for (Component* c : components) {
    // Most have none running; what is left in the list of timers then is
    // only the ids of timers that have ended.
    if (!c->sequences_.empty()) stopAllSequences(*c, true);
    c->timers_.clear();
    // The lists of those to start and to wake are searched only for a
    // component that is in them, which a copy that has played is not.
    if (c->listedToStart_) std::erase(unstarted_, c);
    c->listedToStart_ = false;
    if (c->pendingWake_) std::erase(unwoken_, c);
    c->created_ = false;
    c->started_ = false;
    c->pendingWake_ = false;
    unlistComponent(*c);  // out of the update list already, unless it was switched off before
    c->updatesWanted_ = Component::updatesOn;
  }
  // Put away at the top of the scene, not under the parent it last had: left
  // there, idle copies would gather under whichever parents used them last,
  // and every parent's list of children would grow to hold them all.
  if (copy.parent_) {
    touchStructure();
    std::unique_ptr<GameObject> owned = GameObject::takeOut(copy.parent_->children_, copy);
    copy.parent_ = nullptr;
    for (const PooledCopy::Part& part : copy.pooled_->parts) part.object->kept_ = false;
    roots_.append(std::move(owned));
  }
  // Whoever held on to the copy sees it gone, as with any destroyed object;
  // its parts keep their references to each other for the next use.
  ++copy.alive_->use;
  // A copy put away twice (destroyed again while idle) waits once, as the
  // one put away last.
  if (made.idle) std::erase(made.pool->idle, &copy);
  made.idle = true;
  made.pool->idle.push_back(&copy);
}

void Engine::destroy(GameObject& object) {
  if (object.pendingDestroy_ || object.destroyed()) return;
  object.pendingDestroy_ = true;
  destroyQueue_.emplace_back(&object);
}

// Removes its object when its time is up. The timer is set when the
// component is created (its object first active), and runs on while the
// object is inactive, like any timed call.
class Engine::DestroyTimer : public Component {
 public:
  explicit DestroyTimer(float s) : seconds_(s) {}

 protected:
  void onCreated() override { engine().startDestroyTimer(*this, seconds_); }

 private:
  float seconds_;
};

void Engine::destroyAfter(GameObject& object, float seconds) { object.addComponent<DestroyTimer>(seconds); }

void Engine::keepAcrossScenes(GameObject& object) {
  touchStructure();
  if (object.parent_) object.setParent(nullptr, true);
  if (object.kept_) return;
  std::unique_ptr<GameObject> owned = roots_.takeOut(object);
  if (!owned) return;
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.kept_ = true;
    for (auto& c : o.children_) mark(*c);
  };
  mark(object);
  kept_.append(std::move(owned));
}

std::unique_ptr<GameObject> Engine::takeOutOfPlace(GameObject& o) {
  if (o.parent_) return GameObject::takeOut(o.parent_->children_, o);
  return (o.kept_ ? kept_ : roots_).takeOut(o);
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  forEachObject([&](GameObject& o) {
    if (!found && o.tag == tag && o.activeInHierarchy() && !o.destroyed()) found = &o;
  });
  return found;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  forEachObject([&](GameObject& o) {
    if (o.tag == tag && o.activeInHierarchy() && !o.destroyed()) out.push_back(&o);
  });
  return out;
}

GameObject* Engine::findByName(std::string_view name) const {
  GameObject* found = nullptr;
  forEachObject([&](GameObject& o) {
    if (!found && o.name == name && o.activeInHierarchy() && !o.destroyed()) found = &o;
  });
  return found;
}

void Engine::forEachObject(const std::function<void(GameObject&)>& fn) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    fn(o);
    for (std::size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
  };
  // By index, skipping holes: `fn` may make, move or destroy objects.
  for (const RootList* list : {&kept_, &roots_}) {
    const auto& objects = list->inOrder();
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (GameObject* o = objects[i].get()) walk(*o);
  }
}

// ---- component life -------------------------------------------------------

void Engine::registerComponent(Component& c) {
  if (!fileComponent(c)) return;
  if (batchDepth_ > 0)
    pendWake(c);
  else
    wake(c);
}

void Engine::wake(Component& c) {
  c.pendingWake_ = false;
  if (c.destroyed() || !c.object_->activeInHierarchy()) return;
  if (!c.created_) {
    if (c.sharing_ && !claimShared(c)) {
      // A later copy of a kept instance: it leaves before any hook of its own runs.
      destroy(c.gameObject());
      return;
    }
    c.created_ = true;
    if (!c.hookIsPlain(Component::plainCreated)) c.onCreated();
  }
  if (!c.destroyed() && c.enabled_ && !c.enabledDelivered_ && c.object_->activeInHierarchy()) {
    c.enabledDelivered_ = true;
    if (!c.hookIsPlain(Component::plainEnabled)) c.onEnabled();
  }
}

bool Engine::claimShared(Component& c) {
  const std::size_t slot = c.sharing_->slot;
  if (slot >= shared_.size()) shared_.resize(slot + 1, nullptr);
  Component*& holder = shared_[slot];
  if (c.sharing_->sharing == Sharing::keptFirst) {
    if (holder && holder != &c && !holder->destroyed()) return false;
    holder = &c;
    keepAcrossScenes(c.gameObject());
    return true;
  }
  holder = &c;
  return true;
}

void Engine::releaseShared(Component& c) {
  const std::size_t slot = c.sharing_->slot;
  if (slot < shared_.size() && shared_[slot] == &c) shared_[slot] = nullptr;
}

void Engine::closeBatch() {
  if (--batchDepth_ > 0 || unwoken_.empty()) return;
  // A hook woken here may make objects and close a batch of its own, whose
  // components wake before the rest of this one: each depth has its own list,
  // and every list keeps its room, so a frame that makes objects allocates
  // nothing for waking them.
  if (wakeDepth_ == wakeLists_.size()) wakeLists_.emplace_back();
  std::vector<Component*>& pending = wakeLists_[wakeDepth_];
  pending.swap(unwoken_);
  ++wakeDepth_;
  for (std::size_t i = 0; i < pending.size(); ++i) wake(*pending[i]);
  --wakeDepth_;
  pending.clear();
}

void Engine::deliverActivation(GameObject& root) {
  if (!root.activeInHierarchy_) return;
  for (std::size_t i = 0; i < root.components_.size(); ++i) {
    Component& c = *root.components_[i];
    if (!c.pendingWake_) wake(c);
  }
  for (std::size_t i = 0; i < root.children_.size(); ++i) deliverActivation(*root.children_[i]);
}

void Engine::deliverDeactivation(GameObject& root) {
  if (!root.activeInHierarchy_) return;
  for (std::size_t i = 0; i < root.components_.size(); ++i) {
    Component& c = *root.components_[i];
    if (c.enabledDelivered_) {
      c.enabledDelivered_ = false;
      if (!c.hookIsPlain(Component::plainDisabled)) c.onDisabled();
    }
    if (!c.sequences_.empty()) stopAllSequences(c, false);
  }
  for (std::size_t i = 0; i < root.children_.size(); ++i) deliverDeactivation(*root.children_[i]);
}

void Engine::startPending() {
  // Components made while starting others are started in the same pass.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* c = unstarted_[i];
    // The flags first: nearly every one listed is made, not started, and shown.
    if (!c->started_ && c->created_ && c->enabled_ && c->object_->activeInHierarchy_ && !c->destroyed()) {
      c->started_ = true;
      if (!c->hookIsPlain(Component::plainStarted)) c->onStarted();
    }
  }
  std::erase_if(unstarted_, [](Component* c) {
    if (!c->started_ && !c->destroyed()) return false;
    c->listedToStart_ = false;
    return true;
  });
}

// ---- sequences ------------------------------------------------------------

namespace {
constexpr std::uint64_t kSlotMask = 0xffffffffu;
// A tiny tolerance so a wait of 0.05 s at a 1/60 s step ends on the frame a
// person would expect, not one later because of binary fractions.
constexpr double kWaitTolerance = 1e-6;

}  // namespace

Engine::SequenceEntry* Engine::sequenceEntry(std::uint64_t id) const {
  const auto slot = static_cast<std::size_t>(id & kSlotMask);
  if (id == 0 || slot >= sequenceSlots_.size()) return nullptr;
  SequenceEntry* e = sequenceSlots_[slot].get();
  return e->id == id ? e : nullptr;
}

std::uint64_t Engine::startSequence(Component& owner, Sequence s, bool timer) {
  if (owner.destroyed() || !s.valid()) return 0;
  if (!timer && !owner.object_->activeInHierarchy()) {
    log::warning("A sequence of '" + owner.object_->name + "' was not started: the object is inactive.");
    return 0;
  }
  const std::uint32_t slot = takeSequenceSlot(owner, timer);
  SequenceEntry& e = *sequenceSlots_[slot];
  e.handle = s.release();
  const auto id = e.id;
  e.running = true;
  e.handle.resume();
  e.running = false;
  finishSequence(slot, e.handle.done());
  return id;
}

std::uint32_t Engine::takeSequenceSlot(Component& owner, bool timer) {
  std::uint32_t slot;
  if (!freeSequenceSlots_.empty()) {
    slot = freeSequenceSlots_.back();
    freeSequenceSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(sequenceSlots_.size());
    sequenceSlots_.push_back(std::make_unique<SequenceEntry>());
  }
  SequenceEntry& e = *sequenceSlots_[slot];
  // The upper half counts the slot's uses, so an old id never names a new sequence.
  const std::uint64_t use = (e.id >> 32) + 1;
  e.id = (use << 32) | slot;
  e.owner = &owner;
  e.order = nextSequenceOrder_++;
  e.timer = timer;
  e.dead = false;
  owner.sequences_.push_back(e.id);
  ++liveSequences_;
  return slot;
}

// A timed call that destroys its owner's object, kept as a plain entry in the
// time queue: it is numbered, queued, stopped and counted as the timed call
// it stands for, so it ends on the same frame and in the same turn among the
// sequences due with it, without a coroutine and a function to run.
void Engine::startDestroyTimer(Component& owner, float seconds) {
  if (owner.destroyed()) return;
  const std::uint32_t slot = takeSequenceSlot(owner, true);
  SequenceEntry& e = *sequenceSlots_[slot];
  e.destroyAt = clock_.timeExact() + static_cast<double>(seconds);
  e.destroySetFrame = clock_.frameCount();
  owner.timers_.push_back(e.id);
  schedule(slot);
}

// Whether a destroy timer's time has come, as a wait of seconds would judge
// it; destroys its owner's object if so.
bool Engine::destroyTimerDue(SequenceEntry& e, std::uint64_t frame, double now) {
  if (frame <= e.destroySetFrame || now + kWaitTolerance < e.destroyAt) return false;
  destroy(e.owner->gameObject());
  return true;
}

// After a sequence has run a step: gone if it was stopped or has ended,
// otherwise filed under what it waits for.
void Engine::finishSequence(std::uint32_t slot, bool finished) {
  SequenceEntry& e = *sequenceSlots_[slot];
  if (e.dead) {
    freeSequenceSlot(slot);
  } else if (finished) {
    stopSequence(*e.owner, e.id);
  } else {
    schedule(slot);
  }
}

void Engine::schedule(std::uint32_t slot) {
  SequenceEntry& e = *sequenceSlots_[slot];
  ++e.ticket;
  if (!e.handle) {
    timed_.push({e.destroyAt, e.order, slot, e.ticket});
    return;
  }
  const Sequence::promise_type* p = &e.handle.promise();
  while (p->wait == WaitKind::nested && p->nested) p = &p->nested.promise();
  if (p->wait == WaitKind::seconds) {
    timed_.push({p->resumeAt, e.order, slot, e.ticket});
  } else {
    everyFrame_.push_back({slot, e.ticket});
  }
}

void Engine::freeSequenceSlot(std::uint32_t slot) {
  SequenceEntry& e = *sequenceSlots_[slot];
  if (e.handle) {
    auto failure = e.handle.promise().failure;
    const std::string owner = e.owner && !e.owner->destroyed() ? e.owner->object_->name : std::string("a removed object");
    e.handle.destroy();
    e.handle = nullptr;
    if (failure) {
      try {
        std::rethrow_exception(failure);
      } catch (const std::exception& ex) {
        log::error("A sequence of '" + owner + "' failed: " + ex.what());
      } catch (...) {
        log::error("A sequence of '" + owner + "' failed.");
      }
    }
  }
  e.owner = nullptr;
  e.id &= ~kSlotMask;  // keeps the use count; no id names it now
  ++e.ticket;          // and no schedule entry either
  freeSequenceSlots_.push_back(slot);
}

void Engine::stopSequence(Component& owner, std::uint64_t id) {
  SequenceEntry* e = sequenceEntry(id);
  if (!e || e->owner != &owner || e->dead) return;
  e->dead = true;
  --liveSequences_;
  std::erase(owner.sequences_, id);
  // One that is running right now is let go when its step returns.
  if (!e->running) freeSequenceSlot(static_cast<std::uint32_t>(id & kSlotMask));
}

void Engine::stopAllSequences(Component& owner, bool timersToo) {
  // From the back: stopping one takes it out of the list, and nothing else moves.
  for (std::size_t i = owner.sequences_.size(); i-- > 0;) {
    if (i >= owner.sequences_.size()) continue;
    const auto id = owner.sequences_[i];
    if (auto* e = sequenceEntry(id); e && (timersToo || !e->timer)) stopSequence(owner, id);
  }
  if (timersToo) owner.timers_.clear();
}

void Engine::runSequences() {
  const std::uint64_t frameNo = clock_.frameCount();
  const double now = clock_.timeExact();
  // Only those that may be due are looked at: every one waiting on a frame or
  // a condition, and from the time queue those whose time has come. They
  // resume in the order they were started, as if every one were visited.
  dueNow_.clear();
  std::swap(everyFrame_, everyFrameSpare_);
  everyFrame_.clear();
  for (const Scheduled& s : everyFrameSpare_) {
    const SequenceEntry& e = *sequenceSlots_[s.slot];
    if (e.ticket == s.ticket && !e.dead) dueNow_.emplace_back(e.order, s.slot);
  }
  while (!timed_.empty() && timed_.front().at <= now + kWaitTolerance) {
    const Due d = timed_.front();
    timed_.popFront();
    const SequenceEntry& e = *sequenceSlots_[d.slot];
    if (e.ticket == d.ticket && !e.dead) dueNow_.emplace_back(e.order, d.slot);
  }
  std::sort(dueNow_.begin(), dueNow_.end());
  for (const auto& [order, slot] : dueNow_) {
    SequenceEntry& e = *sequenceSlots_[slot];
    if (e.dead || e.order != order) continue;  // stopped by one that resumed earlier this frame
    e.running = true;
    const bool finished = e.handle ? Sequence::tick(e.handle, frameNo, now) : destroyTimerDue(e, frameNo, now);
    e.running = false;
    finishSequence(slot, finished);
  }
}

std::size_t Engine::sequenceCount() const { return liveSequences_; }

std::size_t Engine::componentCount() const { return components_.size() - deadComponents_; }

// ---- components asleep until a frame ----------------------------------------

void Engine::sleepUntil(Component& c, std::uint64_t frame) {
  if (!c.sleeping_) {
    c.sleeping_ = true;
    sleepers_.push_back(&c);
  }
  c.wakeFrame_ = frame;
  if (sleepers_.size() == 1 || frame < soonestWake_) soonestWake_ = frame;
  c.updatesWanted_ = Component::updatesAsleep;
  refreshUpdating(c);
}

// Before the update pass: those whose frame has come want updates again, and
// all of them do on a frame whose step is not the one they slept at, since
// what they worked out at that step no longer holds. One that has said what
// it wants since it fell asleep only leaves the list.
void Engine::wakeSleepers() {
  const float step = clock_.deltaTime();
  const bool stepChanged = step != lastStep_;
  lastStep_ = step;
  const std::uint64_t now = clock_.frameCount();
  if (sleepers_.empty() || (!stepChanged && now < soonestWake_)) return;
  std::uint64_t soonest = static_cast<std::uint64_t>(-1);
  for (std::size_t i = 0; i < sleepers_.size();) {
    Component& c = *sleepers_[i];
    const bool asleep = c.updatesWanted_ == Component::updatesAsleep;
    if (asleep && !stepChanged && now < c.wakeFrame_) {
      soonest = std::min(soonest, c.wakeFrame_);
      ++i;
      continue;
    }
    sleepers_[i] = sleepers_.back();
    sleepers_.pop_back();
    c.sleeping_ = false;
    if (asleep) {
      c.updatesWanted_ = Component::updatesOn;
      refreshUpdating(c);
    }
  }
  soonestWake_ = soonest;
}

// ---- destroying -----------------------------------------------------------

void Engine::processDestroys() {
  while (!destroyQueue_.empty()) {
    // Swapped, not moved: both lists keep their room from frame to frame.
    std::swap(destroyQueue_, destroying_);
    for (auto& ref : destroying_)
      if (auto* o = ref.get()) {
        if (o->pooled_ && asBuilt(*o, *o->pooled_))
          retire(*o);
        else
          destroyNow(*o);
      }
    destroying_.clear();
  }
}

void Engine::teardownObject(GameObject& o) {
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.enabledDelivered_) {
      c.enabledDelivered_ = false;
      c.onDisabled();
    }
  }
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    stopAllSequences(c, true);
    if (c.created_) c.onDestroyed();
    if (c.sharing_) releaseShared(c);
    c.alive_->alive = false;
    unlistComponent(c);
  }
  for (std::size_t i = 0; i < o.children_.size(); ++i) teardownObject(*o.children_[i]);
  // An idle copy gone for good is no longer one to hand out.
  if (o.pooled_ && o.pooled_->idle) std::erase(o.pooled_->pool->idle, &o);
  o.alive_->alive = false;
  needsCompact_ = true;
}

void Engine::destroyNow(GameObject& object) {
  if (object.destroyed()) return;
  touchStructure();
  teardownObject(object);
  // The memory goes when the frame ends, so pointers held during it stay readable.
  if (auto owned = takeOutOfPlace(object)) graveyard_.push_back(std::move(owned));
}

// Squeezes the dead entries out of a list once they are half of it, so a
// frame with nothing destroyed pays nothing and one that destroys pays in
// proportion; each entry left is told where it now stands.
template <typename Entry, typename IsDead, typename Renumber>
void squeeze(std::vector<Entry>& list, std::size_t& dead, IsDead isDead, Renumber renumber) {
  if (dead == 0 || dead * 2 < list.size()) return;
  std::erase_if(list, isDead);
  for (std::size_t i = 0; i < list.size(); ++i) renumber(list[i], i);
  dead = 0;
}

void Engine::compact() {
  updaters_.squeezeIfHalfHoles([](Component& c, std::size_t place) { c.updateIndex_ = place; });
  squeeze(
      components_, deadComponents_, [](const Component* c) { return c == nullptr; },
      [](Component* c, std::size_t i) { c->componentIndex_ = i; });
  roots_.squeezeIfHalfHoles();
  kept_.squeezeIfHalfHoles();
  // The rest only after an object was destroyed for good: a pooled copy put
  // away has taken its components out of the waiting lists itself.
  if (!needsCompact_) return;
  needsCompact_ = false;
  std::erase_if(unwoken_, [](Component* c) { return !c || c->destroyed(); });
  std::erase_if(unstarted_, [](Component* c) { return c->destroyed(); });
  graveyard_.clear();
}

// ---- the frame ------------------------------------------------------------

void Engine::frame(double seconds) {
  inFrame_ = true;
  clock_.advance(seconds);
  dispatchPointer(*this);
  startPending();
  sceneStarted_ = true;
  wakeSleepers();
  // Components made during the pass wait for the next frame.
  passPlace_ = 0;
  updaters_.forEachCalled(updaters_.size(), [this](Component& c) {
    if (!c.started_) return;
    passPlace_ = c.updateIndex_;
    c.onUpdate();
    // Its update is the engine's own do-nothing one: it is never visited again.
    if (c.skipUpdates_) dropUpdates(c);
  });
  passPlace_ = static_cast<std::size_t>(-1);
  runSequences();
  processDestroys();
  if (pendingScene_) {
    auto name = std::move(*pendingScene_);
    pendingScene_.reset();
    runSceneLoad(name);
    processDestroys();
  }
  compact();
  inFrame_ = false;
}

// ---- application notifications ---------------------------------------------

void Engine::setPaused(bool p) {
  paused_ = p;
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (Component* c = components_[i]; c && c->created_ && !c->destroyed() && c->object_->activeInHierarchy()) c->onPauseChanged(p);
}

void Engine::setFocused(bool f) {
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (Component* c = components_[i]; c && c->created_ && !c->destroyed() && c->object_->activeInHierarchy()) c->onFocusChanged(f);
}

void Engine::quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (Component* c = components_[i]; c && c->created_ && !c->destroyed() && c->object_->activeInHierarchy()) c->onQuitting();
}

}  // namespace tw
