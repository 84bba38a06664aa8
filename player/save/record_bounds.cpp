/*
 * Walks a record member by member and pulls numbers that are out of range back into it. The public
 * overloads pass a record, or each entry of a list, to BoundsKeeper::keep; its call to describe
 * feeds the members to field, which chooses a treatment by type and returns to keep for a record
 * inside a record. Ranges come from kBounds or, failing a match there, from the wide default. A
 * null notes pointer only silences the notes; values are changed all the same.
 */
#include "player/save/record_bounds.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <type_traits>

#include "player/save/enum_names.h"

namespace tk::save {
namespace {

constexpr std::int32_t kLargestTile = 131072;  // 2^17: the most sixteen cells can add up to

// Both ends are inclusive. An entry applies only if record and member both match exactly,
// including case; a misspelt one would quietly leave the member with the default range.
constexpr std::array<MemberBound, 10> kBounds{{
    {"Player", "currentHP", 0, kQuantityBound},  // never below 0
    {"Player", "currentMana", 0, kQuantityBound},
    {"Player", "expLevel", 1, 998},  // the experience table's levels
    {"Player", "highestTile", 0, kLargestTile},
    {"enemy", "numberOfShields", 0, 5},  // one per entry of shieldValues
    {"enemy", "StatusEffectTurnsLeft", 0, 10},  // the longest status lasts 10 hits
    // The next adventurer's health is rolled from the level; beyond this its
    // formula leaves 32 bits.
    {"enemy", "level", 0, 10'000'000},
    {"SavedGameState", "tileValues", -2, kLargestTile},  // -1 and -2 are the blockers
    {"DungeonUpgrade", "triggerID", -1, 29},  // -1: none; else an entry of Player.triggers
    {"Minion", "level", 0, 5},  // 0 never summoned, 5 the highest; restoring repeats once per level
}};

// Holds the state for one record: its class name for finding bounds, the path that leads to it for
// notes, and the caller's notes, which may be null.
class BoundsKeeper {
 public:
  BoundsKeeper(std::string_view record, std::string path, LoadNotes* notes)
      : record_(record), path_(std::move(path)), notes_(notes) {}

  template <SavedRecord R>
  static void keep(R& r, const std::string& path, LoadNotes* notes) {
    // The dot is added only below a parent, so a member of a top-level record is noted under its
    // bare name.
    BoundsKeeper k(recordClassName(r), path.empty() ? path : path + ".", notes);
    describe(k, r);
  }

  // Paths are only spelled out for a note: a load that changes nothing
  // (every load the game makes of its own files) builds no text at all.
  template <class T>
  void field(std::string_view name, T& v) {
    // The type decides at compile time. Types that match no branch pass through unchanged, as do
    // arrays whose entries are not 32-bit integers. An index of -1 means the member is not an
    // array entry.
    if constexpr (std::is_same_v<T, std::int32_t>) {
      clamp(name, -1, boundOf(name), v);
    } else if constexpr (std::is_same_v<T, float>) {
      keepFinite(name, v);
    } else if constexpr (SavedEnum<T>) {
      if (notes_ && !memberName(v))
        notes_->unnamed.push_back(path(name, -1) + " holds " + std::to_string(static_cast<std::int32_t>(v)) +
                                  ", which no " + std::string(enumTypeName(v)) + " member has");
    } else if constexpr (IsStdArray<T>::value) {
      if constexpr (std::is_same_v<typename T::value_type, std::int32_t>) {
        const MemberBound b = boundOf(name);
        for (std::size_t i = 0; i < v.size(); ++i) clamp(name, static_cast<int>(i), b, v[i]);
      }
    } else if constexpr (SavedRecord<T>) {
      keep(v, path(name, -1), notes_);
    }
  }

 private:
  std::string path(std::string_view name, int index) const {
    std::string p = path_;
    p += name;
    if (index >= 0) p += indexPath(static_cast<std::size_t>(index));
    return p;
  }

  // The fallback of a thousand million either way leaves room for one addition: two such values
  // make 2,000,000,000, below the 32-bit limit of 2,147,483,647.
  MemberBound boundOf(std::string_view member) const {
    for (const MemberBound& b : kBounds)
      if (b.member == member && b.record == record_) return b;
    return {record_, member, -kQuantityBound, kQuantityBound};
  }

  // With bounds 0 to 5, a stored 2,000,000,000 becomes 5 and -3 becomes 0. The old value is copied
  // first because the note needs it after v is overwritten.
  void clamp(std::string_view name, int index, const MemberBound& b, std::int32_t& v) const {
    if (v >= b.least && v <= b.most) return;
    const std::int32_t was = v;
    v = v < b.least ? b.least : b.most;
    note(path(name, index), std::to_string(was), std::to_string(b.least), std::to_string(b.most), std::to_string(v));
  }

  // The files' one real number is an upgrade's construction time.
  void keepFinite(std::string_view name, float& v) const {
    // Written as "inside the range" so that NaN, which fails both comparisons, falls through to
    // the repair below.
    if (v >= 0.0f && v <= kLongestConstructionMinutes) return;
    const float was = v;
    // NaN needs its own test: NaN < 0 is false, so without it NaN would become the longest time
    // instead of 0. Negative infinity also gives 0, positive infinity the upper bound.
    v = std::isnan(v) || v < 0.0f ? 0.0f : kLongestConstructionMinutes;
    const auto text = [](float f) {
      if (std::isnan(f)) return std::string("NaN");
      if (std::isinf(f)) return std::string(f < 0 ? "-Infinity" : "Infinity");
      char s[32];
      // Nine significant digits are enough to tell any two floats apart.
      std::snprintf(s, sizeof s, "%.9g", static_cast<double>(f));
      return std::string(s);
    };
    note(path(name, -1), text(was), "0", text(kLongestConstructionMinutes), text(v));
  }

  void note(const std::string& path, const std::string& was, const std::string& least, const std::string& most,
            const std::string& now) const {
    if (notes_)
      notes_->changed.push_back(path + " held " + was + "; the game holds " + least + " to " + most + " and takes it as " + now);
  }

  std::string_view record_;
  std::string path_;
  LoadNotes* notes_;
};

template <class R>
void keepListInBounds(std::vector<R>& list, LoadNotes* notes) {
  for (std::size_t i = 0; i < list.size(); ++i) BoundsKeeper::keep(list[i], indexPath(i), notes);
}

// Chosen over the template above for optional entries because it is the more specialised. Gaps are
// skipped but still counted, so an index in a note is the entry's position in the list with its
// gaps.
template <class R>
void keepListInBounds(std::vector<std::optional<R>>& list, LoadNotes* notes) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i]) BoundsKeeper::keep(*list[i], indexPath(i), notes);
}

}  // namespace

// The span views a constant table with static lifetime, so callers may keep it.
std::span<const MemberBound> memberBounds() { return kBounds; }

void keepInBounds(Player& record, LoadNotes* notes) { BoundsKeeper::keep(record, "", notes); }
void keepInBounds(SavedGameState& record, LoadNotes* notes) { BoundsKeeper::keep(record, "", notes); }
void keepInBounds(std::vector<Achievement>& list, LoadNotes* notes) { keepListInBounds(list, notes); }
void keepInBounds(std::vector<DungeonUpgrade>& list, LoadNotes* notes) { keepListInBounds(list, notes); }
void keepInBounds(std::vector<Minion>& list, LoadNotes* notes) { keepListInBounds(list, notes); }
void keepInBounds(std::vector<Spell>& list, LoadNotes* notes) { keepListInBounds(list, notes); }
void keepInBounds(std::vector<std::optional<Achievement>>& list, LoadNotes* notes) { keepListInBounds(list, notes); }
void keepInBounds(std::vector<std::optional<DungeonUpgrade>>& list, LoadNotes* notes) { keepListInBounds(list, notes); }
void keepInBounds(std::vector<std::optional<Minion>>& list, LoadNotes* notes) { keepListInBounds(list, notes); }
void keepInBounds(std::vector<std::optional<Spell>>& list, LoadNotes* notes) { keepListInBounds(list, notes); }

}  // namespace tk::save
