/*
 * Sends records through encodeRecord and decodeRecord and checks what survives. The plain cases
 * compare a record with its own round trip; others turn a sample into an nrbf graph with toGraph,
 * alter its nodes, encode that graph and decode the bytes, which yields files encodeRecord would
 * not write from the sample. What cannot be carried over shows up in one of two ways: as an entry
 * in LoadNotes when loading goes on, or as a RecordError when the file is refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "player/save/nrbf/reader.h"
#include "player/save/nrbf/writer.h"
#include "player/save/record_mapping.h"
#include "tests/player/save/field_list.h"
#include "tests/player/save/record_samples.h"

namespace tk::save {
namespace {

using test::FieldList;

// Checks equality twice, by FieldList and by the record's own ==, so a member left out of one
// comparison can still be caught by the other.
template <class T>
void expectRoundTrip(const T& record) {
  const T back = decodeRecord<T>(encodeRecord(record));
  EXPECT_EQ(FieldList::of(back), FieldList::of(record));
  EXPECT_TRUE(back == record);
}

// A member dropped on the way would load at its initial value, so the loss only shows where a
// sample holds something else.
TEST(RecordMapping, KeepsEveryMemberOfEveryRecordThroughASaveAndLoad) {
  expectRoundTrip(test::filledPlayer());
  expectRoundTrip(test::filledBoard());
  expectRoundTrip(test::filledAchievements());
  expectRoundTrip(test::filledUpgrades());
  expectRoundTrip(test::filledMinions());
  expectRoundTrip(test::filledSpells());
}

TEST(RecordMapping, KeepsRecordsAtTheirInitialValuesAndEmptyLists) {
  expectRoundTrip(Player{});
  expectRoundTrip(SavedGameState{});
  expectRoundTrip(std::vector<Achievement>{});
  expectRoundTrip(std::vector<Minion>{});
}

// A minion file may hold nulls: they load as empty slots in their places,
// while a list that takes no nulls refuses the same file.
TEST(RecordMapping, NullMinionEntriesLoadAsEmptySlotsInTheirPlaces) {
  const auto filled = test::filledMinions();
  // filled[1] is left out and filled[2] sits at index 3, so a loader that dropped or moved the
  // nulls would compare unequal.
  const std::vector<std::optional<Minion>> slots{filled[0], std::nullopt, std::nullopt, filled[2]};
  const auto bytes = encodeRecord(slots);
  EXPECT_EQ(decodeRecord<std::vector<std::optional<Minion>>>(bytes), slots);
  EXPECT_THROW(decodeRecord<std::vector<Minion>>(bytes), RecordError);
}

// The reference runtime writes a null for a list slot it never filled, and
// runs of them as one record; the upgrade file keeps each null in its place.
TEST(RecordMapping, KeepsTheNullEntriesOfTheUpgradeFileInTheirPlaces) {
  const auto filled = test::filledUpgrades();
  // Nulls stand at the front, in the middle and at the end, in runs of one, three and one.
  const UpgradeSlots slots{std::nullopt, filled[0], std::nullopt, std::nullopt, std::nullopt, filled[1], std::nullopt};
  const auto bytes = encodeRecord(slots);
  EXPECT_EQ(decodeRecord<UpgradeSlots>(bytes), slots);
  // Read as a list without holes, the same file is refused and says where.
  try {
    decodeRecord<std::vector<DungeonUpgrade>>(bytes);
    ADD_FAILURE() << "a null entry was read as a record";
  } catch (const RecordError& e) {
    // The refusal names the first null, at index 0; a list has no member name to put before the
    // index.
    EXPECT_EQ(std::string(e.what()), "[0] is null, not a DungeonUpgrade");
  }
}

std::size_t occurrences(const std::vector<std::uint8_t>& bytes, std::string_view needle) {
  const std::string text(bytes.begin(), bytes.end());
  std::size_t n = 0;
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

TEST(RecordMapping, DescribesEachEnumerationAndEachClassOncePerStream) {
  // Six DamageType and three Rarity values over three minions.
  const auto bytes = encodeRecord(test::filledMinions());
  // value__ is written where an enumeration is described, and later values of the same type refer
  // back to that, so nine values give two matches, one per type.
  EXPECT_EQ(occurrences(bytes, "value__"), 2u);
  EXPECT_EQ(occurrences(bytes, "maxLevelNumOfShields"), 1u);
  const auto board = encodeRecord(test::filledBoard());
  EXPECT_EQ(occurrences(board, "value__"), 2u);  // GameState and DamageType
}

TEST(RecordMapping, LaysOutTheBoardFileAsTheSnapshotThenItsArraysAndEnemy) {
  const nrbf::Graph g = nrbf::decode(encodeRecord(test::filledBoard()));
  // Stream order: the snapshot, its tile array, its enemy, the shield array.
  ASSERT_GE(g.nodes.size(), 4u);
  EXPECT_EQ(std::get<nrbf::ClassNode>(g.nodes[0]).name, "SavedGameState");
  const auto order = [&](auto pred) { return std::find_if(g.nodes.begin(), g.nodes.end(), pred) - g.nodes.begin(); };
  const auto tiles = order([](const nrbf::Node& n) { return std::holds_alternative<nrbf::ArrayNode>(n); });
  const auto enemyAt = order([](const nrbf::Node& n) {
    const auto* c = std::get_if<nrbf::ClassNode>(&n);
    return c && c->name == "enemy";
  });
  EXPECT_LT(tiles, enemyAt);
  EXPECT_EQ(std::get<nrbf::ArrayNode>(g.nodes[static_cast<std::size_t>(tiles)]).items.size(), 16u);
}

// The player's graph with its root's members changed by `edit`.
template <class Edit>
Player loadEdited(Edit edit) {
  // The edit gets the graph as well as the members, since a replacement value such as an array has
  // to be added as a node first. The result goes through real bytes, so an edit must leave a graph
  // that nrbf::encode accepts.
  nrbf::Graph g = toGraph(test::filledPlayer());
  edit(g, std::get<nrbf::ClassNode>(g.at(g.root)).members);
  return decodeRecord<Player>(nrbf::encode(g));
}

// The predicate keeps only a view, so the text behind name has to outlive every call made through
// it.
auto byName(std::string_view name) {
  return [name](const nrbf::Member& m) { return m.name == name; };
}

TEST(RecordMapping, KeepsTheInitialValueOfAMemberTheFileLacks) {
  const Player p = loadEdited([](nrbf::Graph&, std::vector<nrbf::Member>& ms) {
    std::erase_if(ms, byName("maxHP"));
    std::erase_if(ms, byName("playerName"));
  });
  EXPECT_EQ(p.maxHP, 180);
  EXPECT_EQ(p.playerName, "Mr. Nobody");
  EXPECT_EQ(p.gold, test::filledPlayer().gold);
}

TEST(RecordMapping, SkipsMembersItDoesNotKnowAndMatchesMembersByName) {
  const Player p = loadEdited([](nrbf::Graph&, std::vector<nrbf::Member>& ms) {
    std::reverse(ms.begin(), ms.end());
    // After the reversal an unknown member goes in at index 3, so every later one also shifts by a
    // place; a loader that went by position would fail.
    ms.insert(ms.begin() + 3, nrbf::Member{"futureField", nrbf::TypeInfo::of(nrbf::PrimitiveType::Int64), nrbf::Primitive{nrbf::PrimitiveType::Int64, 5, {}}});
  });
  EXPECT_EQ(FieldList::of(p), FieldList::of(test::filledPlayer()));
}

TEST(RecordMapping, NotesEveryMemberItCouldNotCarryOver) {
  nrbf::Graph g = toGraph(test::filledBoard());
  for (nrbf::Node& n : g.nodes)
    if (auto* c = std::get_if<nrbf::ClassNode>(&n); c && c->name == "enemy") {
      // xp goes, and hp and armour are appended. The enemy already has an hp, so the appended 7
      // comes second and is reported, not loaded.
      std::erase_if(c->members, byName("xp"));
      c->members.push_back(nrbf::Member{"hp", nrbf::TypeInfo::of(nrbf::PrimitiveType::Int32), nrbf::Primitive::int32(7)});
      c->members.push_back(nrbf::Member{"armour", nrbf::TypeInfo::of(nrbf::PrimitiveType::Int32), nrbf::Primitive::int32(3)});
    }
  LoadNotes notes;
  const SavedGameState s = decodeRecord<SavedGameState>(nrbf::encode(g), &notes);
  EXPECT_EQ(notes.missing, std::vector<std::string>{"currentEnemy.xp"});
  EXPECT_EQ(notes.unknown, (std::vector<std::string>{"currentEnemy.hp (a second time)", "currentEnemy.armour"}));
  EXPECT_EQ(s.currentAdventurer.hp, test::filledEnemy().hp) << "the first of two members of one name counts";
  EXPECT_TRUE(notes.lossy());

  // The untouched board must leave no notes, which shows that those above come from the edits
  // alone.
  LoadNotes clean;
  decodeRecord<SavedGameState>(encodeRecord(test::filledBoard()), &clean);
  EXPECT_TRUE(clean.empty());
}

TEST(RecordMapping, ReplacesBrokenUtf8InTextsAndSaysSo) {
  LoadNotes notes;
  const Player p = [&] {
    nrbf::Graph g = toGraph(test::filledPlayer());
    for (nrbf::Node& n : g.nodes)
      if (auto* str = std::get_if<nrbf::StringNode>(&n)) str->text = "Bo\xF0\x9F\x90";  // a character cut short: one U+FFFD, as many bytes
    return decodeRecord<Player>(nrbf::encode(g), &notes);
  }();
  EXPECT_EQ(p.playerName, "Bo\xEF\xBF\xBD");
  EXPECT_EQ(notes.changed,
            std::vector<std::string>{"playerName held text that is not UTF-8; the game takes its broken bytes as U+FFFD"});
}

TEST(RecordMapping, KeepsAnEnumerationValueNoMemberHasAsItsNumber) {
  SavedGameState s = test::filledBoard();
  s.currentAdventurer.damageStatus = static_cast<DamageType>(512);
  s.savedState = static_cast<GameState>(-7);
  LoadNotes notes;
  const auto bytes = encodeRecord(s);
  const SavedGameState back = decodeRecord<SavedGameState>(bytes, &notes);
  EXPECT_EQ(back, s);
  EXPECT_EQ(encodeRecord(back), bytes) << "the next save writes the same numbers back";
  EXPECT_EQ(notes.unnamed, (std::vector<std::string>{"currentEnemy.damageStatus holds 512, which no DamageType member has",
                                                      "savedState holds -7, which no GameState member has"}));
  // Unlike a clamped number, an unnamed enumeration value is kept as it is, so its note does not
  // make the load lossy.
  EXPECT_FALSE(notes.lossy());
}

TEST(RecordMapping, LoadsANullTextAsEmpty) {
  const Player p = loadEdited([](nrbf::Graph&, std::vector<nrbf::Member>& ms) {
    std::find_if(ms.begin(), ms.end(), byName("playerName"))->value = nrbf::Null{};
  });
  // A null differs from an absent member: absent keeps Mr. Nobody, null gives the empty text.
  EXPECT_EQ(p.playerName, "");
}

struct Mistyped {
  const char* member;
  const char* message;
};

class RecordMappingRefuses : public testing::TestWithParam<Mistyped> {};

TEST_P(RecordMappingRefuses, AMemberOfTheWrongTypeNamingIt) {
  try {
    loadEdited([](nrbf::Graph& g, std::vector<nrbf::Member>& ms) {
      nrbf::Member& m = *std::find_if(ms.begin(), ms.end(), byName(GetParam().member));
      // Swap in the value of a member of another kind.
      const std::string other = m.name == "gold" ? "playerName" : "gold";
      if (m.name == "triggers") {
        nrbf::ArrayNode shorter;
        // 12 items against the 30 expected. The member's type stays as it was, so the length is
        // the only thing wrong.
        shorter.lengths = {12};
        shorter.itemType = nrbf::TypeInfo::of(nrbf::PrimitiveType::Boolean);
        shorter.items.assign(12, nrbf::Primitive::boolean(true));
        m.value = g.add(std::move(shorter));
      } else {
        m.value = std::find_if(ms.begin(), ms.end(), byName(other))->value;
        // The type moves with the value: nrbf::encode throws GraphError for a value it cannot lay
        // out under the declared type, and this test needs the file to reach the decoder.
        m.type = std::find_if(ms.begin(), ms.end(), byName(other))->type;
      }
    });
    FAIL() << "loaded a mistyped member";
  } catch (const RecordError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

// gold receives playerName's text; playerName and statusEffect receive gold's Int32. An
// enumeration value is a class record in the file, so a bare number is refused for statusEffect.
INSTANTIATE_TEST_SUITE_P(Members, RecordMappingRefuses,
                         testing::Values(Mistyped{"gold", "gold is a text, not an Int32"}, Mistyped{"playerName", "playerName is an Int32, not a text"},
                                         Mistyped{"statusEffect", "statusEffect is an Int32, not a DamageType"},
                                         Mistyped{"triggers", "triggers has 12 entries, not 30"}));

TEST(RecordMapping, RefusesARootOfAnotherRecord) {
  EXPECT_THROW(decodeRecord<Player>(encodeRecord(test::filledBoard())), RecordError);
  EXPECT_THROW(decodeRecord<std::vector<Spell>>(encodeRecord(test::filledMinions())), RecordError);
  EXPECT_THROW(decodeRecord<std::vector<Spell>>(encodeRecord(test::filledPlayer())), RecordError);
  EXPECT_THROW(decodeRecord<SavedGameState>(encodeRecord(std::vector<Spell>{})), RecordError);
}

TEST(RecordMapping, TellsEachFileKindByItsRoot) {
  EXPECT_EQ(kindOf(toGraph(test::filledPlayer())), SaveKind::player);
  EXPECT_EQ(kindOf(toGraph(test::filledAchievements())), SaveKind::meta);
  EXPECT_EQ(kindOf(toGraph(test::filledUpgrades())), SaveKind::upgrade);
  EXPECT_EQ(kindOf(toGraph(test::filledBoard())), SaveKind::board);
  EXPECT_EQ(kindOf(toGraph(test::filledMinions())), SaveKind::minion);
  // With no records to look at, an empty list has to be recognised by what its root declares.
  EXPECT_EQ(kindOf(toGraph(std::vector<Spell>{})), SaveKind::spells);
}

}  // namespace
}  // namespace tk::save
