// A board screen put together from the real art, for looking at the window with
// the game's own pictures before the board's rules exist: backdrop, figures
// through SwapTwo, the framed board with every tile value, bars, spell buttons.
#include "tests/window/art_scene.h"

#include <memory>
#include <string>

#include "art/art_names.h"
#include "art/layouts.h"
#include "art/sound_names.h"
#include "art/tile_styles.h"
#include "platform/engine.h"
#include "platform/present/animator.h"
#include "platform/present/audio_channel.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/particle_emitter.h"
#include "platform/present/sprite_renderer.h"
#include "platform/present/widgets.h"

namespace {

namespace key = tk::art::key;

tw::Color color(tk::art::Rgba8 c) { return tw::Color::rgb8(c.r, c.g, c.b, c.a); }

// The position is relative to the parent and marks the middle of the object, so a child at {0, 0}
// sits centred on its parent.
tw::GameObject& place(tw::Engine& e, const std::string& name, tw::GameObject* parent, tw::Vec2 at, tw::Vec2 size) {
  auto& o = e.createObject(name, parent);
  o.transform.localPosition = {at.x, at.y};
  o.transform.size = size;
  return o;
}

// Panels, bars and buttons pass a slice, the borders that keep their corners from stretching with
// the size; icons leave it out.
tw::Image& picture(tw::Engine& e, const std::string& name, tw::GameObject* parent, tw::Vec2 at, tw::Vec2 size,
                   std::string_view texture, tw::SliceBorder slice = {}) {
  auto& img = place(e, name, parent, at, size).addComponent<tw::Image>();
  img.sprite = {std::string(texture), {}};
  img.slice = slice;
  return img;
}

// The text colour stays at the label's default. Strings that need another colour or size for a
// part carry tags, as the gem count and the level do.
tw::Label& text(tw::Engine& e, const std::string& name, tw::GameObject* parent, tw::Vec2 at, tw::Vec2 size, const std::string& s,
                float fontSize, tw::TextAlign align = tw::TextAlign::center) {
  auto& l = place(e, name, parent, at, size).addComponent<tw::Label>();
  l.text = s;
  l.fontSize = fontSize;
  l.align = align;
  l.bold = true;
  l.outline = tw::Color{0, 0, 0, 0.7f};
  return l;
}

tw::SliceBorder border(const tk::art::NineSlice& s) { return {s.left, s.top, s.right, s.bottom}; }

// The frame curve climbs from 0 to the frame count, not to the last frame's index, over the
// state's length: idle(2, 1.0f) takes it from 0 to 2 in one second.
std::shared_ptr<tw::AnimatorController> idle(int frames, float seconds) {
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "idle";
  c->states["idle"] = {seconds, true, "", {{tw::TweenProperty::frame, {{0.0f, {0, 0, 0, 0}}, {seconds, {static_cast<float>(frames), 0, 0, 0}}}}}};
  return c;
}

}  // namespace

// Builds a still board screen with fixed sample values; no game rules are attached, so numbers in
// texts and bar lengths have to be kept in step by hand. Everything but the music hangs under one
// canvas, laid out on 720 by 1280 units with y growing upwards.
void buildArtBoard(tw::Engine& e) {
  auto& ui = e.createObject("Canvas");
  ui.addComponent<tw::ScreenLayer>();
  // Backdrop and floor share the screen without a gap: the backdrop covers y 740 to 1280 (1010
  // plus or minus 270), the floor 0 to 740.
  auto& back = place(e, "Backdrop", &ui, {360, 1010}, {720, 540});
  auto& backdrop = back.addComponent<tw::SpriteRenderer>();
  backdrop.sprite = {std::string(key::backdrops[0]), {}};
  backdrop.material.textureOffset = {0.3f, 0.0f};
  auto& floor = place(e, "Floor", &ui, {360, 370}, {720, 740}).addComponent<tw::Image>();
  floor.color = tw::Color::rgb8(0x1e, 0x16, 0x30);

  // The adventurer in look 3, and the keeper.
  const auto adv = tk::art::sheet::adventurer;
  auto& enemy = place(e, "Adventurer", &ui, {520, 900}, {220, 220});
  auto& er = enemy.addComponent<tw::SpriteRenderer>();
  er.sprite = {std::string(key::adventurerBase), adv.frame(0)};
  // This shader takes the shape from the sprite's own texture and the colours from the second one,
  // so the look must be set under _MainTex2 as well.
  er.material.shader = "Custom/SwapTwo";
  er.material.setTexture("_MainTex2", {key::adventurer(3), {}});
  er.flipX = true;
  enemy.addComponent<tw::Animator>().controller = idle(2, 1.0f);
  auto& keeper = place(e, "Keeper", &ui, {190, 880}, {190, 190}).addComponent<tw::SpriteRenderer>();
  keeper.sprite = {std::string(key::keeper), tk::art::sheet::keeper.frame(0)};

  // Top bar: gold, gems, level.
  auto& top = picture(e, "TopBar", &ui, {360, 1235}, {700, 76}, key::panel, border(tk::art::slice::panel));
  top.color = tw::Color{1, 1, 1, 0.9f};
  // Places inside the bar count from its middle: -300 from the bar's 360 puts the coin at x 60 on
  // the canvas.
  picture(e, "Coin", &top.gameObject(), {-300, 0}, {48, 48}, key::coin);
  text(e, "Gold", &top.gameObject(), {-185, 0}, {170, 50}, "12,480", 32, tw::TextAlign::left);
  picture(e, "Gem", &top.gameObject(), {-60, 0}, {48, 48}, key::gem);
  text(e, "Gems", &top.gameObject(), {40, 0}, {140, 50}, "<color=#F3B8FF>35</color>", 32, tw::TextAlign::left);
  text(e, "Level", &top.gameObject(), {240, 0}, {190, 50}, "Lv <size=130%>12</size>", 30);

  // The adventurer's name, health and countdown.
  text(e, "EnemyName", &ui, {520, 1050}, {360, 50}, "Sir Aldous the <color=#FFCF4A>Bold</color>", 30);
  auto& hp = picture(e, "EnemyHp", &ui, {520, 1010}, {300, 28}, key::barBack, border(tk::art::slice::bar));
  // A fill is placed by its middle, so a shorter one must also move left to stay flush with the
  // bar's start. At 0.62 it is 186 wide and centred at -57, which puts its left edge at -150, the
  // edge of the 300 wide bar.
  auto& hpFill = picture(e, "EnemyHpFill", &hp.gameObject(), {-150 + 150 * 0.62f, 0}, {300 * 0.62f, 28}, key::barFill,
                         border(tk::art::slice::bar));
  hpFill.color = tw::Color::rgb8(0xc0, 0x28, 0x3e);
  text(e, "Countdown", &ui, {640, 790}, {90, 90}, "3", 54);

  // The board: frame, sixteen wells, every tile value once.
  const float side = 640.0f, cell = side * tk::art::boardCell() / tk::art::boardFrameSize;
  auto& board = picture(e, "Board", &ui, {360, 400}, {side, side}, key::boardFrame);
  const auto& styles = tk::art::tileStyles();
  for (int i = 0; i < 16; ++i) {
    const int row = i / 4, col = i % 4;
    const float step = side * (tk::art::boardCell() + tk::art::boardGap) / tk::art::boardFrameSize;
    // The middle of the first column, counted from the board's middle: left edge, then the margin,
    // then half a cell.
    const float origin = -side * 0.5f + side * tk::art::boardMargin / tk::art::boardFrameSize + cell * 0.5f;
    // Rows run downwards while y grows upwards, so the top row sits at -origin, which is positive,
    // and each further row subtracts a step. Tile 6 is row 1, column 2: two steps right and one
    // down from the first.
    const tw::Vec2 at{origin + static_cast<float>(col) * step, -origin - static_cast<float>(row) * step};
    // Cells 0 to 11 take the style of the same index, 12 the plain blocker and 13 the countdown
    // blocker. Cells 14 and 15 get -1 and are skipped, which leaves their wells empty.
    const int styleIndex = i < 12 ? i : i == 12 ? tk::art::plainBlockerStyle : i == 13 ? tk::art::countdownBlockerStyle : -1;
    if (styleIndex < 0) continue;
    const auto& style = styles[static_cast<std::size_t>(styleIndex)];
    auto& tile = picture(e, "Tile" + std::to_string(i), &board.gameObject(), at, {cell, cell}, style.face);
    tile.color = color(style.tileColor);
    const std::string label = styleIndex == tk::art::countdownBlockerStyle ? "5" : styleIndex == tk::art::plainBlockerStyle ? "" : std::to_string(style.number);
    // The plain blocker has no text, so its tile stays without a Value child.
    if (label.empty()) continue;
    auto& l = place(e, "Value", &tile.gameObject(), {0, 0}, {cell * 0.86f, cell * 0.8f}).addComponent<tw::Label>();
    l.text = label;
    l.bold = true;
    l.color = color(style.textColor);
    // The scale depends on the number of characters, so the size is worked out from the final
    // label: the countdown's "5" asks for the scale of one character.
    l.fontSize = cell * tk::art::tileLabelScale(static_cast<int>(label.size()));
  }

  // The player's health and mana, and the three spells.
  auto& php = picture(e, "PlayerHp", &ui, {360, 750}, {640, 34}, key::barBack, border(tk::art::slice::bar));
  // Same flush-left placing as the adventurer's bar: 0.8 of 640 is 512 wide, centred at -64, with
  // its left edge at -320. The "80 / 100" below is a separate fixed text, so change both together.
  picture(e, "PlayerHpFill", &php.gameObject(), {-320 + 320 * 0.8f, 0}, {640 * 0.8f, 34}, key::barFill, border(tk::art::slice::bar))
      .color = tw::Color::rgb8(0x5b, 0xb4, 0x11);
  text(e, "PlayerHpText", &php.gameObject(), {0, 0}, {400, 30}, "80 / 100", 24);
  const std::string SpellPanel[] = {"Fireball", "Freeze", "Heal"};
  for (int s = 0; s < 3; ++s) {
    // Buttons are centred at x 150, 360 and 570; at 196 wide they leave gaps of 14. Their top edge
    // at y 72 stays 8 below the board, which ends at 80.
    auto& b = picture(e, SpellPanel[s], &ui, {150.0f + 210.0f * static_cast<float>(s), 40}, {196, 64}, key::button,
                      border(tk::art::slice::button));
    auto& button = b.gameObject().addComponent<tw::Button>();
    // The middle button, Freeze, is switched off so that the disabled look is on screen too.
    button.interactable = s != 1;
    // Icons are picked by position, so SpellPanel and spellIcons must keep the same order.
    picture(e, "Icon", &b.gameObject(), {-62, 2}, {44, 44}, key::spellIcons[static_cast<std::size_t>(s)]);
    text(e, "Name", &b.gameObject(), {22, 2}, {120, 44}, SpellPanel[s], 26);
  }

  // Coins bursting where a merge just happened, and the board's music.
  auto& burst = place(e, "Coins", &ui, {360, 400}, {10, 10}).addComponent<tw::ParticleEmitter>();
  burst.sheet = {std::string(key::coinBurst), {}};
  burst.frames = tk::art::sheet::coin.frames;
  burst.burstOnStart = 14;
  burst.lifetime = 2.0f;
  auto& music = e.createObject("Music").addComponent<tw::AudioChannel>();
  music.clip = tk::art::sound::musicName(3);
  music.loop = true;
  music.playOnStart = true;
}
