/*
 * Tests decode, which turns an NRBF byte stream into a graph of nodes. Small helpers assemble
 * streams record by record from hex groups and length-prefixed texts. One table lists malformed
 * streams with the message each must produce; two sweeps cut and alter real encoded saves; the
 * remaining tests cover unusual streams that must be accepted. The rule throughout is that bad
 * input ends in a FormatError and in no other way.
 */
#include <gtest/gtest.h>

#include <string>

#include "player/save/nrbf/reader.h"
#include "player/save/nrbf/writer.h"
#include "player/save/record_mapping.h"
#include "tests/player/save/byte_helpers.h"

namespace tk::nrbf {
namespace {

using test::Bytes;
using test::cat;
using test::hex;
using test::lps;

// The second group is the id of the root object and the last two are the format version, as the
// rows "root_never_appears" and "other_version" below show by changing them. Root 1 is why the
// main object in these streams has id 1.
const Bytes kHeader = hex("00 01000000 FFFFFFFF 01000000 00000000");
// Declares library id 2, the 02000000 that the class records below refer to. A stream using those
// classes needs this record first.
const Bytes kLibrary = cat({hex("0C 02000000"), lps("L")});
const Bytes kEnd = hex("0B");

// Class "C" in library 2 with one String member "s", id 1, waiting for the
// member's value.
Bytes classWithText() { return cat({hex("05 01000000"), lps("C"), hex("01000000"), lps("s"), hex("01 02000000")}); }

// A stream of class "C" whose one member "v" is of class "E", the value given.
Bytes classWithValue(const Bytes& value) {
  // Declaring the member as a class of its own lets a test place a complete nested record in the
  // value's position.
  return cat({kHeader, kLibrary, hex("05 01000000"), lps("C"), hex("01000000"), lps("v"), hex("04"), lps("E"),
              hex("02000000 02000000"), value, kEnd});
}

Bytes nestedEnum(std::int32_t id, std::int32_t v) {
  // Writes the four bytes lowest first, as the format stores them: -3 becomes FD FF FF FF. The
  // cast to unsigned comes first so that the shifts work on plain bits whatever the sign.
  auto le = [](std::int32_t x) {
    const auto u = static_cast<std::uint32_t>(x);
    return Bytes{static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
                 static_cast<std::uint8_t>(u >> 24)};
  };
  return cat({hex("05"), le(id), lps("E"), hex("01000000"), lps("value__"), hex("00 08 02000000"), le(v)});
}

// A value record of class "E" whose one member holds the next one in place.
Bytes nestedHolder(const Bytes& inner) {
  // The id is -3 at every level. Repeating it is allowed because negative ids mark values held in
  // place, which nothing refers to.
  return cat({hex("05 FDFFFFFF"), lps("E"), hex("01000000"), lps("v"), hex("04"), lps("E"), hex("02000000 02000000"), inner});
}

// Builds from the inside out: every round wraps what exists so far in one more holder, so the
// stream ends up with depth holders inside the root.
Bytes deeplyNested(int depth) {
  Bytes inner = hex("0A");
  for (int i = 0; i < depth; ++i) inner = nestedHolder(inner);
  return classWithValue(inner);
}

struct Refusal {
  const char* name;
  Bytes stream;
  // Only a part of the expected message; the test searches for it in the full text.
  const char* message;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class NrbfReaderRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(NrbfReaderRefuses, WithAClearMessage) {
  // Only FormatError is caught, so another kind of exception also fails the test.
  try {
    decode(GetParam().stream);
    FAIL() << "decoded a stream it should refuse";
  } catch (const FormatError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

// Numbers in the messages prove that the fields were read correctly: 63000000 is 99 with the
// lowest byte first, and record type 30 is 48. Several rows claim more than the stream holds:
// "text_beyond_bytes" announces 127 bytes and supplies one before the end record, and
// "null_run_past_array_end" puts a run of three into an array of two. Such a count has to be
// checked before memory is set aside for it.
INSTANTIATE_TEST_SUITE_P(
    Streams, NrbfReaderRefuses,
    testing::Values(
        Refusal{"empty", {}, "empty stream"},
        Refusal{"no_header", hex("0B"), "no header"},
        Refusal{"other_version", cat({hex("00 01000000 FFFFFFFF 02000000 00000000"), kEnd}), "format version 2.0"},
        Refusal{"unknown_record", cat({kHeader, hex("30"), kEnd}), "unknown record type 48"},
        Refusal{"remoting_call", cat({kHeader, hex("15"), kEnd}), "remoting"},
        Refusal{"no_message_end", cat({kHeader, kLibrary, classWithText(), hex("0A")}), "ends early"},
        Refusal{"dangling_reference", cat({kHeader, kLibrary, classWithText(), hex("09 63000000"), kEnd}),
                "object 99, which never appears"},
        Refusal{"root_never_appears", cat({hex("00 09000000 FFFFFFFF 01000000 00000000"), kLibrary, classWithText(), hex("0A"), kEnd}),
                "root object 9 never appears"},
        Refusal{"negative_length", cat({kHeader, hex("10 01000000 FFFFFFFF"), kEnd}), "negative"},
        Refusal{"length_beyond_bytes", cat({kHeader, hex("10 01000000 FFFFFF7F"), kEnd}), "more than memory allows"},
        Refusal{"nulls_beyond_any_save", cat({kHeader, hex("10 01000000 01000800 0E 01000800 10 02000000 01000800"), kEnd}),
                "more than memory allows"},
        Refusal{"primitive_array_beyond_bytes", cat({kHeader, hex("0F 01000000 00010000 08"), kEnd}), "does not fit"},
        Refusal{"member_count_beyond_bytes", cat({kHeader, kLibrary, hex("05 01000000"), lps("C"), hex("FFFFFF7F"), kEnd}),
                "member count"},
        Refusal{"text_prefix_of_six_bytes", cat({kHeader, hex("06 01000000 FF FF FF FF FF 01"), kEnd}), "longer than 5 bytes"},
        Refusal{"text_beyond_bytes", cat({kHeader, hex("06 01000000 7F 41"), kEnd}), "a text of 127 bytes"},
        Refusal{"unknown_metadata", cat({kHeader, hex("01 01000000 05000000"), kEnd}), "metadata id 5"},
        Refusal{"unknown_library", cat({kHeader, hex("05 01000000"), lps("C"), hex("00000000 07000000"), kEnd}), "library id 7"},
        Refusal{"unknown_primitive_type", cat({kHeader, kLibrary, hex("05 01000000"), lps("C"), hex("01000000"), lps("n"),
                                               hex("00 04 02000000"), kEnd}),
                "unknown primitive type 4"},
        Refusal{"unknown_member_kind", cat({kHeader, kLibrary, hex("05 01000000"), lps("C"), hex("01000000"), lps("n"), hex("09"), kEnd}),
                "unknown member type kind 9"},
        Refusal{"repeated_object_id", cat({kHeader, hex("06 01000000"), lps("a"), hex("06 01000000"), lps("b"), kEnd}),
                "object id 1 appears twice"},
        Refusal{"null_run_outside_array", cat({kHeader, kLibrary, classWithText(), hex("0D 02"), kEnd}), "outside an array"},
        Refusal{"null_run_past_array_end", cat({kHeader, hex("10 01000000 02000000 0D 03"), kEnd}), "overruns the array"},
        Refusal{"message_end_as_value", cat({kHeader, kLibrary, classWithText(), kEnd}), "not allowed as a value"},
        Refusal{"nesting_too_deep", deeplyNested(80), "nested more than"}));

// Files of every kind, to cut and bend.
std::vector<Bytes> validStreams() {
  // A set trigger and a name make the streams differ from plain defaults. The four results cover a
  // player, a game state and two kinds of list.
  Player p;
  p.triggers[3] = true;
  SavedGameState board;
  board.currentAdventurer.name = "lv3 Grim";
  return {save::encodeRecord(p), save::encodeRecord(board),
          save::encodeRecord(std::vector<Minion>{Minion{}, Minion{}}),
          save::encodeRecord(std::vector<DungeonUpgrade>{DungeonUpgrade{}})};
}

TEST(NrbfReader, RefusesEveryTruncationOfAValidFile) {
  for (const Bytes& valid : validStreams()) {
    ASSERT_NO_THROW(decode(valid));
    // Tries every length from 0 up to one byte short of the whole. Even the longest prefix must
    // fail, since it lacks the record that ends the message.
    for (std::size_t cut = 0; cut < valid.size(); ++cut) {
      const Bytes prefix(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(cut));
      EXPECT_THROW(decode(prefix), FormatError) << "cut at " << cut;
    }
  }
}

// There is no expected result, because some changes still give a readable stream. The test fails
// if decoding throws something other than FormatError or brings the program down.
TEST(NrbfReader, EitherReadsOrRefusesAFileWithAnyOneByteChanged) {
  for (const Bytes& valid : validStreams()) {
    for (std::size_t at = 0; at < valid.size(); ++at) {
      // The smallest values, both sides of the sign bit, and all bits set: these turn counts, ids
      // and record types into extremes.
      for (std::uint8_t value : {0x00, 0x01, 0x7f, 0x80, 0xff}) {
        Bytes bent = valid;
        bent[at] = value;
        try {
          decode(bent);
        } catch (const FormatError&) {
        }
      }
    }
  }
}

// Requires the root to be a class; std::get throws otherwise. The reference points into the graph,
// so the graph must outlive it.
const Member& memberOf(const Graph& g, std::string_view name) {
  const Member* m = std::get<ClassNode>(g.at(g.root)).member(name);
  EXPECT_NE(m, nullptr);
  return *m;
}

TEST(NrbfReader, StopsAtMessageEndAndIgnoresTheBytesAfterIt) {
  const Bytes valid = validStreams()[0];
  // The additional bytes would not decode as records, so equal graphs show that reading stopped at
  // the end record.
  EXPECT_EQ(decode(cat({valid, hex("DEADBEEF 00 05")})), decode(valid));
}

TEST(NrbfReader, AcceptsALibraryRecordBetweenMemberValues) {
  // The library record stands where the member's value is expected. The reader has to take it in
  // and go on to the next record, so the member ends up with the enum holding 2.
  const Graph g = decode(classWithValue(cat({hex("0C 07000000"), lps("Other"), nestedEnum(-3, 2)})));
  EXPECT_EQ(g.as<ClassNode>(memberOf(g, "v").value)->member("value__")->value, Value{Primitive::int32(2)});
}

TEST(NrbfReader, AcceptsReferencesToObjectsBeforeAndAfterTheirRecord) {
  // Here the text with id 5 comes before the class that refers to it. In the second stream the
  // reference is read first, so it can be resolved only once the later record has appeared.
  const Bytes before = cat({kHeader, hex("06 05000000"), lps("early"), kLibrary, classWithText(), hex("09 05000000"), kEnd});
  const Bytes after = cat({kHeader, kLibrary, classWithText(), hex("09 05000000 06 05000000"), lps("late"), kEnd});
  // Decodes the same bytes twice: the reference is taken from one graph and looked up in the
  // other, which works because equal streams give equal ids. Both temporaries live until the
  // statement ends.
  EXPECT_EQ(decode(before).as<StringNode>(memberOf(decode(before), "s").value)->text, "early");
  EXPECT_EQ(decode(after).as<StringNode>(memberOf(decode(after), "s").value)->text, "late");
}

TEST(NrbfReader, AcceptsRepeatedNegativeIdsOnValuesInPlace) {
  // Members a and b both hold a record with id -3, with the values 1 and 2. Reading 2 from b shows
  // that the second did not collide with the first, whereas a repeated positive id is refused in
  // the table above.
  const Bytes stream = cat({kHeader, kLibrary, hex("05 01000000"), lps("C"), hex("02000000"), lps("a"), lps("b"), hex("04 04"),
                            lps("E"), hex("02000000"), lps("E"), hex("02000000 02000000"), nestedEnum(-3, 1), nestedEnum(-3, 2), kEnd});
  const Graph g = decode(stream);
  EXPECT_EQ(g.as<ClassNode>(memberOf(g, "b").value)->member("value__")->value, Value{Primitive::int32(2)});
}

TEST(NrbfReader, ReadsRecordsWithoutMemberTypes) {
  // ClassWithMembers: every value describes itself.
  const Bytes stream = cat({kHeader, kLibrary, hex("03 01000000"), lps("C"), hex("02000000"), lps("n"), lps("s"), hex("02000000"),
                            hex("08 08 2A000000"), hex("06 03000000"), lps("x"), kEnd});
  const Graph g = decode(stream);
  // 2A is 42. With no member types in the class record, the value itself has to say that it is an
  // int32.
  EXPECT_EQ(memberOf(g, "n").value, Value{Primitive::int32(42)});
  EXPECT_EQ(g.as<StringNode>(memberOf(g, "s").value)->text, "x");
  // Encoding and decoding again must give an equal graph, so the writer has to handle a class
  // without member types as well.
  EXPECT_EQ(decode(encode(g)), g);
}

}  // namespace
}  // namespace tk::nrbf
