// The fight on the board screen. The keeper stands on the left of the fighting
// ground (the board's builder places it); the adventurer stands across on the
// right with its name, health bar and status above it and its countdown
// below, the player's bars run along the top, and the spell panel sits over
// the board's top edge.
#include "scenes/board_combat.h"

#include <string>
#include <string_view>

#include "art/art_names.h"
#include "art/layouts.h"
#include "board/board_controller.h"
#include "board/strike_countdown.h"
#include "combat/effects/swapped_textures.h"
#include "combat/effects/scrolling_backdrop.h"
#include "combat/adventurer_controller.h"
#include "combat/spell_book.h"
#include "combat/spell_panel.h"
#include "combat/combat_display.h"
#include "platform/engine.h"
#include "platform/headless/dump_sections.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/sprite_renderer.h"
#include "platform/present/widgets.h"
#include "player/player_state.h"
#include "player/save/enum_names.h"
#include "scenes/combat_look.h"

namespace tk {
namespace {

constexpr tw::Vec2 adventurerSpot{520.0f, 860.0f};
// Health bars in a deep red: the health figures drawn over them are red
// themselves (the pulse's colours), and must read over the full bar as well
// as over its empty dark back.
constexpr tw::Color healthFill = tw::Color::rgb8(0x5c, 0x12, 0x1c);
// The fight's offsets are written in figure-sized units; the screen is in pixels.
constexpr float worldUnit = 100.0f;

tw::Label& addLabel(tw::GameObject& parent, const std::string& name, tw::Vec2 at, tw::Vec2 size, float fontSize) {
  auto& o = parent.createChild(name);
  o.transform.localPosition = at;
  o.transform.size = size;
  auto& l = o.addComponent<tw::Label>();
  l.fontSize = fontSize;
  l.wrap = false;
  // An outline keeps numbers readable over a bar's fill and the backdrop alike.
  l.outline = tw::Color::rgb8(0x10, 0x0c, 0x14);
  return l;
}

void addIcon(tw::GameObject& parent, const std::string& name, std::string_view key, tw::Vec2 at, float side) {
  auto& o = parent.createChild(name);
  o.transform.localPosition = at;
  o.transform.size = {side, side};
  auto& img = o.addComponent<tw::Image>();
  img.sprite = {std::string(key), {}};
  img.preserveAspect = true;
  img.raycastTarget = false;
}

tw::Bar& addBar(tw::GameObject& parent, const std::string& name, tw::Vec2 at, tw::Vec2 size, tw::Color fill) {
  auto& o = parent.createChild(name);
  o.transform.localPosition = at;
  o.transform.size = size;
  auto& b = o.addComponent<tw::Bar>();
  b.fillColor = fill;
  return b;
}

void addEnemyDump(tw::Engine& e) {
  auto& dump = e.extension<tw::DumpSections>();
  dump.add("enemy", [](tw::Engine&, nlohmann::json& j) {
    auto* adventurers = AdventurerController::instance();
    if (!adventurers) {
      j["enemy"] = nullptr;
      return;
    }
    const Adventurer& a = adventurers->currentAdventurer;
    j["enemy"] = {{"name", a.name},
                  {"hp", a.hp},
                  {"maxHP", a.maxHP},
                  {"damage", a.damage},
                  {"attackTimer", a.attackTimer},
                  {"currentATValue", a.currentATValue},
                  {"xp", a.xp},
                  {"level", a.level},
                  {"gold", a.gold},
                  {"numberOfShields", a.numberOfShields},
                  {"shieldValues", a.shieldValues},
                  {"isBoss", a.isBoss},
                  {"damageStatus", save::enumJson<nlohmann::json>(a.damageStatus)},
                  {"StatusEffectTurnsLeft", a.statusEffectTurnsLeft},
                  {"dead", adventurers->dead}};
  });
  dump.add("gold", [](tw::Engine&, nlohmann::json& j) {
    if (auto* board = BoardController::instance()) j["gold"] = board->runSnapshot.accumulatedGold;
  });
}

}  // namespace

void addCombat(tw::Engine& e, tw::GameObject& canvas, tw::GameObject& hud) {
  registerPlayerDump(e);
  addEnemyDump(e);

  // The backdrop scrolls behind the fighting ground, over the screen's plain back.
  tw::GameObject* back = canvas.find("Backdrop");
  auto& scroller = back ? back->createChild("FightBackdrop") : canvas.createChild("FightBackdrop");
  scroller.setPosition({360.0f, 970.0f});
  scroller.transform.size = {720.0f, 620.0f};
  scroller.addComponent<tw::SpriteRenderer>().color = tw::Color(0.75f, 0.75f, 0.8f, 1.0f);
  {
    auto& anim = scroller.addComponent<tw::Animator>();
    auto c = std::make_shared<tw::AnimatorController>();
    c->defaultState = "idle";
    c->states["idle"] = {};
    tw::AnimationState swipe;
    swipe.duration = 1.1f;
    swipe.next = "idle";
    swipe.tracks = {{tw::TweenProperty::alpha, {{0.0f, {1, 0, 0, 0}}, {0.56f, {0, 0, 0, 0}}, {1.1f, {1, 0, 0, 0}}}}};
    c->states["swipe"] = swipe;
    anim.controller = c;
  }
  auto& ts = scroller.addComponent<ScrollingBackdrop>();
  for (auto key : art::key::backdrops) ts.tex.push_back({std::string(key), {}});

  // The adventurer: one animated figure, its look swapped per adventurer.
  auto& figure = canvas.createChild("Adventurer");
  figure.transform.localPosition = adventurerSpot;
  figure.transform.size = {220.0f, 220.0f};
  auto& fr = figure.addComponent<tw::SpriteRenderer>();
  fr.sprite = {std::string(art::key::adventurerBase), art::sheet::adventurer.frame(art::sheet::advIdle0)};
  fr.flipX = true;  // faces the keeper
  auto& figureAnim = figure.addComponent<tw::Animator>();
  figureAnim.controller = combatLook::adventurerAnimations();
  auto& swap = figure.addComponent<SwappedTextures>();

  // The combat display.
  auto& display = hud.createChild("CombatDisplay");
  auto& ui = display.addComponent<CombatDisplay>();
  ui.floatingText = tw::pooled(combatLook::floatingNumber());
  ui.enemyName = &addLabel(display, "EnemyName", {525.0f, 1050.0f}, {370.0f, 40.0f}, 30.0f);
  ui.enemyName->bold = true;
  ui.enemySlider = &addBar(display, "EnemyHealthBar", {520.0f, 1008.0f}, {260.0f, 30.0f}, healthFill);
  ui.enemyHPDisplay = &addLabel(display, "EnemyHealth", {520.0f, 1008.0f}, {250.0f, 28.0f}, 24.0f);
  {
    auto& icon = display.createChild("EnemyStatus");
    icon.transform.localPosition = {678.0f, 1008.0f};
    icon.transform.size = {48.0f, 48.0f};
    ui.enemyStatusEffect = &icon.addComponent<tw::Image>();
    for (std::size_t i = 0; i < 3; ++i) ui.statusEffects[i] = {std::string(art::key::statusIcons[i]), {}};
    icon.setActive(false);
  }
  {
    auto& holder = display.createChild("EnemyShields");
    holder.transform.localPosition = {362.0f, 1008.0f};
    ui.enemyShieldHolder = &holder;
    ui.shield = combatLook::shieldIcon();
  }
  ui.playerName = &addLabel(display, "PlayerName", {190.0f, 1012.0f}, {290.0f, 40.0f}, 30.0f);

  // The keeper's bars and the run's counters along the top, on a dark strip so
  // they read over any backdrop.
  auto& strip = display.createChild("TopStrip");
  strip.transform.localPosition = {360.0f, 1205.0f};
  strip.transform.size = {720.0f, 150.0f};
  strip.addComponent<tw::Image>().color = tw::Color::rgb8(0x0c, 0x0a, 0x12, 170);
  strip.getComponent<tw::Image>()->raycastTarget = false;
  addIcon(display, "HealthIcon", art::key::heart, {40.0f, 1210.0f}, 46.0f);
  ui.playerSlider = &addBar(display, "PlayerHealthBar", {225.0f, 1210.0f}, {330.0f, 36.0f}, healthFill);
  ui.playerHPDisplay = &addLabel(display, "PlayerHealth", {225.0f, 1210.0f}, {320.0f, 32.0f}, 26.0f);
  addIcon(display, "ManaIcon", art::key::mana, {40.0f, 1158.0f}, 40.0f);
  ui.playerManaSlider = &addBar(display, "PlayerManaBar", {225.0f, 1158.0f}, {330.0f, 28.0f}, tw::Color::rgb8(0x38, 0x70, 0xe0));
  ui.playerManaDisplay = &addLabel(display, "PlayerMana", {225.0f, 1158.0f}, {320.0f, 26.0f}, 22.0f);
  ui.playerXPBar = &addBar(display, "PlayerXPBar", {360.0f, 1264.0f}, {700.0f, 14.0f}, tw::Color::rgb8(0xf0, 0xc8, 0x40));
  addIcon(display, "GoldIcon", art::key::coin, {530.0f, 1210.0f}, 44.0f);
  ui.runGoldLabel = &addLabel(display, "RunGold", {625.0f, 1210.0f}, {140.0f, 40.0f}, 32.0f);
  ui.runGoldLabel->align = tw::TextAlign::left;
  ui.runGoldLabel->bold = true;
  ui.runGoldLabel->color = tw::Color::rgb8(0xff, 0xd8, 0x6a);
  addIcon(display, "HighestTileIcon", art::key::trophy, {530.0f, 1158.0f}, 40.0f);
  ui.highestTileLabel = &addLabel(display, "HighestTile", {625.0f, 1158.0f}, {140.0f, 34.0f}, 28.0f);
  ui.highestTileLabel->align = tw::TextAlign::left;
  ui.highestTileLabel->bold = true;
  ui.levelUpMessage = combatLook::levelUpMessage();
  ui.gameOverCanvas = combatLook::gameOverScreen();
  if (auto* keeper = canvas.find("Player")) ui.playerAnimator = keeper->getComponent<tw::Animator>();
  ui.fightAnimator = canvas.getComponent<tw::Animator>();

  // The countdown under the adventurer; made before the spells, which look it up.
  auto& timerObject = hud.createChild("EnemyCountdown");
  auto& timer = timerObject.addComponent<StrikeCountdown>();
  // A sword at its head says what runs out: the time to the adventurer's next blow.
  addIcon(timerObject, "CountdownIcon", art::key::sword, {392.0f, 728.0f}, 40.0f);
  timer.countdownBar = &addBar(timerObject, "CountdownBar", {535.0f, 728.0f}, {230.0f, 22.0f}, tw::Color::rgb8(0xe8, 0x9a, 0x30));
  timer.countdownBar->wholeNumbers = true;

  // The adventurer's component.
  auto& foe = canvas.createChild("Enemy");
  foe.transform.localPosition = adventurerSpot;
  auto& adventurers = foe.addComponent<AdventurerController>();
  adventurers.worldUnit = worldUnit;
  adventurers.spriteAnimator = &figureAnim;
  adventurers.textureSwap = &swap;
  for (int i = 0; i < static_cast<int>(art::key::bosses.size()); ++i) adventurers.bosses.push_back(combatLook::boss(i));
  adventurers.bossEntrance = combatLook::bossArrival();

  // The spell panel over the board's top edge, under the keeper.
  auto& panel = hud.createChild("SpellPanel");
  panel.transform.localPosition = {190.0f, 712.0f};
  ui.spellPanel = &panel;
  auto& book = panel.addComponent<SpellPanel>();
  book.worldUnit = worldUnit;
  book.spellBook = builtInSpellBook(e.resources());
  book.fireball = combatLook::fireball();
  book.freezeEffect = combatLook::freezeOverlay();
  book.healEffect = combatLook::healSparkle();
  book.padlock = combatLook::padlock();
  for (int i = 0; i < 3; ++i) {
    auto& b = panel.createChild("Spell" + std::to_string(i));
    b.transform.localPosition = {static_cast<float>(i - 1) * 100.0f, 0.0f};
    b.transform.size = {86.0f, 86.0f};
    auto& badge = b.addComponent<tw::Image>();
    badge.sprite = {std::string(art::key::spellIcons[static_cast<std::size_t>(i)]), {}};
    badge.preserveAspect = true;
    auto& button = b.addComponent<tw::Button>();
    button.onClick.add([&book, i] { book.castSpell(i); });
    book.buttons.emplace_back(&button);
  }

}

}  // namespace tk
