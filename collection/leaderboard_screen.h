#pragma once
// The game service's leaderboard screen: a tab for each board, the ten best
// keepers of the board shown and the signed-in keeper's own rank, wherever it
// stands. Everything comes from the service's memory, so switching boards
// never waits.
#include <cstddef>
#include <vector>

#include "platform/object.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"

namespace tk {

class LeaderboardScreen : public tw::Component {
 public:
  static constexpr std::size_t shownRows = 10;
  static constexpr tw::Color ownRowColor = tw::Color::rgb8(196, 92, 38);

  struct Row {
    tw::Ref<tw::GameObject> object;
    tw::Ref<tw::Label> rank;
    tw::Ref<tw::Label> player;
    tw::Ref<tw::Label> score;
  };

  tw::Ref<tw::Label> title;
  tw::Ref<tw::Label> caption;    // what the board's numbers count
  std::vector<tw::Ref<tw::Button>> tabs;  // one per board, in the table's order
  std::vector<Row> rows;         // shownRows of them, best first
  tw::Ref<tw::Label> emptyNote;  // shown while the board has no scores
  tw::Ref<tw::Label> ownRank;
  tw::Color rowColor = tw::Color::rgb8(0, 0, 0);
  tw::Color tabShown = tw::Color::rgb8(196, 92, 38);  // the tab of the board shown
  tw::Color tabOther = tw::Color::rgb8(0x3a, 0x33, 0x48);

  void show(std::size_t board);
  // A tab pressed: the board shows, with a tap to hear.
  void choose(std::size_t board);
  std::size_t shownBoard() const { return board_; }
  void openAchievements();
  void close();

 protected:
  void onStarted() override { show(board_); }

 private:
  std::size_t board_ = 0;
};

}  // namespace tk
