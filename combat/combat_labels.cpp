#include "combat/combat_labels.h"

#include <charconv>
#include <cstring>
#include <initializer_list>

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

// Room for the longest label, the second pulse step: 44 characters of markup
// and two numbers of at most 11 characters each (sign and ten digits).
constexpr std::size_t kRoom = 80;

void write(std::string& text, std::initializer_list<Piece> pieces) {
  char line[kRoom];
  char* at = line;
  char* const end = line + sizeof line;
  for (const Piece& p : pieces) {
    if (p.isNumber) {
      at = std::to_chars(at, end, p.number).ptr;  // never short of room: see kRoom
      continue;
    }
    std::memcpy(at, p.markup.data(), p.markup.size());
    at += p.markup.size();
  }
  const std::string_view shown(line, static_cast<std::size_t>(at - line));
  if (text != shown) text.assign(shown);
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

void number(std::string& text, int value) { write(text, {value}); }

void plain(std::string& text, std::string_view shown) {
  if (text != shown) text.assign(shown);
}

}  // namespace tk::labels
