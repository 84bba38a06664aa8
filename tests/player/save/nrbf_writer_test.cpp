#include <gtest/gtest.h>

#include "player/save/nrbf/reader.h"
#include "player/save/nrbf/writer.h"
#include "tests/player/save/byte_helpers.h"

namespace tk::nrbf {
namespace {

using test::cat;
using test::hex;
using test::lps;

ClassNode enumValue(std::string_view type, std::int32_t v) {
  return ClassNode{type, "L", true, true, {Member{"value__", TypeInfo::of(PrimitiveType::Int32), Primitive::int32(v)}}};
}

// A class with one member of each kind the save files use.
Graph probe() {
  Graph g;
  g.root = g.add(ClassNode{"Probe", "L", false, true, {}});
  const Ref s = g.add(StringNode{"hi"});
  const Ref e = g.add(enumValue("DamageType", 1));
  const Ref f = g.add(enumValue("DamageType", 2));
  ArrayNode a;
  a.lengths = {2};
  a.itemType = TypeInfo::of(PrimitiveType::Boolean);
  a.items = {Primitive::boolean(true), Primitive::boolean(false)};
  const Ref arr = g.add(std::move(a));
  std::get<ClassNode>(g.at(g.root)).members = {
      {"n", TypeInfo::of(PrimitiveType::Int32), Primitive::int32(7)},
      {"s", TypeInfo::string(), s},
      {"e", TypeInfo::classNamed("DamageType", "L"), e},
      {"f", TypeInfo::classNamed("DamageType", "L"), f},
      {"a", TypeInfo::primitiveArray(PrimitiveType::Boolean), arr},
  };
  return g;
}

TEST(NrbfWriter, LaysOutASmallGraphByteForByteAsTheReferenceDoes) {
  // Ids: root 1, library 2, string 3, the two enumeration values -4 and -5
  // (in place; the second refers to the first's description), the array 6.
  const test::Bytes expected = cat({
      hex("00 01000000 FFFFFFFF 01000000 00000000"),  // header: root 1, header -1, version 1.0
      hex("0C 02000000"), lps("L"),                    // library 2
      hex("05 01000000"), lps("Probe"), hex("05000000"), lps("n"), lps("s"), lps("e"), lps("f"), lps("a"),
      hex("00 01 04 04 07"),                                 // Primitive String Class Class PrimitiveArray
      hex("08"),                                             // n: Int32
      lps("DamageType"), hex("02000000"),                    // e: class in library 2
      lps("DamageType"), hex("02000000"),                    // f
      hex("01"),                                             // a: Boolean items
      hex("02000000"),                                       // Probe's library
      hex("07000000"),                                       // n = 7
      hex("06 03000000"), lps("hi"),                         // s in place
      hex("05 FCFFFFFF"), lps("DamageType"), hex("01000000"), lps("value__"), hex("00 08 02000000 01000000"),
      hex("01 FBFFFFFF FCFFFFFF 02000000"),                  // f: ClassWithId -5 after -4, value 2
      hex("09 06000000"),                                    // a: reference, array follows
      hex("0F 06000000 02000000 01 01 00"),                  // the bool array
      hex("0B"),
  });
  EXPECT_EQ(encode(probe()), expected);
}

TEST(NrbfWriter, DescribesEachEnumerationOnceAndEachClassOnce) {
  Graph g;
  ArrayNode list;
  list.itemType = TypeInfo::classNamed("Probe", "L");
  const Ref root = g.add(ArrayNode{});
  for (int i = 0; i < 3; ++i) {
    const Ref item = g.add(ClassNode{"Probe", "L", false, true, {}});
    const Ref e = g.add(enumValue("DamageType", i));
    std::get<ClassNode>(g.at(item)).members = {{"e", TypeInfo::classNamed("DamageType", "L"), e}};
    list.items.emplace_back(item);
  }
  list.lengths = {3};
  std::get<ArrayNode>(g.at(root)) = std::move(list);
  g.root = root;

  const auto bytes = encode(g);
  const std::string text(bytes.begin(), bytes.end());
  auto occurrences = [&](std::string_view needle) {
    std::size_t n = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(occurrences("value__"), 1u);
  EXPECT_EQ(occurrences("\x05Probe"), 2u);  // the array's item type and the first record only
  EXPECT_EQ(decode(bytes), decode(encode(decode(bytes))));
}

struct NullRunCase {
  std::size_t nulls;
  test::Bytes run;
};

class NrbfWriterNullRuns : public testing::TestWithParam<NullRunCase> {};

TEST_P(NrbfWriterNullRuns, CompressesARunOfNullItemsIntoOneRecord) {
  Graph g;
  ArrayNode a;
  a.itemType.kind = BinaryType::Object;
  a.items.assign(GetParam().nulls, Null{});
  a.lengths = {static_cast<std::int32_t>(a.items.size())};
  g.root = g.add(std::move(a));
  const auto bytes = encode(g);
  const test::Bytes tail(bytes.end() - static_cast<std::ptrdiff_t>(GetParam().run.size()) - 1, bytes.end() - 1);
  EXPECT_EQ(tail, GetParam().run);
  EXPECT_EQ(std::get<ArrayNode>(decode(bytes).nodes[0]).items.size(), GetParam().nulls);
}

INSTANTIATE_TEST_SUITE_P(Lengths, NrbfWriterNullRuns,
                         testing::Values(NullRunCase{1, hex("0A")}, NullRunCase{2, hex("0D 02")}, NullRunCase{255, hex("0D FF")},
                                         NullRunCase{256, hex("0E 00010000")}));

TEST(NrbfWriter, RefersBackToATextMetAgainAndSkipsNoIdForARepeatedLookup) {
  // The same text in two members in a row: the second is a reference, and the
  // reference serializer's counter does not move for a lookup that repeats the
  // one just before, so the array after them gets id 4, not 5.
  Graph g;
  g.root = g.add(ClassNode{"Probe", "L", false, true, {}});
  const Ref s = g.add(StringNode{"same"});
  ArrayNode a;
  a.lengths = {0};
  a.itemType = TypeInfo::of(PrimitiveType::Int32);
  const Ref arr = g.add(std::move(a));
  std::get<ClassNode>(g.at(g.root)).members = {
      {"a", TypeInfo::string(), s}, {"b", TypeInfo::string(), s}, {"c", TypeInfo::primitiveArray(PrimitiveType::Int32), arr}};
  const auto bytes = encode(g);
  const test::Bytes values = cat({hex("06 03000000"), lps("same"), hex("09 03000000 09 04000000 0F 04000000 00000000 08 0B")});
  EXPECT_EQ(test::Bytes(bytes.end() - static_cast<std::ptrdiff_t>(values.size()), bytes.end()), values);
}

// A text's length prefix takes seven bits a byte: from 128 bytes on it is two
// bytes long, from 16384 three.
struct TextLength {
  std::size_t length;
  test::Bytes prefix;
};

void PrintTo(const TextLength& t, std::ostream* os) { *os << t.length << " bytes"; }

class NrbfTextLength : public testing::TestWithParam<TextLength> {};

TEST_P(NrbfTextLength, IsWrittenWithItsPrefixAndReadBackWhole) {
  std::string text(GetParam().length, 'a');
  for (std::size_t i = 0; i < text.size(); i += 7) text[i] = static_cast<char>('a' + i % 26);
  Graph g;
  g.root = g.add(ClassNode{"Probe", "L", false, true, {}});
  const Ref s = g.add(StringNode{text});
  std::get<ClassNode>(g.at(g.root)).members = {{"s", TypeInfo::string(), s}};
  const auto bytes = encode(g);
  const test::Bytes record = cat({hex("06 03000000"), GetParam().prefix, test::Bytes(text.begin(), text.end()), hex("0B")});
  ASSERT_GE(bytes.size(), record.size());
  EXPECT_EQ(test::Bytes(bytes.end() - static_cast<std::ptrdiff_t>(record.size()), bytes.end()), record);
  const Graph back = decode(bytes);
  EXPECT_EQ(back.as<StringNode>(std::get<ClassNode>(back.at(back.root)).members[0].value)->text, text);
}

INSTANTIATE_TEST_SUITE_P(Lengths, NrbfTextLength,
                         testing::Values(TextLength{127, hex("7F")}, TextLength{128, hex("80 01")}, TextLength{200, hex("C8 01")},
                                         TextLength{16383, hex("FF 7F")}, TextLength{16384, hex("80 80 01")}));

TEST(NrbfWriter, RefusesAGraphItCannotLayOut) {
  Graph g;
  g.root = g.add(ClassNode{"Probe", "L", false, true, {{"n", TypeInfo::of(PrimitiveType::Int32), Null{}}}});
  EXPECT_THROW(encode(g), GraphError);

  Graph loop;  // a value record holding itself would nest for ever
  loop.root = loop.add(ClassNode{"Probe", "L", false, true, {}});
  const Ref v = loop.add(ClassNode{"V", "L", true, true, {}});
  std::get<ClassNode>(loop.at(v)).members = {{"self", TypeInfo::classNamed("V", "L"), v}};
  std::get<ClassNode>(loop.at(loop.root)).members = {{"v", TypeInfo::classNamed("V", "L"), v}};
  EXPECT_THROW(encode(loop), GraphError);
}

}  // namespace
}  // namespace tk::nrbf
