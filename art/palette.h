#pragma once
// The one palette every picture is painted from. The dungeon is dark (deep
// purples and slate), lit by torches (amber, ember), with blood red for danger
// and cold blues for magic. Outlines use `ink`, never pure black, so figures sit
// in the scene instead of being cut out of it. Colours are grouped by what they
// are for; pick the role, not the hue.
#include "art/color.h"

namespace tk::art::pal {

// Darkness and stone, from the deepest shadow up.
inline constexpr Color ink = hex(0x140c1c);
inline constexpr Color night = hex(0x1e1630);
inline constexpr Color dusk = hex(0x2b2142);
inline constexpr Color slateDeep = hex(0x352d4f);
inline constexpr Color slate = hex(0x4a4366);
inline constexpr Color slateLight = hex(0x686285);
inline constexpr Color stone = hex(0x8a84a3);
inline constexpr Color stoneLight = hex(0xb3aec6);
inline constexpr Color mist = hex(0xdcd7ea);

// Torchlight and treasure.
inline constexpr Color torch = hex(0xf2a33a);
inline constexpr Color torchLight = hex(0xffd27a);
inline constexpr Color ember = hex(0xe0652b);
inline constexpr Color emberDeep = hex(0x9c3a1c);
inline constexpr Color gold = hex(0xffcf4a);
inline constexpr Color goldLight = hex(0xfff0a8);
inline constexpr Color goldDeep = hex(0xb8781a);

// Danger.
inline constexpr Color blood = hex(0xc0283e);
inline constexpr Color bloodLight = hex(0xf0596a);
inline constexpr Color bloodDeep = hex(0x6e1428);

// Magic and status.
inline constexpr Color mana = hex(0x4f9dff);
inline constexpr Color manaLight = hex(0xa6d4ff);
inline constexpr Color manaDeep = hex(0x2a47a8);
inline constexpr Color frost = hex(0x9feaff);
inline constexpr Color frostDeep = hex(0x3d8fc4);
inline constexpr Color poison = hex(0x86d13a);
inline constexpr Color poisonDeep = hex(0x3f7a1e);
inline constexpr Color heal = hex(0x5bb411);  // the green of healing numbers
inline constexpr Color healLight = hex(0xb6f27a);
inline constexpr Color gem = hex(0xd24cff);
inline constexpr Color gemLight = hex(0xf3b8ff);
inline constexpr Color gemDeep = hex(0x7a1fa8);

// People and things.
inline constexpr Color bone = hex(0xf1e6cc);
inline constexpr Color parchment = hex(0xd8c49a);
inline constexpr Color leather = hex(0x7a4a2e);
inline constexpr Color leatherDeep = hex(0x4a2a1c);
inline constexpr Color wood = hex(0x8c5a34);
inline constexpr Color steel = hex(0xb8c2d6);
inline constexpr Color steelDeep = hex(0x5d6685);
inline constexpr Color skin = hex(0xf0c29a);
inline constexpr Color skinDeep = hex(0xc48a66);
inline constexpr Color keeperSkin = hex(0x9fd6b8);  // the keeper is not quite human
inline constexpr Color keeperSkinDeep = hex(0x5f9a86);
inline constexpr Color eyeGlow = hex(0xfff27a);
inline constexpr Color robe = hex(0x5e3d94);  // the keeper's colours
inline constexpr Color robeDeep = hex(0x34215a);

inline constexpr Color white = hex(0xffffff);
inline constexpr Color clear = Color{0, 0, 0, 0};

}  // namespace tk::art::pal
