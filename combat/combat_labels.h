#pragma once
// The texts of the combat display's labels. The markup tags are part of the
// text the label holds; the closing tags of the two pulse steps differ in
// order on purpose, as the display has always written them.
//
// Each one writes over the text it is given, keeping its room: the labels
// change on every hit and every strike, and a text rebuilt each time would
// cost an allocation each time.
#include <string>

namespace tk::labels {

void health(std::string& text, int hp, int max);               // player health and mana: "hp / max"
void playerPulseFirst(std::string& text, int hp, int max);     // red and enlarged
void playerPulseSecond(std::string& text, int hp, int max);    // back to the normal size
void enemyHealth(std::string& text, int hp, int maxHP);        // the adventurer event
void enemyPulseFirst(std::string& text, int hp, int maxHP);
void enemyPulseSecond(std::string& text, int hp, int maxHP);
void enemyDefeated(std::string& text, int hp, int maxHP);

}  // namespace tk::labels
