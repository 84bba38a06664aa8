#pragma once
// A list of handlers that can be added, removed by id, or cleared; what a
// button's click and a bar's value change keep.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace tw {

template <typename... Args>
class HandlerList {
 public:
  using Handler = std::function<void(Args...)>;
  std::uint64_t add(Handler h) {
    handlers_.emplace_back(next_, std::move(h));
    return next_++;
  }
  void remove(std::uint64_t id) { std::erase_if(handlers_, [id](auto& p) { return p.first == id; }); }
  void clear() { handlers_.clear(); }
  std::size_t size() const { return handlers_.size(); }
  bool empty() const { return handlers_.empty(); }
  // Calls a copy of the list, so handlers may change it.
  void invoke(Args... args) const {
    auto copy = handlers_;
    for (auto& [id, h] : copy) h(args...);
  }

 private:
  std::vector<std::pair<std::uint64_t, Handler>> handlers_;
  std::uint64_t next_ = 1;
};

}  // namespace tw
