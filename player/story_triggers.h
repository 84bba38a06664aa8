#pragma once
// The story and progress triggers the game's rules give a meaning of their
// own, by their number in the player record (0 to 29). The others are carried
// as data by dialogs, tutorials and dungeon upgrades.
namespace tk::trigger {

inline constexpr int count = 30;

inline constexpr int nameChosen = 1;            // set by the name entry; the hub's opening dialog plays until then
inline constexpr int reachedLevelTwo = 2;       // set on the way to level 2
inline constexpr int achievementsWritten = 4;   // the achievement list has been written once
inline constexpr int upgradesWritten = 5;       // the upgrade list has been written once
inline constexpr int moreHealth = 7;            // firing it raises the base health by 10
inline constexpr int moreMana = 8;              // firing it raises the base mana by 5; the spell panel shows
inline constexpr int upgradesOpen = 10;         // the dungeon-upgrade panel can be opened
inline constexpr int slowerAdventurers = 11;    // firing it adds a move to every adventurer's countdown
inline constexpr int fireballUnlocked = 12;     // 12, 13 and 14 unlock spells 0, 1 and 2
inline constexpr int freezeUnlocked = 13;
inline constexpr int healUnlocked = 14;
inline constexpr int minionsOpen = 15;          // the hub's minion button works
inline constexpr int bossArrivalSeen = 16;      // until it is set, a boss's arrival plays dialog 4
inline constexpr int bossBlockerSeen = 17;      // until it is set, a boss's first blocker plays dialog 5

constexpr bool valid(int id) { return id >= 0 && id < count; }

}  // namespace tk::trigger
