/*
 * Puts one value out of range into a sample record, encodes it, decodes it again and checks both
 * the value that arrives and the note left in LoadNotes. Each table row carries two type-erased
 * functions, one making the bytes and one reading a number back, so rows over different record
 * types share one test body. The last test skips the bytes and hands ordinary records straight to
 * keepInBounds, which must find nothing to change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "player/save/record_bounds.h"
#include "player/save/record_mapping.h"
#include "tests/player/save/record_samples.h"

namespace tk::save {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// One value written to a file and read back as the game reads it.
struct Clamp {
  // Also becomes the suffix of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  // Called inside the test body, so encoding runs there; only the sample record is made along with
  // the table.
  std::function<std::vector<std::uint8_t>()> file;
  // Widened to 64 bits so that one signature serves Int32 members, list sizes and the float
  // timeToComplete, whose fraction the cast drops.
  std::function<std::int64_t(const std::vector<std::uint8_t>&, LoadNotes&)> load;
  std::int64_t expected;
  const char* note;
};

void PrintTo(const Clamp& c, std::ostream* os) { *os << c.name; }

// The sample is captured by value, and the lambda is mutable because edit changes that captured
// copy. A second call edits the same copy again, which gives the same bytes as long as edits set
// fixed values, as those below do.
template <class T, class Edit>
std::function<std::vector<std::uint8_t>()> fileOf(T record, Edit edit) {
  return [record, edit]() mutable {
    edit(record);
    return encodeRecord(record);
  };
}

template <class T, class Read>
std::function<std::int64_t(const std::vector<std::uint8_t>&, LoadNotes&)> loadAs(Read read) {
  return [read](const std::vector<std::uint8_t>& bytes, LoadNotes& notes) {
    return static_cast<std::int64_t>(read(decodeRecord<T>(bytes, &notes)));
  };
}

class RecordBounds : public testing::TestWithParam<Clamp> {};

TEST_P(RecordBounds, ClampAValueToWhatTheGameHoldsAndNameIt) {
  LoadNotes notes;
  EXPECT_EQ(GetParam().load(GetParam().file(), notes), GetParam().expected);
  // Exactly one note: the other members of the sample must pass unremarked. ASSERT stops here on
  // an empty list, before changed[0] is read.
  ASSERT_EQ(notes.changed.size(), 1u);
  EXPECT_EQ(notes.changed[0], GetParam().note);
  EXPECT_TRUE(notes.lossy());
}

// Notes spell a member as the file does, not as the struct does: currentAdventurer.numberOfShields
// is reported as currentEnemy.numberOfShields. A list has no name of its own, so its paths start
// with the index, as in [1].triggerID. NaN compares false with both bounds, so a plain clamp would
// let it through; it must land on the lower bound, 0, while infinity goes to the upper one,
// 525600. An overlong list loses its tail: 1000 + 3 records come back as 1000, still with a single
// note.
INSTANTIATE_TEST_SUITE_P(
    Members, RecordBounds,
    testing::Values(
        Clamp{"shields", fileOf(test::filledBoard(), [](SavedGameState& s) { s.currentAdventurer.numberOfShields = kMax; }),
              loadAs<SavedGameState>([](const SavedGameState& s) { return s.currentAdventurer.numberOfShields; }), 5,
              "currentEnemy.numberOfShields held 2147483647; the game holds 0 to 5 and takes it as 5"},
        Clamp{"negative_shields", fileOf(test::filledBoard(), [](SavedGameState& s) { s.currentAdventurer.numberOfShields = -3; }),
              loadAs<SavedGameState>([](const SavedGameState& s) { return s.currentAdventurer.numberOfShields; }), 0,
              "currentEnemy.numberOfShields held -3; the game holds 0 to 5 and takes it as 0"},
        Clamp{"tile", fileOf(test::filledBoard(), [](SavedGameState& s) { s.tileValues[9] = 1 << 30; }),
              loadAs<SavedGameState>([](const SavedGameState& s) { return s.tileValues[9]; }), 131072,
              "tileValues[9] held 1073741824; the game holds -2 to 131072 and takes it as 131072"},
        Clamp{"blocker", fileOf(test::filledBoard(), [](SavedGameState& s) { s.tileValues[0] = kMin; }),
              loadAs<SavedGameState>([](const SavedGameState& s) { return s.tileValues[0]; }), -2,
              "tileValues[0] held -2147483648; the game holds -2 to 131072 and takes it as -2"},
        Clamp{"level_past_the_table", fileOf(test::filledPlayer(), [](Player& p) { p.expLevel = 5000; }),
              loadAs<Player>([](const Player& p) { return p.expLevel; }), 998,
              "expLevel held 5000; the game holds 1 to 998 and takes it as 998"},
        Clamp{"level_zero", fileOf(test::filledPlayer(), [](Player& p) { p.expLevel = 0; }),
              loadAs<Player>([](const Player& p) { return p.expLevel; }), 1,
              "expLevel held 0; the game holds 1 to 998 and takes it as 1"},
        Clamp{"health_below_zero", fileOf(test::filledPlayer(), [](Player& p) { p.currentHP = -40; }),
              loadAs<Player>([](const Player& p) { return p.currentHP; }), 0,
              "currentHP held -40; the game holds 0 to 1000000000 and takes it as 0"},
        Clamp{"gold_near_overflow", fileOf(test::filledPlayer(), [](Player& p) { p.gold = kMax; }),
              loadAs<Player>([](const Player& p) { return p.gold; }), kQuantityBound,
              "gold held 2147483647; the game holds -1000000000 to 1000000000 and takes it as 1000000000"},
        Clamp{"adventurer_level", fileOf(test::filledBoard(), [](SavedGameState& s) { s.currentAdventurer.level = kMax; }),
              loadAs<SavedGameState>([](const SavedGameState& s) { return s.currentAdventurer.level; }), 10'000'000,
              "currentEnemy.level held 2147483647; the game holds 0 to 10000000 and takes it as 10000000"},
        Clamp{"status_turns", fileOf(test::filledBoard(), [](SavedGameState& s) { s.currentAdventurer.statusEffectTurnsLeft = kMin; }),
              loadAs<SavedGameState>([](const SavedGameState& s) { return s.currentAdventurer.statusEffectTurnsLeft; }), 0,
              "currentEnemy.StatusEffectTurnsLeft held -2147483648; the game holds 0 to 10 and takes it as 0"},
        Clamp{"trigger", fileOf(test::filledUpgrades(), [](std::vector<DungeonUpgrade>& u) { u[1].triggerID = 30; }),
              loadAs<std::vector<DungeonUpgrade>>([](const std::vector<DungeonUpgrade>& u) { return u[1].triggerID; }), 29,
              "[1].triggerID held 30; the game holds -1 to 29 and takes it as 29"},
        Clamp{"minion_level", fileOf(test::filledMinions(), [](std::vector<Minion>& m) { m[2].level = kMax; }),
              loadAs<std::vector<Minion>>([](const std::vector<Minion>& m) { return m[2].level; }), 5,
              "[2].level held 2147483647; the game holds 0 to 5 and takes it as 5"},
        Clamp{"construction_nan",
              fileOf(test::filledUpgrades(), [](std::vector<DungeonUpgrade>& u) { u[0].timeToComplete = std::nanf(""); }),
              loadAs<std::vector<DungeonUpgrade>>([](const std::vector<DungeonUpgrade>& u) { return u[0].timeToComplete; }), 0,
              "[0].timeToComplete held NaN; the game holds 0 to 525600 and takes it as 0"},
        Clamp{"construction_infinite",
              fileOf(test::filledUpgrades(),
                     [](std::vector<DungeonUpgrade>& u) { u[0].timeToComplete = std::numeric_limits<float>::infinity(); }),
              loadAs<std::vector<DungeonUpgrade>>([](const std::vector<DungeonUpgrade>& u) { return u[0].timeToComplete; }),
              525600, "[0].timeToComplete held Infinity; the game holds 0 to 525600 and takes it as 525600"},
        Clamp{"list_length", fileOf(test::filledSpells(), [](std::vector<Spell>& s) { s.resize(kMostRecordsInAList + 3); }),
              loadAs<std::vector<Spell>>([](const std::vector<Spell>& s) { return s.size(); }), 1000,
              "the list held 1003 records; the game keeps the first 1000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordBoundsTable, HoldsEveryInitialValueAndEverySampleRecord) {
  // The records the game makes itself must never look out of bounds.
  const auto clean = [](auto record) {
    LoadNotes notes;
    // keepInBounds changes its argument in place, hence the by-value parameter, which gives it a
    // copy of its own to work on.
    keepInBounds(record, &notes);
    return notes.changed;
  };
  EXPECT_TRUE(clean(Player{}).empty());
  EXPECT_TRUE(clean(SavedGameState{}).empty());
  // One default element, since an empty list would leave the bounds of an upgrade's members
  // unchecked.
  EXPECT_TRUE(clean(std::vector<DungeonUpgrade>(1)).empty());
  EXPECT_TRUE(clean(std::vector<Minion>(1)).empty());
  // The rows above count on this: a sample already out of bounds would add a second note and fail
  // their check for exactly one.
  EXPECT_TRUE(clean(test::filledPlayer()).empty());
  EXPECT_TRUE(clean(test::filledBoard()).empty());
  EXPECT_TRUE(clean(test::filledUpgrades()).empty());
  EXPECT_TRUE(clean(test::filledMinions()).empty());
  for (const MemberBound& b : memberBounds()) EXPECT_LE(b.least, b.most) << b.record << "." << b.member;
}

}  // namespace
}  // namespace tk::save
