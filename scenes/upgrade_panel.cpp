/*
 * Builds the upgrade panel's objects and wires them to the components that run it. addUpgradePanel
 * makes the fixed parts and gives DungeonUpgrades its table, list, images, animator and row
 * template; buildRow fills in a row when that template is used, and hands UpgradeRow the widgets
 * it works with. Button handlers hold a tw::Ref and test it, so a press after the component has
 * gone does nothing.
 */
#include "scenes/upgrade_panel.h"

#include <memory>
#include <string>

#include "art/art_names.h"
#include "hub/dungeon_upgrades.h"
#include "hub/purse_display.h"
#include "hub/upgrade_row.h"
#include "hub/upgrade_rules.h"
#include "hub/upgrade_table.h"
#include "platform/engine.h"
#include "platform/present/animator.h"
#include "platform/present/widgets.h"
#include "scenes/common_item_templates.h"
#include "scenes/ui_parts.h"

namespace tk {

namespace {

// Over the hub, under the tutorial, the dialog box, the bursts and the pop-ups.
constexpr int panelLayer = 30;
constexpr tw::Vec2 rowSize{640, 270};
// Rows 640 wide leave 10 free on either side, and a height of 940 shows about three and a half
// rows of 270, spacing aside.
constexpr tw::Vec2 listSize{660, 940};
const tw::Color rewardInk = tw::Color::rgb8(150, 62, 24);
const tw::Color barBack = tw::Color::rgb8(90, 80, 70, 255);
// Deep enough for white text; the hub's light gem colour is for icons.
const tw::Color gemButtonColor = tw::Color::rgb8(34, 118, 146);
constexpr tw::Color claimDisabledTint{0.8f, 0.8f, 0.8f, 1.0f};

// The text starts empty. `at` is still the centre of the box, so the text begins half a width to
// its left: a title at 18 and 426 wide starts at -195, just clear of the reward icon, which ends
// at -210.
tw::Label& leftLabel(tw::GameObject& parent, std::string name, tw::Vec2 at, tw::Vec2 size, float fontSize, tw::Color color) {
  auto& l = ui::label(parent, std::move(name), at, size, "", fontSize, color);
  l.align = tw::TextAlign::left;
  return l;
}

// The template's builder: it receives a bare root and must set every widget pointer UpgradeRow
// uses. Positions count from the row's centre, so x runs from -320 to 320 and y from -135 to 135.
void buildRow(tw::GameObject& root) {
  root.transform.size = rowSize;
  auto& card = root.addComponent<tw::Image>();
  card.color = ui::parchment;
  card.cornerRadius = 22.0f;
  auto& row = root.addComponent<UpgradeRow>();
  // Captured by the button handlers in place of a plain reference, so they can tell whether the
  // row still exists.
  tw::Ref<UpgradeRow> self(row);

  // The reward's icon at the left, the title and the reward line beside it.
  auto& icon = ui::icon(root, "RewardIcon", art::key::upgradeIcon(0), {-258, 72}, {96, 96});
  row.rewardTypeImage = icon.getComponent<tw::Image>();
  auto& heading = leftLabel(root, "Title", {18, 96}, {426, 50}, 36.0f, ui::ink);
  heading.bold = true;
  row.title = &heading;
  row.rewardText = &leftLabel(root, "Reward", {18, 52}, {426, 38}, 28.0f, rewardInk);
  row.checkMark = &ui::icon(root, "CheckMark", art::key::checkMark, {278, 96}, {58, 58});
  // Hidden at first, like the hammer on the claim button below.
  row.checkMark->setActive(false);
  row.bodyText = &leftLabel(root, "Body", {0, -6}, {608, 66}, 25.0f, ui::ink);

  // The price, the build time or countdown over the bar, and the two buttons.
  ui::icon(root, "Coin", art::key::coin, {-290, -90}, {42, 42});
  auto& price = leftLabel(root, "Cost", {-212, -90}, {100, 46}, 32.0f, ui::ink);
  price.bold = true;
  row.cost = &price;
  // The bottom line is packed tightly: the cost ends at x -162, where the timer and bar begin;
  // these end at 34, the claim button takes 48 to 184 and the gem button 196 to 316. Widening one
  // part means moving its neighbours.
  row.timerText = &ui::label(root, "Timer", {-64, -70}, {196, 34}, "", 27.0f, ui::ink);
  auto& barObject = root.createChild("Bar");
  barObject.transform.localPosition = {-64, -106, 0};
  barObject.transform.size = {196, 22};
  auto& bar = barObject.addComponent<tw::Bar>();
  bar.fillColor = ui::ember;
  bar.backColor = barBack;
  row.progressBar = &bar;
  row.claimButton = &ui::button(root, "ClaimButton", {116, -90}, {136, 72}, "Start", ui::stoneLight, [self] {
    if (self) self->claimButtonPressed();
  });
  // A done upgrade's muted label must still read on the button it greys.
  row.claimButton->disabledTint = claimDisabledTint;
  // A child of the claim button, centred on it, so it moves and hides with the button and lies
  // over the caption.
  row.buildingIcon = &ui::icon(row.claimButton->gameObject(), "Building", art::key::hammer, {0, 0}, {52, 52});
  row.buildingIcon->setActive(false);
  auto& gems = ui::button(root, "GemButton", {256, -90}, {120, 64}, "0", gemButtonColor, [self] {
    if (self) self->gemButtonPressed();
  });
  row.gemButton = &gems;
  row.gemIcon = &ui::icon(gems.gameObject(), "GemIcon", art::key::gem, {-36, 0}, {34, 34});
}

// Two states: "idle" changes nothing, and "openShop" plays for 0.3 seconds and then returns to
// "idle", ready to be played again.
std::shared_ptr<const tw::AnimatorController> openShopAnimation() {
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "idle";
  c->states["idle"] = tw::AnimationState{};
  tw::AnimationState open;
  open.duration = 0.3f;
  open.next = "idle";
  // The panel starts 90 below its place and slides up; outBack carries it slightly past the end
  // before it settles.
  open.tracks.push_back({tw::TweenProperty::offset, {{0.0f, {0, -90, 0, 0}, tw::Ease::outBack}, {0.3f, {0, 0, 0, 0}}}});
  // Fully opaque at 0.18 seconds, before the slide ends, so the overshoot can be seen.
  open.tracks.push_back({tw::TweenProperty::alpha, {{0.0f, {0, 0, 0, 0}}, {0.18f, {1, 0, 0, 0}}}});
  c->states["openShop"] = open;
  return c;
}

// Adds the strip with the player's gold and gems to the card and points `display` at the two
// labels, which start empty.
void purse(tw::GameObject& card, PurseDisplay& display) {
  auto& strip = ui::panel(card, "Purse", {0, 462}, {420, 62}, ui::parchment, 18.0f);
  ui::icon(strip, "Coin", art::key::coin, {-170, 0}, {44, 44});
  display.gold = &leftLabel(strip, "PanelGold", {-70, 0}, {130, 52}, 34.0f, ui::ink);
  ui::icon(strip, "Gem", art::key::gem, {40, 0}, {44, 44});
  display.gems = &leftLabel(strip, "PanelGems", {140, 0}, {130, 52}, 34.0f, ui::ink);
}

}  // namespace

DungeonUpgrades& addUpgradePanel(tw::Engine& engine, tw::GameObject& canvas) {
  auto& root = engine.createObject("DungeonUpgrades", &canvas);
  // Sits on the root, so the veil, the card and the rows all share this layer.
  root.addComponent<tw::ScreenLayer>().sortingOrder = panelLayer;
  auto& anim = root.addComponent<tw::Animator>();
  anim.controller = openShopAnimation();
  auto& upgrades = root.addComponent<DungeonUpgrades>();
  upgrades.anim = &anim;
  upgrades.allUpgrades = builtInUpgrades(engine.resources());
  // Only the name and the builder are stored here; buildRow runs when a row is made from the
  // template.
  upgrades.container = tw::Template{"UpgradeRow", buildRow};
  upgrades.celebration = celebrationTemplate();
  // Added in icon order, so an index into this list is also the number of the icon.
  for (int i = 0; i < art::key::upgradeIcons; ++i) upgrades.upgradeTypeImages.push_back(tw::Sprite{art::key::upgradeIcon(i), {}});

  auto& menu = root.createChild("UpgradePanel");
  // Made before the card so that it lies behind it, catching presses that miss the card.
  ui::veil(menu);
  auto& card = ui::panel(menu, "UpgradeCard", {360, 640}, {700, 1210}, ui::stoneLight, 28.0f);
  ui::icon(card, "Hammer", art::key::hammer, {-210, 545}, {64, 64});
  ui::label(card, "Heading", {20, 545}, {400, 70}, "Dungeon", 54.0f, tw::Color::white()).bold = true;
  // The display sits on the card, inside the part that is hidden while the panel is closed.
  purse(card, card.addComponent<PurseDisplay>());

  auto& list = card.createChild("UpgradeList");
  // The list spans y 430 down to -510, fitting between the purse, whose lower edge is at 431, and
  // the close button, whose top is at -522. Changing listSize or this position must respect both.
  list.transform.localPosition = {0, -40, 0};
  list.transform.size = listSize;
  list.addComponent<tw::ScrollContent>();
  upgrades.spawnPoint = &list;
  tw::Ref<DungeonUpgrades> self(upgrades);
  ui::button(card, "CloseUpgrades", {0, -560}, {280, 76}, "Close", ui::ember, [self] {
    if (self) self->closePanel();
  });
  // Only this child is hidden. The root stays active, and with it DungeonUpgrades and the
  // animator, so the component can still work while the panel is closed.
  menu.setActive(false);
  upgrades.menu = &menu;
  registerUpgradeDump(engine);
  return upgrades;
}

}  // namespace tk
