#pragma once
// The texts of the combat display's labels. The markup tags are part of the
// text the label holds; the closing tags of the two pulse steps differ in
// order on purpose, as the display has always written them.
//
// Each one puts its text together on the stack, never in a text of its own:
// the labels hear every hit and every strike, and a text rebuilt each time
// would cost an allocation. A label whose text keeps its length (as most hits
// leave it) takes the new characters in place; only one of another length is
// given a new text.
#include <string>
#include <string_view>

namespace tk::labels {

void health(std::string& text, int hp, int max);               // player health and mana: "hp / max"
void playerPulseFirst(std::string& text, int hp, int max);     // red and enlarged
void playerPulseSecond(std::string& text, int hp, int max);    // back to the normal size
void enemyHealth(std::string& text, int hp, int maxHP);        // the adventurer event
void enemyPulseFirst(std::string& text, int hp, int maxHP);
void enemyPulseSecond(std::string& text, int hp, int maxHP);
void enemyDefeated(std::string& text, int hp, int maxHP);
void number(std::string& text, int value);                     // a count alone: the run's gold, the best tile
void plain(std::string& text, std::string_view shown);         // a text as it stands: a name

}  // namespace tk::labels
