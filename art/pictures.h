#pragma once
// The painters behind every registered texture, one function per picture or
// family of pictures. They are pure: the same arguments give the same pixels.
#include "art/color.h"
#include "platform/resources.h"

namespace tk::art {

// board_pictures.cpp
tw::ImageData makeTileFace();
tw::ImageData makeBoardFrame();
tw::ImageData makeBlocker();
tw::ImageData makeCountdownBlocker();

// keeper_sheet.cpp
tw::ImageData makeKeeperSheet();

// adventurer_sheet.cpp: variant 0..7 are the "sprites" looks; base is the grey figure.
tw::ImageData makeAdventurerSheet(int variant);
tw::ImageData makeAdventurerBase();
// The SwapTwo test pair: one idle frame at 64 by 64, grey and in loud colours.
tw::ImageData makeSwapFigure();
tw::ImageData makeSwapColours();

// boss_sheets.cpp: 0 paladin, 1 archmage, 2 berserker.
tw::ImageData makeBossSheet(int boss);

// backdrops.cpp: 0 crypt, 1 cavern, 2 hall.
tw::ImageData makeBackdrop(int which);
// The hub's war room, a still picture for the whole screen at half its size.
tw::ImageData makeWarRoom();
inline constexpr int warRoomWidth = 360, warRoomHeight = 640;

// icons.cpp
enum class Icon {
  coin, gem, heart, mana, sword, shield, statusFire, statusPoison, statusFreeze, padlock, star, starEmpty,
  spellFireball, spellFreeze, spellHeal, gear, back, trophy, hammer, summon
};
tw::ImageData makeIcon(Icon icon);
// A daily-reward prize picture, 0..5 in the order of the reward table.
tw::ImageData makeRewardPicture(int index);
// Twelve warm rays round a glow, fading outwards, for the prize to sit in.
tw::ImageData makePrizeRays();

// upgrade_icons.cpp: a dungeon upgrade's reward icon, 0..6 in the order of the reward lines.
tw::ImageData makeUpgradeIcon(int index);
// The tick on a finished upgrade's row, 64 by 64.
tw::ImageData makeCheckMark();

// effects.cpp
enum class Effect { coin, gem, star, slash, fireball, heal, frost };
tw::ImageData makeEffectSheet(Effect effect);
// The red glow along one screen edge while the keeper is near death: deepest
// at the edge, clear where it ends. `NearDeathEdge::side` glows from its left
// end (mirrored for the right), `NearDeathEdge::end` from its top (turned for
// the bottom); each is stretched along its edge.
enum class NearDeathEdge { side, end };
tw::ImageData makeNearDeathEdge(NearDeathEdge edge);
inline constexpr int nearDeathDepth = 32, nearDeathLength = 4;

// ui_pieces.cpp
enum class UiPiece { panel, button, buttonPressed, buttonDisabled, barBack, barFill, dialog, portraitFrame, row };
tw::ImageData makeUiPiece(UiPiece piece);

// app_icon.cpp: the game's icon for the desktop, painted at `size` by `size`.
tw::ImageData makeAppIcon(int size);

// portraits.cpp: speakers 0 keeper, 1 boss, 2 narrator; minions by catalogue ID.
tw::ImageData makeSpeakerPortrait(int speaker);
tw::ImageData makeMinionPortrait(int id);

// minion_figures.cpp: a minion's figure sheet (layouts.h, sheet::minion) by
// catalogue ID, and its body as its portrait shows it, with the portrait's light.
tw::ImageData makeMinionSheet(int id);
struct MinionBust {
  tw::ImageData figure;
  Color light;
};
MinionBust paintMinionBust(int id);
// The summoning circle: rings of runes round a star, glowing magenta, 256 by 256.
tw::ImageData makeSummoningCircle();
inline constexpr int summoningCircleSize = 256;

}  // namespace tk::art
