// Tutorial messages lie over a live screen: they must leave what the player
// reads and uses in sight (on the board, the grid takes swipes on messages 2
// and 5 and the adventurer is what they teach about; in the hub, the messages
// point at the buttons).
#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

bool overlap(const tw::Rect& a, const tw::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct Screen {
  const char* scene;
  std::vector<const char*> keptInSight;
};

class TutorialLayout : public tktest::RunTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(TutorialLayout, MessagesCoverNothingThePlayerNeeds) {
  tk::Player fresh;
  fresh.playerName = "Ada";
  fresh.savedStatsToAdd = 3;  // the hub's stat-point banner and plus buttons show
  previousLaunch(std::nullopt, fresh);
  launch();
  engine().loadSceneNow(GetParam().scene);
  frames(1);
  std::vector<tw::GameObject*> messages;
  engine().forEachObject([&messages](tw::GameObject& o) {
    if (o.name.starts_with("TutorialMessage")) messages.push_back(&o);
  });
  ASSERT_FALSE(messages.empty());
  for (const char* name : GetParam().keptInSight) {
    const auto* kept = engine().findByName(name);
    ASSERT_NE(kept, nullptr) << name;
    for (const auto* message : messages) {
      EXPECT_FALSE(overlap(message->worldRect(), kept->worldRect())) << message->name << " covers " << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialLayout,
                         ::testing::Values(Screen{"board",
                                                  {"BoardFrame", "ReturnButton", "PlayerName", "EnemyName",
                                                   "EnemyHealthBar", "PlayerHealthBar", "PlayerManaBar", "CountdownBar",
                                                   "CountdownIcon", "Adventurer"}},
                                           Screen{"warRoom",
                                                  {"BoardButton", "FeatsButton", "LeaderboardButton", "DungeonButton",
                                                   "MinionButton", "StatBanner", "HpPlus", "MpPlus", "DmgPlus",
                                                   "GoldCard", "GemCard"}}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
