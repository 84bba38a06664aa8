/*
 * Describes two full-screen cards as templates: the score boards with their tabs, and the
 * scrolling trophy list. Each builder puts the screen component on the root, lays out the card and
 * hands the component pointers to the parts it will fill. Most labels therefore start empty, and
 * the texts, the chosen tab and the visible rows are left to the component. Buttons call straight
 * back into that component, which shares the root with them.
 */
#include "scenes/service_screens.h"
#include "scenes/screen_layers.h"

#include <string>

#include "art/art_names.h"
#include "collection/leaderboard_screen.h"
#include "collection/service_achievements_screen.h"
#include "collection/service_ids.h"
#include "scenes/ui_parts.h"

namespace tk {

namespace {

// These are row pitches, not face heights: a score row's face is 6 shorter and a trophy's 10
// shorter, which leaves the gaps between rows.
constexpr float kScoreRowHeight = 62.0f;
constexpr float kTrophyRowHeight = 112.0f;
constexpr tw::Color kRowColor = tw::Color::rgb8(247, 238, 214);
constexpr tw::Color kFaint = tw::Color::rgb8(110, 96, 80);

// The tabs' short names, in the order of the table's boards.
constexpr const char* kTabNames[] = {"DeepestFoeTab", "GoldHoardedTab", "BiggestTileTab"};
constexpr const char* kTabCaptions[] = {"Foes", "Gold", "Tiles"};
// The tab loop runs to the number of boards and indexes both arrays, so a new board needs a name
// and a caption at the same position. This check counts the names.
static_assert(std::size(kTabNames) == service::kLeaderboards.size());

// Only the text moves to the left; the position is still the label's centre. A label at x 40 and
// 460 wide starts its text at -190.
tw::Label& leftLabel(tw::GameObject& parent, std::string name, tw::Vec2 at, tw::Vec2 size, std::string text, float font,
                     tw::Color color) {
  auto& l = ui::label(parent, std::move(name), at, size, std::move(text), font, color);
  l.align = tw::TextAlign::left;
  return l;
}

// Returns the card rather than the root, so callers place their parts from the card's centre. The
// trophies pass a higher layer than the leaderboards, 47 against 44, and so lie over them.
tw::GameObject& screenCard(tw::GameObject& root, int layer) {
  root.addComponent<tw::ScreenLayer>().sortingOrder = layer;
  ui::veil(root);
  return ui::panel(root, "Card", {360, 640}, {660, 1120}, ui::parchment, 28.0f);
}

void buildTrophyRow(tw::GameObject& root) {
  root.transform.size = {600, kTrophyRowHeight};
  ui::panel(root, "Face", {0, 0}, {596, kTrophyRowHeight - 10}, kRowColor, 16.0f).getComponent<tw::Image>()->raycastTarget =
      false;
  ui::icon(root, "Trophy", art::key::trophy, {-250, 0}, {68, 68});
  // Both icons stand on the same spot and neither is hidden here, so this builder does not settle
  // which one a row shows.
  ui::icon(root, "Lock", art::key::padlock, {-250, 0}, {56, 56});
  // Three lines from one left edge: what it is, what earns it, and whether it is had.
  leftLabel(root, "Title", {40, 28}, {460, 40}, "", 28.0f, ui::ink).bold = true;
  leftLabel(root, "Description", {40, -4}, {460, 32}, "", 22.0f, ui::ink);
  leftLabel(root, "Status", {40, -34}, {460, 28}, "", 20.0f, kFaint);
}

}  // namespace

tw::Template leaderboardScreenTemplate() {
  return {"LeaderboardScreen", [](tw::GameObject& root) {
            auto& card = screenCard(root, layer::panel);
            auto& screen = root.addComponent<LeaderboardScreen>();
            ui::icon(card, "Star", art::key::star, {-230, 490}, {64, 64});
            screen.title = &ui::label(card, "LeaderboardTitle", {20, 490}, {420, 80}, "", 52.0f, ui::ink);
            screen.title->bold = true;
            for (std::size_t i = 0; i < service::kLeaderboards.size(); ++i) {
              // Gives -210, 0 and 210 for three boards, with gaps of 20 between the tabs. A fourth
              // would land at 420, outside the card's half width of 330.
              const float x = -210.0f + 210.0f * static_cast<float>(i);
              // The index is copied because the loop is over by the time of a tap; it matches the
              // tab's place in the screen's list.
              auto& tab = ui::button(card, kTabNames[i], {x, 405}, {190, 74}, kTabCaptions[i], ui::stoneLight,
                                     [&screen, i] { screen.choose(i); });
              screen.tabs.emplace_back(&tab);
            }
            screen.tabShown = ui::ember;
            screen.tabOther = ui::stoneLight;
            screen.caption = &ui::label(card, "BoardCaption", {0, 342}, {600, 40}, "", 26.0f, kFaint);
            for (std::size_t i = 0; i < LeaderboardScreen::shownRows; ++i) {
              // Rows go down from 280 in steps of 62, so the fifth is at 32. Ten fit above the
              // player's own rank line; an eleventh would reach down to -368 and run into its top
              // at -347.
              const float y = 280.0f - kScoreRowHeight * static_cast<float>(i);
              auto& row = ui::panel(card, "ScoreRow", {0, y}, {600, kScoreRowHeight - 6},
                                    i % 2 == 0 ? kRowColor : ui::parchment, 12.0f);
              row.getComponent<tw::Image>()->raycastTarget = false;
              LeaderboardScreen::Row r;
              r.object = &row;
              r.rank = &ui::label(row, "Rank", {-255, 0}, {70, 50}, "", 30.0f, ui::ink);
              r.rank->bold = true;
              r.player = &leftLabel(row, "Player", {-20, 0}, {330, 50}, "", 30.0f, ui::ink);
              auto& score = ui::label(row, "Score", {215, 0}, {150, 50}, "", 30.0f, ui::ink);
              score.align = tw::TextAlign::right;
              r.score = &score;
              // Rows are made once, up to the fixed count, and stay hidden until they are needed,
              // so a short board shows no blank strips.
              row.setActive(false);
              screen.rows.push_back(r);
            }
            screen.rowColor = ui::ink;
            screen.emptyNote = &ui::label(card, "EmptyBoard", {0, 0}, {560, 120},
                                          "No scores yet.\nDefend the dungeon to make the first!", 32.0f, kFaint);
            screen.ownRank = &ui::label(card, "OwnRank", {0, -375}, {600, 56}, "", 32.0f, ui::ink);
            screen.ownRank->bold = true;
            ui::button(card, "TrophiesButton", {-150, -485}, {260, 90}, "Trophies", ui::stoneLight,
                       [&screen] { screen.openAchievements(); });
            ui::button(card, "CloseLeaderboard", {150, -485}, {260, 90}, "Close", ui::ember, [&screen] { screen.close(); });
          }};
}

tw::Template serviceAchievementsScreenTemplate() {
  return {"TrophyScreen", [](tw::GameObject& root) {
            auto& card = screenCard(root, layer::panelOver);
            auto& screen = root.addComponent<ServiceAchievementsScreen>();
            ui::icon(card, "Trophy", art::key::trophy, {-170, 490}, {72, 72});
            ui::label(card, "Heading", {30, 490}, {320, 80}, "Trophies", 56.0f, ui::ink).bold = true;
            screen.summary = &ui::label(card, "TrophySummary", {0, 425}, {600, 44}, "", 28.0f, kFaint);
            auto& list = ui::panel(card, "TrophyList", {0, -20}, {620, 840}, tw::Color::rgb8(222, 204, 166), 18.0f);
            list.addComponent<tw::ScrollContent>();
            screen.list = &list;
            screen.row = tw::Template{"TrophyRow", buildTrophyRow};
            // The same constant sizes the row's root, and the two must agree or rows would overlap
            // or drift apart. At 112 each, the 840-high list shows seven and a half rows.
            screen.rowHeight = kTrophyRowHeight;
            ui::button(card, "CloseTrophies", {0, -495}, {300, 90}, "Close", ui::ember, [&screen] { screen.close(); });
          }};
}

}  // namespace tk
