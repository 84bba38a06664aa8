#pragma once
// How the sheets are laid out: frames of equal size in one row, left to right,
// and the fixed borders of the pictures meant to be stretched as nine slices.
#include "platform/resources.h"

namespace tk::art {

struct SheetLayout {
  int frameWidth = 0, frameHeight = 0, frames = 1;
  constexpr int width() const { return frameWidth * frames; }
  constexpr int height() const { return frameHeight; }
  constexpr tw::PixelRect frame(int i) const { return {i * frameWidth, 0, frameWidth, frameHeight}; }
};

namespace sheet {
// The keeper: idle breathing, a two-step spell cast, a strike, and a flinch.
inline constexpr SheetLayout keeper{128, 128, 6};
enum KeeperFrame { keeperIdle0, keeperIdle1, keeperCast0, keeperCast1, keeperAttack, keeperHurt };

// Every adventurer sheet (base and all "sprites" variants) has this layout.
inline constexpr SheetLayout adventurer{128, 128, 6};
enum AdventurerFrame { advIdle0, advIdle1, advHurt, advAttack0, advAttack1, advAttack2 };

inline constexpr SheetLayout boss{192, 192, 4};
enum BossFrame { bossIdle0, bossIdle1, bossAttack, bossHurt };

// Every minion's figure: breathing in and out, a wind-up and the strike.
inline constexpr SheetLayout minion{128, 128, 4};
enum MinionFrame { minionIdle0, minionIdle1, minionWindUp, minionStrike };

// Particle sheets: play frames in order (or pick one at random for sparkles).
inline constexpr SheetLayout coin{32, 32, 8};      // a coin turning once
inline constexpr SheetLayout gem{32, 32, 6};       // a gem with a travelling glint
inline constexpr SheetLayout star{48, 48, 6};      // a star popping and fading
inline constexpr SheetLayout slash{128, 128, 5};   // a claw slash sweeping and fading
inline constexpr SheetLayout fireball{64, 64, 4};  // a flickering fireball, flying right
inline constexpr SheetLayout heal{48, 48, 6};      // rising green crosses and motes
inline constexpr SheetLayout frost{48, 48, 6};     // an ice crystal glinting
}  // namespace sheet

struct NineSlice {
  int left = 0, top = 0, right = 0, bottom = 0;
};
namespace slice {
inline constexpr NineSlice panel{28, 28, 28, 28};       // ui/panel, 128 by 128
inline constexpr NineSlice button{24, 24, 24, 28};      // ui/button*, 192 by 72
inline constexpr NineSlice bar{12, 12, 12, 12};         // ui/bar_back and ui/bar_fill, 128 by 28
inline constexpr NineSlice dialog{40, 40, 40, 40};      // ui/dialog, 256 by 128
inline constexpr NineSlice row{20, 20, 20, 20};         // ui/row, 192 by 96
}  // namespace slice

// Sizes of the single pictures.
inline constexpr int tileSize = 128;
inline constexpr int boardFrameSize = 512;
// The sixteen wells of board/frame: well (row, col) starts at
// boardMargin + index * (boardCell() + boardGap) on each axis.
inline constexpr int boardMargin = 16, boardGap = 12;
constexpr int boardCell() { return (boardFrameSize - 2 * boardMargin - 3 * boardGap) / 4; }
inline constexpr int iconSize = 64;
inline constexpr int appIconSize = 128;
inline constexpr int portraitSize = 128;
inline constexpr int rewardSize = 128;
inline constexpr int upgradeIconSize = 96;
inline constexpr int backdropWidth = 512, backdropHeight = 256;

}  // namespace tk::art
