// How a cell shows its value: which style, and what is switched on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/tile_style_table.h"
#include "platform/log.h"
#include "tests/board/board_fixture.h"

namespace tktest {
namespace {

struct ShowCase {
  int value;
  bool image, labelShown;
  int style;          // -1: not restyled
  bool logsError;     // "Picked a number not in the list."
  const char* label;  // the label's text
};

class TileShows : public BoardTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(TileShows, TheStyleAndPartsOfItsValue) {
  const ShowCase tc = GetParam();
  auto& holder = *tk::TileStyleTable::instance();
  auto& t = cell(2, 1);
  t.setValue(16);  // a label text to look for afterwards
  tw::log::Capture log;
  t.setValue(tc.value);
  EXPECT_EQ(t.value(), tc.value) << "the stored value never changes for lack of a style";
  EXPECT_EQ(t.faceImage->enabled(), tc.image);
  EXPECT_EQ(t.numberLabel->enabled(), tc.labelShown);
  if (tc.style >= 0) {
    const auto& style = holder.styleEntries[static_cast<std::size_t>(tc.style)];
    EXPECT_EQ(t.faceImage->color, style.tileColor);
    EXPECT_EQ(t.numberLabel->color, style.textColor);
  }
  EXPECT_EQ(t.numberLabel->text, tc.label) << "a number tile reads as its own value; emptying keeps the last text";
  EXPECT_EQ(log.contains(tw::log::Level::error, "Picked a number not in the list."), tc.logsError);
}

INSTANTIATE_TEST_SUITE_P(Values, TileShows,
                         ::testing::Values(ShowCase{0, false, false, -1, false, "16"}, ShowCase{2, true, true, 0, false, "2"},
                                           ShowCase{1024, true, true, 9, false, "1024"},
                                           ShowCase{4096, true, true, 11, false, "4096"},
                                           ShowCase{8192, true, true, 11, true, "8192"},
                                           ShowCase{32768, true, true, 11, true, "32768"},
                                           ShowCase{6, true, true, 11, true, "6"},
                                           // A blocker's label carries its style's text (the board
                                           // writes a countdown blocker's moves over it).
                                           ShowCase{-1, true, false, 12, false, "0"},
                                           ShowCase{-2, true, true, 13, false, "0"}));

// A cell keeps its face switched on from number to number; whatever it showed
// in between (empty, a blocker with its label off, a countdown), the face a
// number brings back is complete.
TEST_F(BoardTest, ANumberAfterAnyOtherValueShowsItsWholeFace) {
  const std::vector<std::vector<int>> paths = {{16, 32}, {16, 0, 8}, {16, -1, 8}, {16, -2, 8}, {-1, 2}, {16, -1, 0, 4}, {0, 0, 2}};
  for (const auto& path : paths) {
    auto& t = cell(1, 3);
    for (const int v : path) t.setValue(v);
    EXPECT_TRUE(t.faceImage->enabled()) << ::testing::PrintToString(path);
    EXPECT_TRUE(t.numberLabel->enabled()) << ::testing::PrintToString(path);
    EXPECT_EQ(t.numberLabel->text, std::to_string(path.back())) << ::testing::PrintToString(path);
    t.setValue(0);
    EXPECT_FALSE(t.faceImage->enabled());
    EXPECT_FALSE(t.numberLabel->enabled());
  }
}

TEST_F(BoardTest, StyleWithoutBackgroundBorrowsStyleZerosSprite) {
  auto& holder = *tk::TileStyleTable::instance();
  holder.styleEntries[0].tileBackgroundImage = {"tiles/face", {}};
  holder.styleEntries[3].tileBackgroundImage = {};
  holder.styleEntries[4].tileBackgroundImage = {"tiles/other", {}};
  cell(0, 0).setValue(16);
  cell(0, 1).setValue(32);
  EXPECT_EQ(cell(0, 0).faceImage->sprite.texture, "tiles/face");
  EXPECT_EQ(cell(0, 0).faceImage->color, holder.styleEntries[3].tileColor) << "in its own colours";
  EXPECT_EQ(cell(0, 1).faceImage->sprite.texture, "tiles/other");
}

TEST_F(BoardTest, OnlyBlockersPlayTheBlockAnimation) {
  for (int v : {-1, -2, 0, 2}) {
    cell(0, 0).anim->clearRequests();
    cell(0, 0).playBlockerEffect(v);
    EXPECT_EQ(cell(0, 0).anim->requests().size(), v < 0 ? 1u : 0u) << v;
  }
}

// A cell reads its merge flag from the cells it holds before it asks for its
// board, so a cell that outlives its board (the flag still set from the last
// move) hears a later Merge and plays nothing, reading nothing the board freed.
TEST_F(BoardTest, ACellWhoseBoardHasGoneHearsAMergeAndPlaysNothing) {
  setGrid({{{2, 2, 0, 0}, {}, {}, {}}});
  board().move(tk::MoveDirection::Left);
  tw::Ref<tk::TileCell> merged = &cell(0, 0);
  ASSERT_TRUE(merged->mergedThisTurn());
  const std::vector<std::string> requests = merged->anim->requests();
  engine().destroy(board().gameObject());
  frames(1);
  ASSERT_TRUE(merged.get()) << "the cell outlives its board";
  EXPECT_EQ(tk::BoardController::mergeMade.raise(), true);
  EXPECT_EQ(merged->anim->requests(), requests);
}

}  // namespace
}  // namespace tktest
