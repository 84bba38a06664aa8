/*
 * Builds what the player sees of the minions: the panel and its rows, the summoning screen and the
 * figure that stands in a scene. addMinionRoster creates the MinionRoster and gives it templates,
 * so the panel, row and screen builders run only when a template is instantiated. The row and
 * summoning builders put a component on their root and store pointers to the parts in it, and
 * their buttons call back into that component; the panel's buttons go to the roster instead. Three
 * dump functions read the resulting state without changing it.
 */
#include "scenes/minion_scenes.h"
#include "scenes/screen_layers.h"

#include <string>

#include <nlohmann/json.hpp>

#include "art/art_names.h"
#include "art/layouts.h"
#include "collection/minion_catalogue.h"
#include "collection/minion_figure.h"
#include "collection/minion_roster.h"
#include "collection/minion_row.h"
#include "collection/minion_rules.h"
#include "collection/summoning_screen.h"
#include "platform/engine.h"
#include "platform/headless/dump_sections.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/sprite_renderer.h"
#include "platform/present/widgets.h"
#include "player/player_state.h"
#include "scenes/ui_parts.h"

namespace tk {

namespace {

// The panel opens over the hub and the summoning screen over the panel; both
// stay under the dialogs, tutorial messages and questions.

constexpr tw::Color dimStar = tw::Color::rgb8(70, 62, 84, 255);
// These three inks are for the summoning screen's dark card. The panel and its rows are light and
// use ui::ink.
constexpr tw::Color cardInk = tw::Color::rgb8(245, 235, 214, 255);
constexpr tw::Color mutedInk = tw::Color::rgb8(190, 180, 210, 255);
constexpr tw::Color gainInk = tw::Color::rgb8(120, 220, 90, 255);
// Captions, values and gains all use this one size, with shrinking turned off, so that their lines
// stay level across the three columns.
constexpr float statsFont = 30.0f;
// The height of one line of the stats' font: the gains line up with the first three values.
constexpr float statsLine = statsFont * 1.17f;

tw::Sprite whole(std::string_view key) { return tw::Sprite{std::string(key), {}}; }

// Returns the image so that callers can recolour it or keep a pointer to it. It relies on ui::icon
// having put a tw::Image on the object.
tw::Image& picture(tw::GameObject& parent, const std::string& name, std::string_view key, tw::Vec2 at, tw::Vec2 size) {
  tw::GameObject& o = ui::icon(parent, name, key, at, size);
  return *o.getComponent<tw::Image>();
}

tw::TweenTrack track(tw::TweenProperty p, std::vector<tw::TweenKey> keys) { return {p, std::move(keys)}; }
// Fills only the first two value slots, which is enough for scale, offset, rotation and alpha. A
// tint needs all four, so its key is written out in full.
tw::TweenKey key(float at, float a, float b = 0, tw::Ease ease = tw::Ease::linear) { return {at, {a, b, 0, 0}, ease}; }

// Something that pops into view when it first shows: a portrait, a star.
std::shared_ptr<const tw::AnimatorController> popIn(float seconds) {
  using P = tw::TweenProperty;
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "pop";
  tw::AnimationState pop;
  pop.duration = seconds;
  pop.next = "shown";
  // Alpha is full at half the time while the scale is still growing: a star given 0.3 s is opaque
  // at 0.15 s.
  pop.tracks = {track(P::scale, {key(0, 0.2f, 0.2f, tw::Ease::outBack), key(seconds, 1, 1)}),
                track(P::alpha, {key(0, 0), key(seconds * 0.5f, 1)})};
  c->states["pop"] = pop;
  // A state without tracks, where the animator rests so that the pop doesn't repeat.
  c->states["shown"] = {};
  return c;
}

// Nothing in the table leads out of "idle" by itself: "startMinionSummon" has to be played by
// name. It then runs into "revealed", and the "levelUp" flag switches between that state and the
// gold pulse.
std::shared_ptr<const tw::AnimatorController> circleAnimations() {
  using P = tw::TweenProperty;
  using tw::Ease;
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "idle";
  // Waiting: the circle turns slowly and breathes.
  tw::AnimationState idle;
  idle.duration = 8.0f;
  idle.loop = true;
  // A whole turn in 8 s is 45 degrees a second, and the loop closes without a jump because each
  // track ends where it began. The single alpha key holds the circle at 0.75 throughout.
  idle.tracks = {track(P::rotation, {key(0, 0), key(8, -360)}),
                 track(P::scale, {key(0, 1, 1, Ease::inOutSine), key(4, 1.05f, 1.05f, Ease::inOutSine), key(8, 1, 1)}),
                 track(P::alpha, {key(0, 0.75f)})};
  c->states["idle"] = idle;
  // The summon: it spins up, swells and flares, then settles behind the minion.
  tw::AnimationState start;
  start.duration = 1.0f;
  start.next = "revealed";
  // The last keys are chosen to meet "revealed": two whole turns end at the angle where that state
  // starts, and scale 1.1 and alpha 0.5 are the values it holds. Change one side and the circle
  // jumps at the handover.
  start.tracks = {track(P::rotation, {key(0, 0, 0, Ease::inQuad), key(1, -720)}),
                  track(P::scale, {key(0, 1, 1, Ease::inQuad), key(0.85f, 1.35f, 1.35f, Ease::outQuad), key(1, 1.1f, 1.1f)}),
                  track(P::alpha, {key(0, 0.75f), key(0.85f, 1), key(1, 0.5f)})};
  c->states["startMinionSummon"] = start;
  tw::AnimationState revealed;
  revealed.duration = 10.0f;
  revealed.loop = true;
  revealed.tracks = {track(P::rotation, {key(0, 0), key(10, -360)}), track(P::scale, {key(0, 1.1f, 1.1f)}),
                     track(P::alpha, {key(0, 0.5f)})};
  c->states["revealed"] = revealed;
  // A minion grows stronger: the circle pulses gold.
  tw::AnimationState levelUp;
  levelUp.duration = 0.6f;
  levelUp.loop = true;
  levelUp.tracks = {track(P::rotation, {key(0, 0), key(0.6f, -60)}),
                    track(P::scale, {key(0, 1.1f, 1.1f, Ease::inOutSine), key(0.3f, 1.22f, 1.22f, Ease::inOutSine), key(0.6f, 1.1f, 1.1f)}),
                    track(P::tint, {{0, {1, 0.85f, 0.4f, 1}}}), track(P::alpha, {key(0, 0.9f)})};
  c->states["levelUp"] = levelUp;
  // Clearing the flag goes to "revealed" and not to "idle", because a minion that has just grown
  // is still standing in the circle.
  c->bools = {{"levelUp", true, "levelUp"}, {"levelUp", false, "revealed"}};
  return c;
}

void buildPanel(tw::GameObject& root) {
  root.addComponent<tw::ScreenLayer>().sortingOrder = layer::panel;
  ui::veil(root);
  auto& card = ui::panel(root, "Card", {360, 640}, {660, 1100}, ui::parchment, 28.0f);
  ui::label(card, "Heading", {0, 490}, {560, 80}, "Minions", 56.0f, ui::ink).bold = true;
  ui::label(card, "Hint", {0, 432}, {600, 44}, "Tap a minion you own to take it into battle.", 26.0f, ui::ink);
  // The backing is 16 wider and 14 taller than the list, which leaves a rim of 8 at the sides and
  // 7 above and below.
  ui::panel(card, "ListBack", {0, 0}, {628, 810}, ui::stone, 18.0f);
  // No pointer to this object is stored here, so whatever fills the list has to find it in the
  // tree. Treat its name as part of the panel's interface.
  auto& list = card.createChild("MinionList");
  list.transform.localPosition = {0, 0, 0};
  list.transform.size = {612, 796};
  list.addComponent<tw::ScrollContent>();
  // Both buttons look the roster up when pressed and hold no reference to it, so without a roster
  // a press does nothing.
  ui::button(card, "SummonMinion", {-150, -480}, {280, 90}, "Summon", ui::ember, [] {
    if (auto* roster = MinionRoster::instance()) roster->openSummoning();
  });
  ui::button(card, "CloseMinions", {150, -480}, {280, 90}, "Close", ui::stoneLight, [] {
    if (auto* roster = MinionRoster::instance()) roster->closePanel();
  });
}

void buildRow(tw::GameObject& root) {
  // At 596 wide, a row fits the panel's 612-wide list with 8 to spare on each side.
  root.transform.size = {596, 116};
  auto& back = root.addComponent<tw::Image>();
  back.sprite = whole(art::key::listRow);
  // The slice gives the border on each side that keeps its shape while the middle stretches to the
  // row's size.
  back.slice = {art::slice::row.left, art::slice::row.top, art::slice::row.right, art::slice::row.bottom};
  auto& button = root.addComponent<tw::Button>();
  auto& row = root.addComponent<MinionRow>();
  // The click handler outlives this function, so it holds a reference that it can test and not the
  // local variable.
  tw::Ref<MinionRow> self(row);
  button.onClick.add([self] {
    if (self) self->onClick();
  });
  row.thisButton = &button;
  // The portrait, name and rarity start empty; the row component gets pointers to them so it can
  // fill them in for its minion.
  row.minionSprite = &picture(root, "Portrait", "", {-236, 0}, {90, 90});
  picture(root, "PortraitFrame", art::key::portraitFrame, {-236, 0}, {104, 104});
  auto& name = ui::label(root, "MinionName", {-50, 22}, {250, 46}, "", 32.0f, ui::ink);
  name.bold = true;
  name.align = tw::TextAlign::left;
  row.minionName = &name;
  auto& rarity = ui::label(root, "Rarity", {-50, -24}, {250, 38}, "", 28.0f, ui::ink);
  rarity.align = tw::TextAlign::left;
  row.rarity = &rarity;
  // Stars are stored from left to right, 38 apart and 36 wide, so a gap of 2 remains. The star at
  // index 2, for example, stands at 112 + 76 = 188. All of them start dim, so lighting one only
  // takes a colour change.
  for (int i = 0; i < MinionRow::starCount; ++i) {
    auto& star = picture(root, "Star" + std::to_string(i), art::key::star, {112.0f + static_cast<float>(i) * 38.0f, 0}, {36, 36});
    star.color = dimStar;
    row.stars[static_cast<std::size_t>(i)] = &star;
  }
}

void buildStar(tw::GameObject& root) {
  root.transform.size = {50, 50};
  auto& image = root.addComponent<tw::Image>();
  image.sprite = whole(art::key::star);
  image.preserveAspect = true;
  image.raycastTarget = false;
  root.addComponent<tw::Animator>().controller = popIn(0.3f);
}

void buildSummoningScreen(tw::GameObject& root) {
  root.addComponent<tw::ScreenLayer>().sortingOrder = layer::panelOver;
  ui::veil(root);
  // Added before the parts, because the code below stores pointers in it and both buttons need a
  // reference to it.
  auto& screen = root.addComponent<SummoningScreen>();
  tw::Ref<SummoningScreen> self(screen);
  auto& card = root.createChild("Card");
  card.transform.localPosition = {360, 640, 0};
  card.transform.size = {660, 1040};
  auto& cardImage = card.addComponent<tw::Image>();
  cardImage.sprite = whole(art::key::panel);
  cardImage.slice = {art::slice::panel.left, art::slice::panel.top, art::slice::panel.right, art::slice::panel.bottom};
  ui::label(card, "Heading", {0, 450}, {560, 70}, "Summoning Circle", 46.0f, ui::gold).bold = true;

  // The circle, and where the minion appears in it.
  auto& circle = picture(card, "Circle", art::key::summoningCircle, {0, 220}, {330, 330});
  screen.anim = &circle.gameObject().addComponent<tw::Animator>();
  // Set while building, so the circle is already turning in "idle" before anything is summoned.
  screen.anim->controller = circleAnimations();

  // Holds everything that belongs to the summoned minion, so one switch shows or hides it all. The
  // circle stays outside it, since it is also seen while waiting. This group has no offset of its
  // own, so {0, 220} inside it is the circle's centre.
  auto& reveal = card.createChild("Reveal");
  screen.reveal = &reveal;
  auto& portrait = picture(reveal, "SummonedMinion", "", {0, 220}, {200, 200});
  portrait.gameObject().addComponent<tw::Animator>().controller = popIn(0.45f);
  screen.summonedMinionSprite = &portrait;
  auto& frame = picture(reveal, "SummonedFrame", art::key::portraitFrame, {0, 220}, {226, 226});
  // The same 0.45 s pop as the portrait's, so that picture and frame grow as one.
  frame.gameObject().addComponent<tw::Animator>().controller = popIn(0.45f);
  auto& name = ui::label(reveal, "MinionName", {0, 70}, {580, 60}, "", 44.0f, cardInk);
  name.bold = true;
  screen.minionName = &name;
  // Left empty here: the screen gets this container and the star template set further down, and a
  // star's pop belongs to each instance.
  auto& stars = reveal.createChild("Stars");
  stars.transform.localPosition = {0, 18, 0};
  screen.starContainer = &stars;

  // Captions beside the values, one a line as the values are written.
  auto& captions = ui::label(reveal, "Captions", {-105, -160}, {250, statsLine * 6 + 20}, "Health\nMana\nDamage\nShield Resist\nSpecial\nRarity",
                             statsFont, mutedInk);
  // Captions are set right and values left so that they meet at a narrow gutter: this box ends at
  // -105 + 125 = 20, and the values' box begins at 95 - 65 = 30. The order of the caption lines
  // must match the order in which the values are written.
  captions.align = tw::TextAlign::right;
  captions.autoShrink = false;
  auto& stats = ui::label(reveal, "Stats", {95, -160}, {130, statsLine * 6 + 20}, "", statsFont, cardInk);
  stats.align = tw::TextAlign::left;
  stats.bold = true;
  stats.autoShrink = false;
  // A pale rim keeps the rarity's own colour (a deep blue, a purple) readable on the dark card.
  stats.outline = tw::Color::rgb8(255, 255, 255, 110);
  screen.stats = &stats;
  auto& gains = reveal.createChild("Additions");
  // The middle of the first three of six lines lies one and a half lines above the block's centre.
  // With a line of 35.1, that puts this at -160 + 52.65 = -107.35.
  gains.transform.localPosition = {240, -160 + statsLine * 1.5f, 0};
  screen.additions = &gains;
  auto& additions = ui::label(gains, "StatAdditions", {0, 0}, {120, statsLine * 3 + 10}, "", statsFont, gainInk);
  additions.align = tw::TextAlign::left;
  additions.bold = true;
  additions.autoShrink = false;
  screen.statAdditions = &additions;
  // The gains have their own switch inside the reveal, so a minion can be shown without them.
  gains.setActive(false);
  reveal.setActive(false);

  // A child of the card and not of the reveal, so that it can be shown while the reveal is hidden.
  // It overlaps the area of the stats, so the two aren't meant to be seen together.
  auto& notice = ui::label(card, "NothingToSummon", {0, -110}, {560, 140}, "", 32.0f, cardInk);
  screen.notice = &notice;
  notice.gameObject().setActive(false);

  screen.star = tw::Template{"Star", buildStar};
  auto& summon = ui::button(card, "SummonButton", {0, -430}, {400, 100}, "Summon", ui::ember, [self] {
    if (self) self->pressButton();
  });
  screen.summonButton = &summon;
  // Depends on ui::button naming its text child "Caption"; the result is used without a check, so
  // a rename there has to be followed here.
  screen.buttonCaption = summon.gameObject().find("Caption")->getComponent<tw::Label>();
  auto& back = ui::button(card, "BackButton", {-240, 450}, {130, 70}, "Back", ui::stoneLight, [self] {
    if (self) self->goBack();
  });
  screen.backButton = &back;
}

void dumpMinions(tw::Engine&, nlohmann::json& out) {
  const MinionRoster* roster = MinionRoster::instance();
  // Without a roster neither "minions" nor "minionPanel" is written, so a reader of the dump must
  // allow for both being absent.
  if (!roster) return;
  nlohmann::json list = nlohmann::json::array();
  // A rarity between common and unknown is written by name. Any other value is written as its
  // number, which keeps the lookup inside the table of names.
  for (const Minion& m : roster->minions())
    list.push_back({{"id", m.id},
                    {"name", m.name},
                    {"rarity", m.rarity >= Rarity::common && m.rarity <= Rarity::unknown
                                   ? std::string(kRarityNames[static_cast<std::size_t>(m.rarity)])
                                   : std::to_string(static_cast<int>(m.rarity))},
                    {"level", m.level},
                    {"owned", m.purchased},
                    {"active", m.active},
                    {"hp", m.hp},
                    {"mp", m.mp},
                    {"dmg", m.dmg},
                    {"damageType", damageTypeName(m.damageType)},
                    {"shieldResist", m.shieldResist},
                    {"numberOfShields", m.numberOfShields}});
  out["minions"] = list;
  nlohmann::json rows = nlohmann::json::array();
  // Rows that no longer exist are skipped, so positions in the dump needn't match those in the
  // roster's own list.
  for (const auto& row : roster->rows())
    if (row) rows.push_back({{"name", row->minion.name}, {"selected", row->selected()}, {"tooltip", row->tooltip() != nullptr}});
  out["minionPanel"] = {{"open", roster->panelOpen()}, {"rows", rows}};
}

void dumpFigure(tw::Engine& engine, nlohmann::json& out) {
  const MinionFigure* figure = engine.findObjectOfType<MinionFigure>();
  if (!figure) return;
  // Stays null when there is no player state, which tells that case apart from bonuses of zero.
  nlohmann::json bonus = nullptr;
  if (const PlayerState* player = PlayerState::instance())
    bonus = {{"hp", player->player.bonusHP}, {"mp", player->player.bonusMP}, {"dmg", player->player.bonusDMG}};
  // A hidden figure gives a null name and an empty state, even if it still holds a minion from
  // before.
  out["minionFigure"] = {{"shown", figure->shown()},
                         {"name", figure->shown() ? nlohmann::json(figure->activeMinion.name) : nlohmann::json(nullptr)},
                         {"state", figure->shown() && figure->animator ? figure->animator->currentState() : std::string()},
                         {"bonus", bonus}};
}

void dumpSummoning(tw::Engine& engine, nlohmann::json& out) {
  const SummoningScreen* screen = engine.findObjectOfType<SummoningScreen>();
  // Unlike the two dumps above, this one writes an explicit null, so "summoning" is present
  // whether or not the screen is open.
  if (!screen) {
    out["summoning"] = nullptr;
    return;
  }
  // Minion and level are null until there is a summoned minion. The stats pass through plainText
  // because their text can carry markup, while the gains and the caption are written as they are.
  out["summoning"] = {
      {"state", stageName(screen->stage())},
      {"minion", screen->summonedMinion ? nlohmann::json(screen->summonedMinion->name) : nlohmann::json(nullptr)},
      {"level", screen->summonedMinion ? nlohmann::json(screen->summonedMinion->level) : nlohmann::json(nullptr)},
      {"stats", screen->stats ? tw::plainText(screen->stats->text) : std::string()},
      {"additions", screen->statAdditions ? screen->statAdditions->text : std::string()},
      {"stars", screen->starsShown()},
      {"button", screen->buttonCaption ? screen->buttonCaption->text : std::string()}};
}

}  // namespace

std::shared_ptr<const tw::AnimatorController> minionFigureAnimations() {
  using P = tw::TweenProperty;
  using tw::Ease;
  using namespace art::sheet;
  // Frame numbers travel as floats in the first value slot, the same slot that other tracks use
  // for their first number.
  auto frame = [](float at, int f) { return tw::TweenKey{at, {static_cast<float>(f), 0, 0, 0}}; };
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "appear";
  // Called up: it pops out of the ground.
  tw::AnimationState appear;
  appear.duration = 0.45f;
  appear.next = "idle";
  // The scale and alpha both end at 1, the size and strength at which "idle" carries on without
  // tracks for either.
  appear.tracks = {track(P::frame, {frame(0, minionIdle0)}),
                   track(P::scale, {key(0, 0.2f, 0.2f, Ease::outBack), key(0.45f, 1, 1)}),
                   track(P::alpha, {key(0, 0), key(0.2f, 1)})};
  c->states["appear"] = appear;
  // Breathing, a little out of step with the keeper.
  tw::AnimationState idle;
  idle.duration = 1.3f;
  idle.loop = true;
  // The second frame comes in at 0.65 s, just as the body is at its highest, 4 up. The offset is
  // back at 0 by 1.3 s, so the loop has no jump.
  idle.tracks = {track(P::frame, {frame(0, minionIdle0), frame(0.65f, minionIdle1)}),
                 track(P::offset, {key(0, 0, 0, Ease::inOutSine), key(0.65f, 0, 4, Ease::inOutSine), key(1.3f, 0, 0)})};
  c->states["idle"] = idle;
  // With the keeper's blow: a wind-up, a lunge at the adventurer, and back.
  tw::AnimationState attack;
  attack.duration = 0.42f;
  attack.next = "idle";
  // The body starts 6 back, reaches 46 forward at 0.16 s and is home at 0.42 s. The strike frame
  // shows from 0.1 s, before the furthest point, and the idle frame returns at 0.32 s while the
  // body is still sliding back, so "idle" follows smoothly.
  attack.tracks = {track(P::frame, {frame(0, minionWindUp), frame(0.1f, minionStrike), frame(0.32f, minionIdle0)}),
                   track(P::offset, {key(0, -6, 0, Ease::outQuad), key(0.16f, 46, 10, Ease::inQuad), key(0.42f, 0, 0)})};
  c->states["attack"] = attack;
  // The first name is the trigger, the second the state it starts.
  c->triggers = {{"attack", "attack"}};
  return c;
}

void addMinionRoster(tw::Engine& engine) {
  auto& roster = engine.createObject("MinionRoster").addComponent<MinionRoster>();
  roster.setCatalogue(builtInMinionCatalogue(engine.resources()));
  roster.panel = tw::Template{"MinionPanel", buildPanel};
  roster.selectButton = tw::Template{"MinionRow", buildRow};
  roster.summoningScreen = tw::Template{"SummoningScreen", buildSummoningScreen};
  // One controller serves every look, so all minions move alike and differ only in their sheet.
  // This requires each sheet to use the same frame layout.
  const auto moves = minionFigureAnimations();
  // Both lists grow together, so that one look number finds the portrait in minionArt and the
  // sheet and moves in anims.
  for (int id = 0; id < art::key::minionLooks; ++id) {
    roster.minionArt.push_back(whole(art::key::minion(id)));
    roster.anims.push_back({tw::Sprite{art::key::minionFigure(id), art::sheet::minion.frame(0)}, moves});
  }
  auto& dump = engine.extension<tw::DumpSections>();
  dump.add("minions", dumpMinions);
  dump.add("minionFigure", dumpFigure);
  dump.add("summoning", dumpSummoning);
}

// The root holds the place in the scene and the MinionFigure component, while the child holds the
// picture and its animator. Offset and scale tracks therefore play on the child and leave the
// root's position alone.
MinionFigure& addMinionFigure(tw::GameObject& parent, tw::Vec2 at, float side) {
  auto& root = parent.createChild("MinionFigure");
  root.transform.localPosition = {at.x, at.y, 0};
  auto& figure = root.addComponent<MinionFigure>();
  auto& body = root.createChild("Figure");
  body.transform.size = {side, side};
  figure.figure = &body.addComponent<tw::SpriteRenderer>();
  figure.animator = &body.addComponent<tw::Animator>();
  // Only the picture starts hidden. The root stays active, so its component can switch the picture
  // on when there is a minion to show.
  body.setActive(false);
  return figure;
}

}  // namespace tk
