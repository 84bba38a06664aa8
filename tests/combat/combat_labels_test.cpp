#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "combat/combat_labels.h"

namespace tk {
namespace {

// Each label is written over whatever the label held before: longer, shorter,
// or as long (which takes the new characters in place).
TEST(CombatLabels, TextsAreExactToTheByteWhateverTheLabelHeld) {
  using Writer = void (*)(std::string&, int, int);
  struct Case {
    Writer write;
    int hp, max;
    const char* text;
  };
  const Case cases[] = {
      {labels::health, 80, 180, "80 / 180"},
      {labels::playerPulseFirst, 80, 180, "<color=red><size=120%>80</size></color> / 180"},
      {labels::playerPulseSecond, 80, 180, "<color=#FF6A58><size=100%>80</color></size> / 180"},
      {labels::enemyHealth, 12, 250, "<color=#FF6A58>12 / 250</color>"},
      {labels::enemyPulseFirst, 12, 250, "<color=red><size=120%>12</size></color> / 250"},
      {labels::enemyPulseSecond, 0, 250, "<color=#FF6A58><size=100%>0</color></size> / 250"},
      {labels::enemyDefeated, 0, 250, "<color=red>0</color> / 250"},
      {labels::health, -3, 7, "-3 / 7"},
      {labels::health, -2147483647 - 1, 2147483647, "-2147483648 / 2147483647"},
      // The longest text there is: it must fit the room it is put together in.
      {labels::playerPulseSecond, -2147483647 - 1, -2147483647 - 1,
       "<color=#FF6A58><size=100%>-2147483648</color></size> / -2147483648"},
      {[](std::string& t, int v, int) { labels::number(t, v); }, 1024, 0, "1024"},
      {[](std::string& t, int v, int) { labels::number(t, v); }, -2147483647 - 1, 0, "-2147483648"},
      {[](std::string& t, int, int) { labels::plain(t, "x"); }, 0, 0, "x"},
  };
  for (const std::string before : {"", "x", "a label that held a much longer text than any of these"}) {
    for (const Case& c : cases) {
      std::string text = before;
      c.write(text, c.hp, c.max);
      EXPECT_EQ(text, c.text) << "over \"" << before << "\"";
    }
  }
  for (const Case& c : cases) {
    std::string text(std::string_view(c.text).size(), '#');
    c.write(text, c.hp, c.max);
    EXPECT_EQ(text, c.text) << "over a text as long";
  }
}

}  // namespace
}  // namespace tk
