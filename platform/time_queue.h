#pragma once
// The sequences waiting for a time, kept sorted by that time, soonest first.
//
// Nearly every wait is put in after every wait already there (an effect's
// timer set now ends after the ones set before it), so a new entry is first
// compared with the last one, and one that goes before it is placed by
// halving the queue. The due ones are taken from the front one by one, with
// no reordering of the rest. The entries taken leave room at the front,
// which is given back once it is half of the queue.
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
    if (empty() || !Before{}(e, entries_.back())) {
      entries_.push_back(e);
      return;
    }
    // A short wait put in while long ones wait goes in among them: its place
    // is halved for, not walked to.
    entries_.insert(std::upper_bound(entries_.begin() + static_cast<std::ptrdiff_t>(head_), entries_.end(), e, Before{}), e);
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
