#include "combat/combat_labels.h"

#include <charconv>
#include <initializer_list>
#include <string_view>

namespace tk::labels {

namespace {

// One piece of a label: markup as it stands, or a number in decimal.
struct Piece {
  Piece(const char* s) : markup(s) {}
  Piece(int v) : number(v), isNumber(true) {}
  std::string_view markup;
  int number = 0;
  bool isNumber = false;
};

void write(std::string& text, std::initializer_list<Piece> pieces) {
  text.clear();
  for (const Piece& p : pieces) {
    if (!p.isNumber) {
      text.append(p.markup);
      continue;
    }
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, p.number).ptr;
    text.append(digits, end);
  }
}

}  // namespace

void health(std::string& text, int hp, int max) { write(text, {hp, " / ", max}); }

void playerPulseFirst(std::string& text, int hp, int max) {
  write(text, {"<color=red><size=120%>", hp, "</size></color> / ", max});
}

void playerPulseSecond(std::string& text, int hp, int max) {
  write(text, {"<color=#FF6A58><size=100%>", hp, "</color></size> / ", max});
}

void enemyHealth(std::string& text, int hp, int maxHP) { write(text, {"<color=#FF6A58>", hp, " / ", maxHP, "</color>"}); }

void enemyPulseFirst(std::string& text, int hp, int maxHP) { playerPulseFirst(text, hp, maxHP); }

void enemyPulseSecond(std::string& text, int hp, int maxHP) { playerPulseSecond(text, hp, maxHP); }

void enemyDefeated(std::string& text, int hp, int maxHP) { write(text, {"<color=red>", hp, "</color> / ", maxHP}); }

}  // namespace tk::labels
