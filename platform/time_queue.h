#pragma once
// The sequences waiting for a time, kept sorted by that time, soonest first.
//
// Nearly every wait is put in after every wait already there (an effect's
// timer set now ends after the ones set before it), so a new entry is placed
// by looking from the back, where it nearly always stops at once, and the
// due ones are taken from the front one by one, with no reordering of the
// rest: a frame touches only the queue's two ends. The entries taken leave
// room at the front, which is given back once it is half of the queue.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace tw {

template <typename Entry, typename Before>
class TimeQueue {
 public:
  bool empty() const { return head_ == entries_.size(); }
  std::size_t size() const { return entries_.size() - head_; }
  const Entry& front() const { return entries_[head_]; }

  // After every entry that is not later than it: one put in with the same
  // key as another comes after it.
  void push(const Entry& e) {
    std::size_t place = entries_.size();
    while (place > head_ && Before{}(e, entries_[place - 1])) --place;
    if (place == entries_.size())
      entries_.push_back(e);
    else
      entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(place), e);
  }

  void popFront() {
    if (++head_ < entries_.size()) {
      if (head_ * 2 >= entries_.size() && head_ >= minimumGiveBack) {
        entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
      }
      return;
    }
    entries_.clear();  // keeps its room
    head_ = 0;
  }

 private:
  // Room at the front is given back only when there is this much of it, so a
  // short queue does not move its entries on every other pop.
  static constexpr std::size_t minimumGiveBack = 16;
  std::vector<Entry> entries_;
  std::size_t head_ = 0;
};

}  // namespace tw
