#pragma once
// The components whose update may do work, in creation order, each with a
// mark saying whether it is called now.
//
// A frame in play calls only a few of the listed components (most wait on an
// inactive object, a held animator, an emitter with nothing to play), so
// each mark is kept twice: beside its component, where a pass over entries
// that are nearly all marked reads it as cheaply as it reads the component,
// and as a bit among the marks side by side, where a pass that meets a clear
// one jumps to the next set bit in one step. A component that leaves the
// list leaves a hole; the holes are squeezed out, keeping the order and the
// marks, once they are half of it.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw {

class Component;

class UpdateList {
 public:
  std::size_t size() const { return entries_.size(); }
  Component* at(std::size_t place) const { return entries_[place].component; }

  // Files `c` last, not called until marked; gives its place.
  std::size_t add(Component* c) {
    const std::size_t place = entries_.size();
    entries_.push_back({c, false});
    if (marks_.size() * wordBits < entries_.size()) marks_.push_back(0);
    return place;
  }

  void mark(std::size_t place, bool called) {
    const std::uint64_t bit = std::uint64_t{1} << (place % wordBits);
    std::uint64_t& word = marks_[place / wordBits];
    word = called ? word | bit : word & ~bit;
    entries_[place].called = called;
  }
  bool marked(std::size_t place) const { return entries_[place].called; }

  void drop(std::size_t place) {
    mark(place, false);
    entries_[place].component = nullptr;
    ++holes_;
  }

  // Calls `visit` with each marked component before `end`, in order. The
  // marks are read as they are now, so a component marked or cleared by an
  // earlier visit of the same pass is seen as such.
  template <typename Visit>
  void forEachCalled(std::size_t end, Visit visit) {
    for (std::size_t place = 0; place < end;) {
      if (entries_[place].called) [[likely]] {
        visit(*entries_[place].component);
        ++place;
        continue;
      }
      // The marks after this one in its word: to the next set one, or past the word.
      const std::uint64_t after = marks_[place / wordBits] >> (place % wordBits) >> 1;
      place = after == 0 ? (place | (wordBits - 1)) + 1 : place + 1 + static_cast<std::size_t>(std::countr_zero(after));
    }
  }

  // Squeezes the holes out once they are half the list; `renumber(c, place)`
  // tells each component left where it now stands.
  template <typename Renumber>
  void squeezeIfHalfHoles(Renumber renumber) {
    if (holes_ == 0 || holes_ * 2 < entries_.size()) return;
    std::size_t kept = 0;
    for (std::size_t place = 0; place < entries_.size(); ++place) {
      Component* c = entries_[place].component;
      if (!c) continue;
      // `kept` is never past `place`, so its mark has already been read.
      const bool called = marked(place);
      entries_[kept].component = c;
      mark(kept, called);
      renumber(*c, kept++);
    }
    entries_.resize(kept);
    marks_.resize((kept + wordBits - 1) / wordBits);
    if (kept % wordBits != 0) marks_.back() &= (std::uint64_t{1} << (kept % wordBits)) - 1;
    holes_ = 0;
  }

 private:
  static constexpr std::size_t wordBits = 64;
  struct Entry {
    Component* component;
    bool called;
  };
  std::vector<Entry> entries_;
  std::vector<std::uint64_t> marks_;
  std::size_t holes_ = 0;
};

}  // namespace tw
