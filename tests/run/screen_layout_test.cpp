// Panels laid over a screen must leave what the player reads and uses in sight.
#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

bool overlap(const tw::Rect& a, const tw::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

using ScreenLayout = tktest::RunTest;

// A fresh keeper reads the tutorial over a live board: on messages 2 and 5
// the grid takes swipes, and the fight's labels show what they do.
TEST_F(ScreenLayout, BoardTutorialMessagesLeaveTheGridLabelsAndReturnButtonInSight) {
  launch();
  std::vector<tw::GameObject*> messages;
  engine().forEachObject([&messages](tw::GameObject& o) {
    if (o.name.starts_with("TutorialMessage")) messages.push_back(&o);
  });
  ASSERT_EQ(messages.size(), 7u);
  for (const char* name : {"BoardFrame", "ReturnButton", "PlayerName", "EnemyName", "EnemyHealthBar", "PlayerHealthBar",
                           "PlayerManaBar", "CountdownBar", "CountdownIcon"}) {
    const auto* kept = engine().findByName(name);
    ASSERT_NE(kept, nullptr) << name;
    for (const auto* message : messages) EXPECT_FALSE(overlap(message->worldRect(), kept->worldRect())) << message->name << " covers " << name;
  }
}

}  // namespace
