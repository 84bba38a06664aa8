#pragma once
// Static multicast events. Each event names its own delegate type
// (`Event<PlayerHealth>` with `using PlayerHealth = void(int, int, bool)`).
// A subscription is an RAII handle: dropping it unsubscribes, so a component
// that subscribes on enable and resets the handle on disable cannot forget.
// Raising works on a copy of the subscriber list: a handler may subscribe,
// unsubscribe or destroy objects while the event is being raised; handlers
// removed during a raise are not called afterwards.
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

  [[nodiscard]] Subscription subscribe(Handler handler) {
    auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
    state_->slots.push_back(slot);
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<Slot> weakSlot = slot;
    return Subscription([weakState, weakSlot] {
      auto s = weakSlot.lock();
      if (!s) return;
      s->alive = false;
      if (auto st = weakState.lock()) std::erase(st->slots, s);
    });
  }

  bool hasSubscribers() const { return !state_->slots.empty(); }
  std::size_t subscriberCount() const { return state_->slots.size(); }

  // Raised only when someone listens; returns whether it was raised.
  bool raise(Args... args) const {
    if (state_->slots.empty()) return false;
    auto slots = state_->slots;
    for (auto& slot : slots)
      if (slot->alive) slot->handler(args...);
    return true;
  }

  // Drops every subscriber (tests use it between cases).
  void clear() {
    for (auto& s : state_->slots) s->alive = false;
    state_->slots.clear();
  }

 private:
  struct Slot {
    Handler handler;
    bool alive;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace tw
