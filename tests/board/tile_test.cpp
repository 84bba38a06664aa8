// How a cell shows its value: which style, and what is switched on.
#include <gtest/gtest.h>

#include "board/tile_style_holder.h"
#include "platform/log.h"
#include "tests/board/board_fixture.h"

namespace tktest {
namespace {

struct ShowCase {
  int value;
  // Kept apart because a -1 shows its image with the label off.
  bool image, label;
  int style;       // -1: not restyled
  bool logsError;  // "Picked a number not in the list."
};

class TileShows : public BoardTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(TileShows, TheStyleAndPartsOfItsValue) {
  const ShowCase tc = GetParam();
  auto& holder = *tk::tileStyleHolder::Instance;
  auto& t = cell(2, 1);
  t.setNumber(16);  // a label text to look for afterwards
  // Starts after the 16 is set, so that just the value under test can log.
  tw::log::Capture log;
  t.setNumber(tc.value);
  EXPECT_EQ(t.Number(), tc.value) << "the stored value never changes for lack of a style";
  EXPECT_EQ(t.tileImage->enabled(), tc.image);
  EXPECT_EQ(t.tileText->enabled(), tc.label);
  // Also keeps -1 from being cast to a huge index.
  if (tc.style >= 0) {
    const auto& style = holder.TileStyles[static_cast<std::size_t>(tc.style)];
    EXPECT_EQ(t.tileImage->color, style.tileColor);
    EXPECT_EQ(t.tileText->color, style.textColor);
    // The label shows the style's number, not the cell's: 8192 and 6 both fall back to style 11
    // and read the same as 4096.
    EXPECT_EQ(t.tileText->text, std::to_string(style.number));
  } else {
    EXPECT_EQ(t.tileText->text, "16") << "emptying keeps the last label text";
  }
  EXPECT_EQ(log.contains(tw::log::Level::error, "Picked a number not in the list."), tc.logsError);
}

// Powers of two take the style one below their exponent: 2 is style 0, 1024 = 2^10 is style 9,
// 4096 = 2^12 is style 11. Numbers without a style use 11 as well, but log the error. Blockers
// have 12 and 13.
INSTANTIATE_TEST_SUITE_P(Values, TileShows,
                         ::testing::Values(ShowCase{0, false, false, -1, false}, ShowCase{2, true, true, 0, false},
                                           ShowCase{1024, true, true, 9, false}, ShowCase{4096, true, true, 11, false},
                                           ShowCase{8192, true, true, 11, true}, ShowCase{6, true, true, 11, true},
                                           ShowCase{-1, true, false, 12, false}, ShowCase{-2, true, true, 13, false}));

TEST_F(BoardTest, StyleWithoutBackgroundBorrowsStyleZerosSprite) {
  auto& holder = *tk::tileStyleHolder::Instance;
  holder.TileStyles[0].tileBackgroundImage = {"tiles/face", {}};
  // 16 = 2^4 uses style 3, which now has no sprite and must borrow. 32 uses style 4, whose own
  // sprite must win over style 0's.
  holder.TileStyles[3].tileBackgroundImage = {};
  holder.TileStyles[4].tileBackgroundImage = {"tiles/other", {}};
  cell(0, 0).setNumber(16);
  cell(0, 1).setNumber(32);
  EXPECT_EQ(cell(0, 0).tileImage->sprite.texture, "tiles/face");
  EXPECT_EQ(cell(0, 0).tileImage->color, holder.TileStyles[3].tileColor) << "in its own colours";
  EXPECT_EQ(cell(0, 1).tileImage->sprite.texture, "tiles/other");
}

TEST_F(BoardTest, OnlyBlockersPlayTheBlockAnimation) {
  for (int v : {-1, -2, 0, 2}) {
    // Cleared on each pass, so that the size counts the requests of one value.
    cell(0, 0).anim->clearRequests();
    cell(0, 0).BlockerTileEffect(v);
    EXPECT_EQ(cell(0, 0).anim->requests().size(), v < 0 ? 1u : 0u) << v;
  }
}

}  // namespace
}  // namespace tktest
