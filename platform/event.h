#pragma once
// Static multicast events. Each event names its own delegate type
// (`Event<PlayerHealth>` with `using PlayerHealth = void(int, int, bool)`).
// A subscription is an RAII handle: dropping it unsubscribes, so a component
// that subscribes on enable and resets the handle on disable cannot forget.
//
// A handler may subscribe, unsubscribe or destroy objects while the event is
// being raised: a raise calls the handlers that were subscribed when it began
// and are still subscribed when their turn comes. A raise allocates nothing
// and copies nothing: it walks one array of slots in place, and a handler
// that unsubscribes during a raise leaves its slot until the outermost raise
// is over.
#include <cstddef>
#include <cstdint>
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
    auto owned = std::make_unique<Handler>(std::move(handler));
    void* const object = owned.get();
    return attach([](void* h, Args... args) { (*static_cast<Handler*>(h))(args...); }, object, std::move(owned));
  }
  // A member function of `object`, called straight from the raise: a handler
  // many objects share (every cell of a board) costs no std::function each.
  template <auto Method, typename C>
  [[nodiscard]] Subscription subscribe(C& object) {
    return attach([](void* o, Args... args) { (static_cast<C*>(o)->*Method)(args...); }, &object, nullptr);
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
      // Read before the call: a handler that subscribes may move the list.
      const Slot& s = st.slots[i];
      if (s.call) s.call(s.object, args...);
    }
    return true;
  }

  // Drops every subscriber (tests use it between cases).
  void clear() {
    for (auto& s : state_->slots)
      if (s.call) state_->kill(s);
    state_->sweep();
  }

 private:
  // Each handler is called as `call(object, args...)`: a member function on
  // its object, or a std::function (then `object` is the one in `owned`,
  // which stays where it is however the list moves). An unsubscribed slot has
  // no `call` and stays in the list, its std::function with it, until no
  // raise walks the list: the handler may be the one running.
  struct Slot {
    void (*call)(void*, Args...) = nullptr;
    void* object = nullptr;
    std::uint64_t id = 0;
    std::unique_ptr<Handler> owned;
  };
  Subscription attach(void (*call)(void*, Args...), void* object, std::unique_ptr<Handler> owned) {
    State& st = *state_;
    const std::uint64_t id = ++st.lastId;
    st.slots.push_back({call, object, id, std::move(owned)});
    ++st.live;
    // The event may go first (a subscription kept past a test's event): the
    // handle then finds nothing to take away.
    std::weak_ptr<State> weakState = state_;
    return Subscription([weakState, id] {
      if (auto held = weakState.lock()) held->remove(id);
    });
  }
  // The slots lie side by side, so a raise walks one array.
  struct State {
    std::vector<Slot> slots;
    std::size_t live = 0;
    std::size_t dead = 0;  // slots left in the list until no raise walks it
    std::uint64_t lastId = 0;
    int raising = 0;
    std::shared_ptr<State> keptByRaise;  // the event's own hold, once the event is gone mid-raise

    void kill(Slot& s) {
      s.call = nullptr;
      --live;
      ++dead;
    }
    void remove(std::uint64_t id) {
      for (auto& s : slots)
        if (s.id == id) {
          if (s.call) kill(s);
          break;
        }
      sweep();
    }
    // Takes the unsubscribed slots out once no raise is walking the list.
    void sweep() {
      if (raising > 0 || dead == 0) return;
      std::erase_if(slots, [](const Slot& s) { return !s.call; });
      dead = 0;
    }
  };
  // Keeps the slots in place while a raise walks them, even one a handler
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
