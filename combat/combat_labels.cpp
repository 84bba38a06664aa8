#include "combat/combat_labels.h"

#include <charconv>
#include <cstddef>
#include <cstring>

namespace tk::labels {

namespace {

// A number in decimal takes at most a sign and ten digits.
constexpr std::size_t kNumberRoom = 11;

// The room a piece takes in the line: a literal its own characters, a number
// the most it can need.
template <class Piece>
struct RoomOf;
template <std::size_t N>
struct RoomOf<char[N]> {
  static constexpr std::size_t value = N - 1;
};
template <>
struct RoomOf<int> {
  static constexpr std::size_t value = kNumberRoom;
};

template <std::size_t N>
inline void put(char*& at, const char (&markup)[N]) {
  // The length is known here, so the copy is a few moves, not a call.
  std::memcpy(at, markup, N - 1);
  at += N - 1;
}

inline void put(char*& at, int value) { at = std::to_chars(at, at + kNumberRoom, value).ptr; }

// Puts the pieces together in a line just long enough for them. Copying the
// line over a label of the same length costs what comparing the two would,
// so it is not compared first. A pulse's two beats differ in length, so most
// writes change it: the text is cut or lengthened in its own room and the
// line copied over it, which costs less than the string's assignment.
template <class... Pieces>
void write(std::string& text, const Pieces&... pieces) {
  char line[(RoomOf<Pieces>::value + ...)];
  char* at = line;
  (put(at, pieces), ...);
  const auto length = static_cast<std::size_t>(at - line);
  if (text.size() != length) text.resize(length);
  std::memcpy(text.data(), line, length);
}

}  // namespace

void health(std::string& text, int hp, int max) { write(text, hp, " / ", max); }

void playerPulseFirst(std::string& text, int hp, int max) {
  write(text, "<color=red><size=120%>", hp, "</size></color> / ", max);
}

void playerPulseSecond(std::string& text, int hp, int max) {
  write(text, "<color=#FF6A58><size=100%>", hp, "</color></size> / ", max);
}

void enemyHealth(std::string& text, int hp, int maxHP) { write(text, "<color=#FF6A58>", hp, " / ", maxHP, "</color>"); }

void enemyPulseFirst(std::string& text, int hp, int maxHP) { playerPulseFirst(text, hp, maxHP); }

void enemyPulseSecond(std::string& text, int hp, int maxHP) { playerPulseSecond(text, hp, maxHP); }

void enemyDefeated(std::string& text, int hp, int maxHP) { write(text, "<color=red>", hp, "</color> / ", maxHP); }

void number(std::string& text, int value) { write(text, value); }

void plain(std::string& text, std::string_view shown) {
  if (text != shown) text.assign(shown);
}

}  // namespace tk::labels
