#pragma once
// The sorting orders of the screens' layers, back to front, in one place so
// every scene agrees on what lies over what. An effect never lies over the
// numbers, labels and panels above it.
namespace tk::layer {

inline constexpr int screen = 0;        // a scene's canvas: backdrop, board, fighters and their effects
inline constexpr int tileNumbers = 1;   // the tiles' numbers, over every effect the board makes
inline constexpr int slash = 30;        // the hit slash, across a fighter
inline constexpr int nearDeath = 40;    // the red edge while the keeper is near death
inline constexpr int fightText = 41;    // floating numbers and "Level up!", over every effect of the fight
inline constexpr int hud = 42;          // the fight's bars, names, counters and buttons
inline constexpr int panel = 44;        // the hub's panels: name entry, feats, dungeon, minions, leaderboards
inline constexpr int tutorial = 45;     // tutorial messages
inline constexpr int panelOver = 47;    // a screen opened from a panel: summoning, the service's trophies
inline constexpr int dailyReward = 48;  // the daily reward's window, over every hub panel
inline constexpr int dialog = 50;       // the dialog box
inline constexpr int gameOver = 50;     // the game-over screen
inline constexpr int celebration = 55;  // coin, gem and star bursts, over the screens and the dialog box
inline constexpr int feat = 56;         // a feat's banner, over the bursts that celebrate it
inline constexpr int question = 60;     // yes/no questions
inline constexpr int warning = 70;      // flashing warnings
inline constexpr int curtain = 100;     // the scene transition

}  // namespace tk::layer
