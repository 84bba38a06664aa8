#pragma once
// Keys of every texture the game paints, as "folder/name". Scenes and
// components refer to pictures only through these names; art/README.md says
// what each one shows. Sheet layouts (frame sizes and order) are in layouts.h.
#include <array>
#include <string>
#include <string_view>

namespace tk::art::key {

// The board. Faces are light grey so the tile style's colour tints them.
inline constexpr std::string_view tile = "board/tile";
inline constexpr std::string_view boardFrame = "board/frame";
inline constexpr std::string_view blocker = "board/blocker";
inline constexpr std::string_view countdownBlocker = "board/blocker_countdown";

// Figures (sprite sheets, frames in one row).
inline constexpr std::string_view keeper = "figures/keeper";
// The adventurer figure as the animator sees it; the look comes from one of the
// "sprites" sheets through the SwapTwo shader.
inline constexpr std::string_view adventurerBase = "figures/adventurer_base";
inline constexpr std::string_view adventurerFolder = "sprites";
inline constexpr int adventurerVariants = 8;
std::string adventurer(int variant);  // "sprites/adventurer_<variant>"
inline constexpr std::array<std::string_view, 3> bosses{"figures/boss_paladin", "figures/boss_archmage",
                                                         "figures/boss_berserker"};

// Scrolling backdrops behind the adventurer, seamless left to right.
inline constexpr std::array<std::string_view, 3> backdrops{"backdrops/crypt", "backdrops/cavern", "backdrops/hall"};
// The hub's war room, behind its cards.
inline constexpr std::string_view warRoom = "backdrops/war_room";

// Icons, 64 by 64.
inline constexpr std::string_view coin = "icons/coin";
inline constexpr std::string_view gem = "icons/gem";
inline constexpr std::string_view heart = "icons/heart";
inline constexpr std::string_view mana = "icons/mana";
inline constexpr std::string_view sword = "icons/sword";
inline constexpr std::string_view shield = "icons/shield";
inline constexpr std::string_view statusFire = "icons/status_fire";
inline constexpr std::string_view statusPoison = "icons/status_poison";
inline constexpr std::string_view statusFreeze = "icons/status_freeze";
inline constexpr std::string_view padlock = "icons/padlock";
inline constexpr std::string_view star = "icons/star";
inline constexpr std::string_view starEmpty = "icons/star_empty";
inline constexpr std::string_view spellFireball = "icons/spell_fireball";
inline constexpr std::string_view spellFreeze = "icons/spell_freeze";
inline constexpr std::string_view spellHeal = "icons/spell_heal";
inline constexpr std::string_view gear = "icons/gear";
inline constexpr std::string_view back = "icons/back";
inline constexpr std::string_view trophy = "icons/trophy";
inline constexpr std::string_view hammer = "icons/hammer";
inline constexpr std::string_view summon = "icons/summon";
// In the order of the adventurer's status icons: fire, poison, freeze.
inline constexpr std::array<std::string_view, 3> statusIcons{statusFire, statusPoison, statusFreeze};
// In the order of the spell buttons: fireball, freeze, heal.
inline constexpr std::array<std::string_view, 3> spellIcons{spellFireball, spellFreeze, spellHeal};

// Particle sheets (frames in one row; see layouts.h).
inline constexpr std::string_view coinBurst = "effects/coin";
inline constexpr std::string_view gemBurst = "effects/gem";
inline constexpr std::string_view starBurst = "effects/star";
inline constexpr std::string_view slash = "effects/slash";
inline constexpr std::string_view fireball = "effects/fireball";
inline constexpr std::string_view healSparkle = "effects/heal";
inline constexpr std::string_view frostSparkle = "effects/frost";
// The circle a minion is summoned in.
inline constexpr std::string_view summoningCircle = "effects/summon_circle";
// The red edges of the screen while the keeper is near death: the sides, and
// the top and bottom.
inline constexpr std::string_view nearDeathSide = "effects/near-death-side";
inline constexpr std::string_view nearDeathEnd = "effects/near-death-end";

// Interface pieces. Panels and buttons are drawn to be stretched as nine slices.
inline constexpr std::string_view panel = "ui/panel";
inline constexpr std::string_view button = "ui/button";
inline constexpr std::string_view buttonPressed = "ui/button_pressed";
inline constexpr std::string_view buttonDisabled = "ui/button_disabled";
inline constexpr std::string_view barBack = "ui/bar_back";
inline constexpr std::string_view barFill = "ui/bar_fill";
inline constexpr std::string_view dialogBox = "ui/dialog";
inline constexpr std::string_view portraitFrame = "ui/portrait_frame";
inline constexpr std::string_view listRow = "ui/row";

// The game's own icon (the window's icon; the desktop's icons are painted from
// the same picture at every size they need).
inline constexpr std::string_view appIcon = "icons/app";

// Dialog speakers.
inline constexpr std::string_view portraitKeeper = "portraits/keeper";
inline constexpr std::string_view portraitBoss = "portraits/boss";
inline constexpr std::string_view portraitNarrator = "portraits/narrator";

// Daily-reward prize pictures in the order of the reward table: 0 large gold,
// 1 small gold, 2 gems, 3 bonus damage, 4 bonus mana, 5 bonus health.
inline constexpr int rewardPictures = 6;
std::string reward(int index);  // "rewards/<index>"
// Rays of light that turn behind the prize picture.
inline constexpr std::string_view prizeRays = "effects/prize_rays";
inline constexpr int prizeRaysSize = 256;

// Dungeon-upgrade reward icons in the order of the rows' reward lines: 0 damage
// per merge, 1 slower adventurers, 2 health, 3 mana, 4 revive, 5 passive gold,
// 6 passive gems.
inline constexpr int upgradeIcons = 7;
std::string upgradeIcon(int index);  // "upgrades/<index>"
inline constexpr std::string_view checkMark = "upgrades/check";  // a finished upgrade, 64 by 64

// Minions by catalogue ID: a portrait and a figure sheet each.
inline constexpr int minionLooks = 16;
std::string minion(int id);        // "minions/<id>", the portrait
std::string minionFigure(int id);  // "figures/minion_<id>"

// The SwapTwo shader's test pair: the same one-frame figure drawn in greys and in
// loud colours. Drawing swapFigure with swapColours in "_MainTex2" must show the
// colours (art/README.md, "The SwapTwo rule").
inline constexpr std::string_view swapFigure = "swap/figure";
inline constexpr std::string_view swapColours = "swap/colours";

}  // namespace tk::art::key
