#pragma once
// The components whose update may do work, in creation order, each with a
// mark saying whether it is called now.
//
// A frame in play calls only a few of the listed components (most wait on an
// inactive object, a held animator, an emitter with nothing to play), so the
// marks are bits side by side, and a pass goes from one set bit to the next
// in one step, over a whole word of clear ones at a time. A component that
// leaves the list leaves a hole; the holes are squeezed out, keeping the
// order and the marks, once they are half of it.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw {

class Component;

class UpdateList {
 public:
  std::size_t size() const { return entries_.size(); }
  Component* at(std::size_t place) const { return entries_[place]; }

  // Files `c` last, not called until marked; gives its place.
  std::size_t add(Component* c) {
    const std::size_t place = entries_.size();
    entries_.push_back(c);
    if (marks_.size() * wordBits < entries_.size()) marks_.push_back(0);
    return place;
  }

  void mark(std::size_t place, bool called) {
    const std::uint64_t bit = std::uint64_t{1} << (place % wordBits);
    std::uint64_t& word = marks_[place / wordBits];
    word = called ? word | bit : word & ~bit;
  }
  bool marked(std::size_t place) const { return (marks_[place / wordBits] >> (place % wordBits) & 1) != 0; }

  void drop(std::size_t place) {
    mark(place, false);
    entries_[place] = nullptr;
    ++holes_;
  }

  // Calls `visit` with each marked component before `end`, in order. The
  // marks are read as they are now, so a component marked or cleared by an
  // earlier visit of the same pass is seen as such.
  template <typename Visit>
  void forEachCalled(std::size_t end, Visit visit) {
    for (std::size_t place = 0; place < end;) {
      // The marks from this place on in its word.
      const std::uint64_t ahead = marks_[place / wordBits] >> (place % wordBits);
      // A marked one steps on by one, so the next place never waits on the
      // marks' load: a pass over a run of marked ones goes as fast as a plain
      // loop. A clear one jumps to the next set mark, which is visited at
      // once, or past the word.
      if (ahead & 1) [[likely]] {
        visit(*entries_[place]);
        ++place;
      } else if (ahead == 0) {
        place = (place | (wordBits - 1)) + 1;
      } else {
        place += static_cast<std::size_t>(std::countr_zero(ahead));
        if (place >= end) return;
        visit(*entries_[place]);
        ++place;
      }
    }
  }

  // Squeezes the holes out once they are half the list; `renumber(c, place)`
  // tells each component left where it now stands.
  template <typename Renumber>
  void squeezeIfHalfHoles(Renumber renumber) {
    if (holes_ == 0 || holes_ * 2 < entries_.size()) return;
    std::size_t kept = 0;
    for (std::size_t place = 0; place < entries_.size(); ++place) {
      Component* c = entries_[place];
      if (!c) continue;
      // `kept` is never past `place`, so its mark has already been read.
      const bool called = marked(place);
      entries_[kept] = c;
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
  std::vector<Component*> entries_;
  std::vector<std::uint64_t> marks_;
  std::size_t holes_ = 0;
};

}  // namespace tw
