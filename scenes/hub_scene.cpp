#include <memory>

#include <nlohmann/json.hpp>

#include "hub/dungeon_upgrades.h"
#include "hub/hub_screen.h"
#include "platform/engine.h"
#include "platform/headless/dump_sections.h"
#include "platform/present/animator.h"
#include "platform/present/widgets.h"
#include "art/art_names.h"
#include "scenes/board_look.h"
#include "scenes/common_item_templates.h"
#include "scenes/daily_reward_window.h"
#include "scenes/kept_objects.h"
#include "scenes/minion_scenes.h"
#include "scenes/options_template.h"
#include "scenes/scene_builders.h"
#include "scenes/screen_layers.h"
#include "scenes/story_objects.h"
#include "scenes/story_templates.h"
#include "scenes/ui_parts.h"
#include "scenes/upgrade_panel.h"
#include "shell/name_entry.h"

namespace tk {

namespace {

constexpr int nameCharacterLimit = 20;

void buildNameEntry(tw::GameObject& root) {
  root.addComponent<tw::ScreenLayer>().sortingOrder = layer::panel;
  ui::veil(root);
  auto& card = ui::panel(root, "Card", {360, 700}, {600, 420}, ui::parchment, 28.0f);
  ui::label(card, "Question", {0, 130}, {540, 70}, "What is your name, keeper?", 40.0f, ui::ink).bold = true;
  auto& field = ui::panel(card, "NameInput", {0, 20}, {480, 90}, tw::Color::white(), 12.0f);
  auto& input = field.addComponent<tw::TextInput>();
  input.characterLimit = nameCharacterLimit;
  input.placeholder = "Your name";
  input.focused = true;  // ready for the keyboard the moment it opens
  auto& entry = root.addComponent<NameEntry>();
  entry.nameInput = &input;
  input.onEndEdit.add([&entry](const std::string&) { entry.confirm(); });
  ui::button(card, "NameConfirm", {0, -120}, {260, 90}, "OK", ui::ember, [&entry] { entry.confirm(); });
}

// The hub's shimmer when a stat point is spent.
void buildButtonFX(tw::GameObject& root) {
  root.transform.size = {120, 120};
  root.addComponent<tw::Image>().color = tw::Color::rgb8(255, 240, 160, 200);
  auto controller = std::make_shared<tw::AnimatorController>();
  controller->defaultState = "pop";
  controller->states["pop"] = tw::AnimationState{
      0.4f, false, "", {{tw::TweenProperty::scale, {{0.0f, {0.6f, 0.6f, 0, 0}}, {0.4f, {1.6f, 1.6f, 0, 0}}}},
                        {tw::TweenProperty::alpha, {{0.0f, {1, 0, 0, 0}}, {0.4f, {0, 0, 0, 0}}}}}};
  root.addComponent<tw::Animator>().controller = controller;
  root.engine().destroyAfter(root, 0.45f);
}

// A parchment card with a caption over a value label.
tw::Label& statCard(tw::GameObject& canvas, const std::string& name, tw::Vec2 at, const std::string& caption,
                    tw::Color accent, std::string_view iconKey) {
  auto& card = ui::panel(canvas, name + "Card", at, {200, 150}, ui::parchment, 20.0f);
  ui::panel(card, "Accent", {0, 62}, {200, 26}, accent, 10.0f);
  ui::icon(card, "Icon", iconKey, {-70, 30}, {40, 40});
  ui::label(card, "Caption", {15, 30}, {140, 40}, caption, 28.0f, ui::ink);
  auto& value = ui::label(card, name, {0, -25}, {180, 70}, "0", 54.0f, ui::ink);
  value.bold = true;
  return value;
}

// The damage card counts what a merge deals beyond its tile's own number: it
// reads "+0" for a new keeper, a bonus still to come, where a bare "0" read as
// a keeper who deals no damage. The sign is a label of its own before the
// number, which stays the plain count the rules write.
void bonusSign(tw::Label& value) {
  auto& o = value.gameObject();
  o.transform.localPosition.x = 47.0f;
  o.transform.size.x = 96.0f;
  value.align = tw::TextAlign::left;
  auto& sign = ui::label(*o.parent(), "BonusSign", {-19, o.transform.localPosition.y}, {36, o.transform.size.y}, "+",
                         value.fontSize, value.color);
  sign.bold = true;
  sign.align = tw::TextAlign::right;
}

// Puts an icon at the button's left and moves its caption to the right of it,
// at one size for every room so the four captions read as a set.
void withIcon(tw::Button& button, std::string_view key) {
  ui::icon(button.gameObject(), "Icon", key, {-88, 0}, {64, 64});
  if (auto* caption = button.gameObject().find("Caption")) {
    caption->transform.localPosition.x = 36.0f;
    caption->transform.size = {170.0f, 60.0f};
    if (auto* text = caption->getComponent<tw::Label>()) text->fontSize = 38.0f;
  }
}

tw::GameObject& badge(tw::GameObject& parent, const std::string& name) {
  auto& b = ui::panel(parent, name, {95, 45}, {54, 54}, ui::badgeRed, 27.0f);
  ui::label(b, "Count", {0, 0}, {50, 50}, "0", 30.0f, tw::Color::white()).bold = true;
  b.setActive(false);
  return b;
}

nlohmann::json labelText(const tw::Ref<tw::Label>& label) {
  if (!label || !label->gameObject().activeInHierarchy()) return nullptr;
  return label->text;
}

nlohmann::json badgeText(const tw::Ref<tw::GameObject>& badge) {
  if (!badge || !badge->activeInHierarchy()) return nullptr;
  auto* number = badgeNumber(*badge);
  return number ? nlohmann::json(number->text) : nlohmann::json(nullptr);
}

void dumpHub(tw::Engine& engine, nlohmann::json& out) {
  auto* hub = engine.findObjectOfType<HubScreen>();
  if (!hub) return;
  out["hub"] = {{"playerName", labelText(hub->playerName)}, {"level", labelText(hub->level)},
                {"hp", labelText(hub->hp)},                 {"mp", labelText(hub->mp)},
                {"damage", labelText(hub->damage)},         {"gold", labelText(hub->gold)},
                {"gems", labelText(hub->gemCount)},         {"points", labelText(hub->titleText)},
                {"achievementBadge", badgeText(hub->achievementBadge)},
                {"upgradeBadge", badgeText(hub->upgradeBadge)}};
}

}  // namespace

void buildHubScene(tw::Engine& e) {
  addKeptObjects(e);

  auto& canvas = e.createObject("Canvas");
  canvas.addComponent<tw::ScreenLayer>();
  // The war room itself, dim behind the cards.
  ui::panel(canvas, "Backdrop", {360, 640}, {720, 1280}, ui::stone, 0.0f);
  ui::icon(canvas, "WarRoom", art::key::warRoom, {360, 640}, {720, 1280}).getComponent<tw::Image>()->preserveAspect = false;
  // The dialog box starts before the hub does, so the opening dialog the hub
  // asks for at its start finds a box to open in.
  addStoryToScene(e, canvas, StoryScreen::hub);
  auto& hub = e.createObject("Hub", &canvas).addComponent<HubScreen>();
  hub.popup = popUpTemplate();
  hub.connectionWarning = warningTemplate();

  // The keeper's card, narrow enough to leave the options gear its corner, so
  // a long name shrinks to fit rather than running under it.
  auto& header = ui::panel(canvas, "Header", {360, 1150}, {450, 170}, ui::parchment, 28.0f);
  auto& name = ui::label(header, "PlayerName", {0, 30}, {420, 70}, "", 52.0f, ui::ink);
  name.wrap = false;
  name.bold = true;
  hub.playerName = &name;
  hub.level = &ui::label(header, "Level", {0, -40}, {300, 50}, "", 36.0f, ui::ink);

  hub.hp = &statCard(canvas, "Health", {140, 960}, "Health", tw::Color::rgb8(200, 50, 50), art::key::heart);
  hub.mp = &statCard(canvas, "Mana", {360, 960}, "Mana", tw::Color::rgb8(60, 100, 210), art::key::mana);
  hub.damage = &statCard(canvas, "Damage", {580, 960}, "Damage", ui::ember, art::key::sword);
  bonusSign(*hub.damage);

  // Two cards side by side, each number in its own: a large purse once ran
  // under the gem's card.
  auto& goldCard = ui::panel(canvas, "GoldCard", {245, 755}, {220, 84}, ui::parchment, 20.0f);
  ui::icon(goldCard, "Coin", art::key::coin, {-72, 0}, {56, 56});
  hub.gold = &ui::label(goldCard, "Gold", {28, 0}, {140, 70}, "0", 44.0f, ui::ink);
  auto& gemCard = ui::panel(canvas, "GemCard", {475, 755}, {220, 84}, ui::parchment, 20.0f);
  ui::icon(gemCard, "Gem", art::key::gem, {-72, 0}, {56, 56});
  hub.gemCount = &ui::label(gemCard, "Gems", {28, 0}, {140, 70}, "0", 44.0f, ui::ink);

  // Stat points: a banner and a plus button hanging from each card's lower
  // edge, with room between them and the purse below.
  auto& banner = ui::panel(canvas, "StatBanner", {360, 665}, {520, 64}, ui::gold, 20.0f);
  hub.titleText = &ui::label(banner, "PointsLeft", {0, 0}, {500, 60}, "", 36.0f, ui::ink);
  hub.hpPlus = &ui::button(canvas, "HpPlus", {140, 860}, {70, 70}, "+", ui::ember, [&hub] { hub.hpPlusButton(); })
                    .gameObject();
  hub.mpPlus = &ui::button(canvas, "MpPlus", {360, 860}, {70, 70}, "+", ui::ember, [&hub] { hub.mpPlusButton(); })
                    .gameObject();
  hub.dmgPlus =
      &ui::button(canvas, "DmgPlus", {580, 860}, {70, 70}, "+", ui::ember, [&hub] { hub.dmgPlusButton(); })
           .gameObject();
  hub.buttonFX = tw::Template{"StatPointFX", buildButtonFX};

  // The dungeon's rooms.
  auto& feats = ui::button(canvas, "FeatsButton", {200, 540}, {260, 120}, "Feats", ui::stoneLight,
                           [&hub] { hub.openAchievements(); });
  hub.achievementsButton = &feats;
  withIcon(feats, art::key::trophy);
  hub.achievementBadge = &badge(feats.gameObject(), "AchievementBadge");
  auto& ranks = ui::button(canvas, "LeaderboardButton", {520, 540}, {260, 120}, "Ranks", ui::stoneLight,
                           [&hub] { hub.showLeaderboard(); });
  withIcon(ranks, art::key::star);
  auto& upgrades = addUpgradePanel(e, canvas);
  auto& dungeon = ui::button(canvas, "DungeonButton", {200, 390}, {260, 120}, "Dungeon", ui::stoneLight,
                             [&upgrades] { upgrades.openPanel(); });
  withIcon(dungeon, art::key::hammer);
  hub.upgradeBadge = &badge(dungeon.gameObject(), "UpgradeBadge");
  auto& minions = ui::button(canvas, "MinionButton", {520, 390}, {260, 120}, "Minions", ui::stoneLight,
                             [&hub] { hub.openMinions(); });
  withIcon(minions, art::key::summon);
  minions.interactable = false;  // until trigger 15 unlocks it
  hub.minionButton = &minions.gameObject();
  // The padlock sits on the room's icon, leaving its name readable.
  hub.lockImage = &e.instantiate(padlockTemplate(), &dungeon.gameObject());
  hub.lockImage->transform.localPosition = {-80, -24, 0};

  ui::button(canvas, "BoardButton", {360, 200}, {420, 140}, "Defend!", ui::ember,
             [&hub] { hub.leaveFor("board"); });
  // The active minion waits by the door to the board, ready to go down with the keeper.
  addMinionFigure(canvas, {640, 215}, 130.0f);
  // In the corner, whole on the screen and clear of the keeper's card.
  addOptionsButton(canvas, {658, 1220}, {92, 92});

  hub.newName = tw::Template{"NameEntry", buildNameEntry};
  addDailyReward(e);

  auto& curtain = e.createObject("Transition");
  curtain.addComponent<tw::ScreenLayer>().sortingOrder = layer::curtain;
  auto& black = ui::panel(curtain, "Curtain", {360, 640}, {720, 1280}, tw::Color::black(), 0.0f);
  black.getComponent<tw::Image>()->raycastTarget = false;
  auto& anim = black.addComponent<tw::Animator>();
  anim.controller = transitionAnimations();  // the same curtain as the board's
  hub.transitionAnim = &anim;

  e.extension<tw::DumpSections>().add("hub", dumpHub);
}

}  // namespace tk
