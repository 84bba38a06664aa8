/*
 * Checks how the text of the name table is split into rows of three parts, first with small
 * literal tables that each show a parsing rule, then with the packaged table read through the same
 * parser.
 */
#include <gtest/gtest.h>

#include "combat/adventurer_names.h"
#include "platform/resources.h"

namespace tk {
namespace {

struct NameCase {
  const char* label;
  std::string text;
  std::vector<AdventurerNameParts> rows;
};

class EnemyNameTable : public ::testing::TestWithParam<NameCase> {};

TEST_P(EnemyNameTable, ParsesAsWritten) { EXPECT_EQ(parseEnemyNames(GetParam().text), GetParam().rows); }

// The first line is dropped as a header and whatever follows the last line feed is dropped too, so
// a table must end in a line feed or lose its last row.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyNameTable,
    ::testing::Values(
        NameCase{"HeaderAndTrailingPieceSkipped", "f,m,l\nA,B,C\nD,E,F\n", {{"A", "B", "C"}, {"D", "E", "F"}}},
        NameCase{"NoFinalLineFeedDropsTheLastLine", "f,m,l\nA,B,C\nD,E,F", {{"A", "B", "C"}}},
        NameCase{"CarriageReturnsStayOnTheLastPart", "f,m,l\r\nA,B,C\r\n", {{"A", "B", "C\r"}}},
        NameCase{"ExtraPiecesIgnoredNothingTrimmed", "h\n A , B ,C,D,E\n", {{" A ", " B ", "C"}}},
        NameCase{"ShortAndEmptyRowsSkipped", "h\nA,B\n\nC,D,E\n", {{"C", "D", "E"}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(EnemyNameTable, PackagedTableHasFortyFullRows) {
  tw::Resources resources;
  const auto text = resources.text("enemyData");
  ASSERT_TRUE(text.has_value());
  const auto rows = parseEnemyNames(*text);
  EXPECT_GE(rows.size(), 40u);
  for (const auto& r : rows) {
    EXPECT_FALSE(r.firstName.empty());
    EXPECT_FALSE(r.lastName.empty());
  }
}

}  // namespace
}  // namespace tk
