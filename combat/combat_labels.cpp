#include "combat/combat_labels.h"

namespace tk::labels {

namespace {
std::string n(int v) { return std::to_string(v); }
}  // namespace

std::string health(int hp, int max) { return n(hp) + " / " + n(max); }

std::string playerPulseFirst(int hp, int max) {
  return "<color=red><size=120%>" + n(hp) + "</size></color> / " + n(max);
}

std::string playerPulseSecond(int hp, int max) {
  return "<color=#FF6A58><size=100%>" + n(hp) + "</color></size> / " + n(max);
}

std::string enemyHealth(int hp, int maxHP) { return "<color=#FF6A58>" + n(hp) + " / " + n(maxHP) + "</color>"; }

std::string enemyPulseFirst(int hp, int maxHP) { return playerPulseFirst(hp, maxHP); }

std::string enemyPulseSecond(int hp, int maxHP) { return playerPulseSecond(hp, maxHP); }

std::string enemyDefeated(int hp, int maxHP) { return "<color=red>" + n(hp) + "</color> / " + n(maxHP); }

}  // namespace tk::labels
