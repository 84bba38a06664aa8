#pragma once
// Static multicast events. Each event names its own delegate type
// (`Event<PlayerHealth>` with `using PlayerHealth = void(int, int, bool)`).
// A subscription is an RAII handle: dropping it unsubscribes, so a component
// that subscribes on enable and resets the handle on disable cannot forget.
//
// A handler may subscribe, unsubscribe or destroy objects while the event is
// being raised: a raise calls the handlers that were subscribed when it began
// and are still subscribed when their turn comes. A raise allocates nothing
// and copies nothing: it walks the list in place, each handler sits in a node
// of its own that stays where it is, and one that unsubscribes during a raise
// leaves its node until the outermost raise is over.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tw {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      reset();
      cancel_ = std::exchange(o.cancel_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }

  void reset() {
    if (cancel_) std::exchange(cancel_, nullptr)();
  }
  bool active() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

template <typename Signature>
class Event;

template <typename... Args>
class Event<void(Args...)> {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  // Gone while one of its own handlers runs (the handler destroyed what held
  // the event): the raise under way still walks the list, which stays until
  // the outermost raise is over.
  ~Event() {
    if (state_->raising > 0) state_->keptByRaise = std::move(state_);
  }

  [[nodiscard]] Subscription subscribe(Handler handler) {
    auto slot = std::make_unique<Slot>();
    slot->handler = std::move(handler);
    slot->object = &slot->handler;
    slot->call = [](void* h, Args... args) { (*static_cast<Handler*>(h))(args...); };
    return attach(std::move(slot));
  }
  // A member function of `object`, called straight from the raise: a handler
  // many objects share (every cell of a board) costs no std::function each.
  template <auto Method, typename C>
  [[nodiscard]] Subscription subscribe(C& object) {
    auto slot = std::make_unique<Slot>();
    slot->object = &object;
    slot->call = [](void* o, Args... args) { (static_cast<C*>(o)->*Method)(args...); };
    return attach(std::move(slot));
  }

  bool hasSubscribers() const { return state_->live > 0; }
  std::size_t subscriberCount() const { return state_->live; }

  // Raised only when someone listens; returns whether it was raised.
  bool raise(Args... args) const {
    State& st = *state_;
    if (st.live == 0) return false;
    // Those subscribed during the raise sit past `count` and wait for the next one.
    const RaiseScope walking(st);
    const std::size_t count = st.slots.size();
    for (std::size_t i = 0; i < count; ++i) {
      Slot* s = st.slots[i].get();
      if (s->alive) s->call(s->object, args...);
    }
    return true;
  }

  // Drops every subscriber (tests use it between cases).
  void clear() {
    for (auto& s : state_->slots)
      if (s->alive) state_->kill(*s);
    state_->sweep();
  }

 private:
  // Each handler is called as `call(object, args...)`: a member function on
  // its object, or a std::function (then `object` is the slot's own `handler`).
  struct Slot {
    void (*call)(void*, Args...) = nullptr;
    void* object = nullptr;
    bool alive = true;
    Handler handler;
  };
  Subscription attach(std::unique_ptr<Slot> slot) {
    Slot* const node = slot.get();
    state_->slots.push_back(std::move(slot));
    ++state_->live;
    // The event may go first (a subscription kept past a test's event): the
    // handle then finds nothing to take away.
    std::weak_ptr<State> weakState = state_;
    return Subscription([weakState, node] {
      if (auto st = weakState.lock()) st->remove(node);
    });
  }
  struct State {
    std::vector<std::unique_ptr<Slot>> slots;
    std::size_t live = 0;
    std::size_t dead = 0;  // nodes left in the list until no raise walks it
    int raising = 0;
    std::shared_ptr<State> keptByRaise;  // the event's own hold, once the event is gone mid-raise

    void kill(Slot& s) {
      s.alive = false;
      --live;
      ++dead;
    }
    void remove(Slot* node) {
      for (auto& s : slots)
        if (s.get() == node) {
          if (s->alive) kill(*s);
          break;
        }
      sweep();
    }
    // Takes the unsubscribed nodes out once no raise is walking the list.
    void sweep() {
      if (raising > 0 || dead == 0) return;
      std::erase_if(slots, [](const std::unique_ptr<Slot>& s) { return !s->alive; });
      dead = 0;
    }
  };
  // Keeps the nodes in place while a raise walks them, even one a handler
  // leaves by throwing.
  struct RaiseScope {
    explicit RaiseScope(State& s) : st(s) { ++st.raising; }
    ~RaiseScope() {
      --st.raising;
      st.sweep();
      if (st.raising == 0 && st.keptByRaise) {
        const std::shared_ptr<State> last = std::move(st.keptByRaise);
      }  // the list goes here, and nothing reads it after
    }
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;
    State& st;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace tw
