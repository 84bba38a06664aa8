/*
 * Binds texture keys to makers and to the sizes their pictures will have. registerArt goes through
 * the picture families in turn, giving fixed sizes to add and sheet layouts to addSheet, which
 * takes the size from the layout and hands on to add. The makers run later, so whatever they need
 * is captured by value. Where a loop index is both key index and maker argument, the two orders
 * must agree.
 */
#include "art/register_art.h"

#include "art/art_names.h"
#include "art/layouts.h"
#include "art/pictures.h"

#include <utility>

namespace tk::art {
namespace {

void add(tw::Resources& res, std::string_view key, tw::Resources::ImageMaker make, int width, int height) {
  const auto slash = key.rfind('/');
  // The key splits at its last slash, so "ui/portrait_frame" gives "ui" and "portrait_frame". A
  // key without a slash would be passed whole as both parts, since npos + 1 wraps to 0. Both parts
  // are views into the caller's text.
  res.addTexture(key.substr(0, slash), key.substr(slash + 1), std::move(make), width, height);
}

void addSheet(tw::Resources& res, std::string_view key, tw::Resources::ImageMaker make, const SheetLayout& layout) {
  add(res, key, std::move(make), layout.width(), layout.height());
}

}  // namespace

void registerArt(tw::Resources& res) {
  add(res, key::tile, makeTileFace, tileSize, tileSize);
  add(res, key::blocker, makeBlocker, tileSize, tileSize);
  add(res, key::countdownBlocker, makeCountdownBlocker, tileSize, tileSize);
  add(res, key::boardFrame, makeBoardFrame, boardFrameSize, boardFrameSize);

  addSheet(res, key::keeper, makeKeeperSheet, sheet::keeper);
  addSheet(res, key::adventurerBase, makeAdventurerBase, sheet::adventurer);
  for (int v = 0; v < key::adventurerVariants; ++v)
    addSheet(res, key::adventurer(v), [v] { return makeAdventurerSheet(v); }, sheet::adventurer);
  // The index picks both the key and the boss, so key::bosses must keep makeBossSheet's order:
  // paladin, archmage, berserker.
  for (int b = 0; b < static_cast<int>(key::bosses.size()); ++b)
    addSheet(res, key::bosses[b], [b] { return makeBossSheet(b); }, sheet::boss);
  for (int b = 0; b < static_cast<int>(key::backdrops.size()); ++b)
    add(res, key::backdrops[b], [b] { return makeBackdrop(b); }, backdropWidth, backdropHeight);
  add(res, key::warRoom, makeWarRoom, warRoomWidth, warRoomHeight);

  // Each row names its own icon, so the row order is free; a new icon is registered only once it
  // has a row here.
  const std::pair<std::string_view, Icon> icons[] = {
      {key::coin, Icon::coin},
      {key::gem, Icon::gem},
      {key::heart, Icon::heart},
      {key::mana, Icon::mana},
      {key::sword, Icon::sword},
      {key::shield, Icon::shield},
      {key::statusFire, Icon::statusFire},
      {key::statusPoison, Icon::statusPoison},
      {key::statusFreeze, Icon::statusFreeze},
      {key::padlock, Icon::padlock},
      {key::star, Icon::star},
      {key::starEmpty, Icon::starEmpty},
      {key::spellFireball, Icon::spellFireball},
      {key::spellFreeze, Icon::spellFreeze},
      {key::spellHeal, Icon::spellHeal},
      {key::gear, Icon::gear},
      {key::back, Icon::back},
      {key::trophy, Icon::trophy},
      {key::hammer, Icon::hammer},
      {key::summon, Icon::summon},
  };
  // The init-capture copies the enum out of the binding, which refers to a local array that ends
  // with this function.
  for (const auto& [name, icon] : icons) add(res, name, [icon = icon] { return makeIcon(icon); }, iconSize, iconSize);
  for (int i = 0; i < key::rewardPictures; ++i) add(res, key::reward(i), [i] { return makeRewardPicture(i); }, rewardSize, rewardSize);
  add(res, key::prizeRays, makePrizeRays, key::prizeRaysSize, key::prizeRaysSize);
  for (int i = 0; i < key::upgradeIcons; ++i)
    add(res, key::upgradeIcon(i), [i] { return makeUpgradeIcon(i); }, upgradeIconSize, upgradeIconSize);
  add(res, key::checkMark, makeCheckMark, iconSize, iconSize);

  const std::tuple<std::string_view, Effect, SheetLayout> effects[] = {
      {key::coinBurst, Effect::coin, sheet::coin},         {key::gemBurst, Effect::gem, sheet::gem},
      {key::starBurst, Effect::star, sheet::star},         {key::slash, Effect::slash, sheet::slash},
      {key::fireball, Effect::fireball, sheet::fireball},  {key::healSparkle, Effect::heal, sheet::heal},
      {key::frostSparkle, Effect::frost, sheet::frost},
  };
  for (const auto& [name, effect, layout] : effects) addSheet(res, name, [e = effect] { return makeEffectSheet(e); }, layout);

  // These sizes are not passed to makeUiPiece, so a change to a painted piece's size must be made
  // here as well.
  const std::tuple<std::string_view, UiPiece, int, int> pieces[] = {
      {key::panel, UiPiece::panel, 128, 128},
      {key::button, UiPiece::button, 192, 72},
      {key::buttonPressed, UiPiece::buttonPressed, 192, 72},
      {key::buttonDisabled, UiPiece::buttonDisabled, 192, 72},
      {key::barBack, UiPiece::barBack, 128, 28},
      {key::barFill, UiPiece::barFill, 128, 28},
      {key::dialogBox, UiPiece::dialog, 256, 128},
      {key::portraitFrame, UiPiece::portraitFrame, portraitSize, portraitSize},
      {key::listRow, UiPiece::row, 192, 96},
  };
  for (const auto& [name, piece, w, h] : pieces) add(res, name, [p = piece] { return makeUiPiece(p); }, w, h);

  // The order is makeSpeakerPortrait's numbering; adding a speaker also means raising the 3 in the
  // loop.
  const std::string_view speakers[] = {key::portraitKeeper, key::portraitBoss, key::portraitNarrator};
  for (int s = 0; s < 3; ++s) add(res, speakers[s], [s] { return makeSpeakerPortrait(s); }, portraitSize, portraitSize);
  for (int m = 0; m < key::minionLooks; ++m) {
    // The portrait and the figure sheet share one catalogue ID, so both must change together.
    add(res, key::minion(m), [m] { return makeMinionPortrait(m); }, portraitSize, portraitSize);
    addSheet(res, key::minionFigure(m), [m] { return makeMinionSheet(m); }, sheet::minion);
  }
  add(res, key::summoningCircle, makeSummoningCircle, summoningCircleSize, summoningCircleSize);

  add(res, key::nearDeathSide, [] { return makeNearDeathEdge(NearDeathEdge::side); }, nearDeathDepth, nearDeathLength);
  // The end glow runs downwards, so depth and length swap: 4 wide by 32 high, against 32 by 4 for
  // the side.
  add(res, key::nearDeathEnd, [] { return makeNearDeathEdge(NearDeathEdge::end); }, nearDeathLength, nearDeathDepth);
  add(res, key::appIcon, [] { return makeAppIcon(appIconSize); }, appIconSize, appIconSize);

  add(res, key::swapFigure, makeSwapFigure, 64, 64);
  add(res, key::swapColours, makeSwapColours, 64, 64);
}

}  // namespace tk::art
