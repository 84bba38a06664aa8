#pragma once
// The texts of the combat display's labels. The markup tags are part of the
// text the label holds; the closing tags of the two pulse steps differ in
// order on purpose, as the display has always written them.
#include <string>

namespace tk::labels {

std::string health(int hp, int max);               // player health and mana: "hp / max"
std::string playerPulseFirst(int hp, int max);     // red and enlarged
std::string playerPulseSecond(int hp, int max);    // back to the normal size
std::string enemyHealth(int hp, int maxHP);        // the adventurer event
std::string enemyPulseFirst(int hp, int maxHP);
std::string enemyPulseSecond(int hp, int maxHP);
std::string enemyDefeated(int hp, int maxHP);

}  // namespace tk::labels
