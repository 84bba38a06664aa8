/*
 * Builds the texture keys that end in a number by appending the decimal value to a fixed prefix,
 * without checking it against the header's counts.
 */
#include "art/art_names.h"

namespace tk::art::key {

std::string adventurer(int variant) { return std::string(adventurerFolder) + "/adventurer_" + std::to_string(variant); }
std::string reward(int index) { return "rewards/" + std::to_string(index); }
std::string upgradeIcon(int index) { return "upgrades/" + std::to_string(index); }
std::string minion(int id) { return "minions/" + std::to_string(id); }
std::string minionFigure(int id) { return "figures/minion_" + std::to_string(id); }

}  // namespace tk::art::key
