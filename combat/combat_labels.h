#pragma once
// The texts of the combat display's labels. The markup tags are part of the
// text the label holds; the closing tags of the two pulse steps differ in
// order on purpose, as the display has always written them.
//
// Each one puts its text together on the stack and writes the label only when
// the text differs from what it holds: the labels hear every hit and every
// strike, most of which leave a label's figures as they were, and a label
// rewritten each time would cost the copy (and a text rebuilt, an allocation).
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
