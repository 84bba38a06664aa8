#pragma once
// Names of the synthesised clips. Effects are "sfx/<number>" and are played by
// number; music is "music/<track>". The numbers below the ones the game plays
// by rule are free for new events (hits, spells, dialog) and named here so
// callers never write a bare number.
#include <array>
#include <string>

namespace tk::art::sound {

namespace sfx {
inline constexpr int upgrade = 0;       // a dungeon upgrade built or claimed; also the fallback
inline constexpr int revive = 1;        // game over: continue
inline constexpr int celebrate = 2;     // celebration, coin or gem burst, daily prize
inline constexpr int merge = 3;         // two tiles merge (thump) ...
inline constexpr int hit = 4;           // the adventurer is struck
inline constexpr int closePanel = 5;    // a panel closes, or the time service is unreachable
inline constexpr int titleButton = 6;   // a title-screen button
inline constexpr int mergeChime = 7;    // ... and the chime that follows it
inline constexpr int attack = 8;        // the adventurer strikes the keeper
inline constexpr int openPanel = 9;     // a panel opens
inline constexpr int levelUp = 10;      // the keeper gains a level
inline constexpr int swipe = 11;        // a counted move; reward window; scene change
inline constexpr int statPoint = 12;    // a stat point spent
inline constexpr int rouletteTick = 13; // daily-reward picture change
inline constexpr int sceneChange = 14;  // the hub's scene change begins
inline constexpr int coin = 15;         // a coin collected
inline constexpr int gem = 16;          // a gem collected
inline constexpr int fireball = 17;     // fireball cast
inline constexpr int freeze = 18;       // freeze cast
inline constexpr int heal = 19;         // heal cast
inline constexpr int error = 20;        // not enough mana or coins; a refused action
inline constexpr int defeat = 21;       // the keeper falls: game over
inline constexpr int bossArrives = 22;  // a boss enters
inline constexpr int dialogBlip = 23;   // one typed character of a dialog
inline constexpr int adventurerFalls = 24;
inline constexpr int heartbeat = 25;    // one beat of the near-death loop, as long as the red edge's pulse
inline constexpr int count = 26;
}  // namespace sfx

// Sound numbers the game's rules play directly.
inline constexpr std::array<int, 12> playedByRule{0, 1, 2, 3, 5, 6, 7, 9, 11, 12, 13, 14};

inline constexpr int musicTracks = 20;
inline constexpr int hubTheme = 18;
inline constexpr int titleTheme = 19;

std::string sfxName(int number);   // "sfx/<number>"
std::string musicName(int track);  // "music/<track>"

}  // namespace tk::art::sound
