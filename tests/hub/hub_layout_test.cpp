// The hub as it is drawn: everything whole on the screen and nothing lying over
// what the keeper reads, with the longest name the name entry takes.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/ui_snapshot.h"
#include "tests/hub/hub_fixture.h"

namespace tktest {
namespace {

TEST_F(HubTest, EveryLabelAndButtonIsWholeOnScreenAndUncoveredWithALongName) {
  tk::Player p = returning();
  p.playerName = "Bartholomew Grimsbyy";  // twenty letters, the most a name may have
  p.savedStatsToAdd = 3;                  // the banner and the plus buttons show
  openHub(p);
  frames(60);  // the curtain has lifted
  const auto ui = tw::uiSnapshot(engine());
  ASSERT_FALSE(ui.empty());
  for (const auto& item : ui) {
    const std::string name = item["name"];
    const auto& r = item["rect"];
    EXPECT_GE(r[0].get<float>(), 0.0f) << name;
    EXPECT_GE(r[1].get<float>(), 0.0f) << name;
    EXPECT_LE(r[0].get<float>() + r[2].get<float>(), 720.0f) << name;
    EXPECT_LE(r[1].get<float>() + r[3].get<float>(), 1280.0f) << name << " runs off the top";
    EXPECT_FALSE(item.contains("coveredBy")) << name << " is covered by " << item.value("coveredBy", nlohmann::json()).dump();
  }
  EXPECT_EQ(text(hub().damage), "0") << "the count stays the plain number; the sign is the card's";
}

}  // namespace
}  // namespace tktest
