#pragma once
// Small builders for the screens' panels, labels and buttons, so the title,
// the hub and their pop-ups share one look: dark stone behind, parchment cards
// with dark ink, ember-coloured buttons.
#include <functional>
#include <string>
#include <string_view>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"

namespace tk::ui {

inline constexpr tw::Color stone = tw::Color::rgb8(0x14, 0x12, 0x18);
inline constexpr tw::Color stoneLight = tw::Color::rgb8(0x3a, 0x33, 0x48);
inline constexpr tw::Color parchment = tw::Color::rgb8(236, 222, 190);
inline constexpr tw::Color ink = tw::Color::rgb8(0, 0, 0);
inline constexpr tw::Color ember = tw::Color::rgb8(196, 92, 38);
inline constexpr tw::Color gold = tw::Color::rgb8(236, 190, 60);
inline constexpr tw::Color gem = tw::Color::rgb8(90, 200, 220);
inline constexpr tw::Color shade = tw::Color::rgb8(0, 0, 0, 170);
inline constexpr tw::Color badgeRed = tw::Color::rgb8(210, 40, 40);

// A plain (rounded) rectangle.
tw::GameObject& panel(tw::GameObject& parent, std::string name, tw::Vec2 position, tw::Vec2 size, tw::Color color,
                      float corner = 16.0f);
tw::Label& label(tw::GameObject& parent, std::string name, tw::Vec2 position, tw::Vec2 size, std::string text,
                 float fontSize, tw::Color color);
// A button with a caption; `onClick` becomes its one handler.
tw::Button& button(tw::GameObject& parent, std::string name, tw::Vec2 position, tw::Vec2 size, std::string caption,
                   tw::Color color, std::function<void()> onClick);
// An icon from the game's own art, in its own colours.
tw::GameObject& icon(tw::GameObject& parent, std::string name, std::string_view key, tw::Vec2 position, tw::Vec2 size);
// A dark veil over the whole screen that swallows presses to what is beneath.
void veil(tw::GameObject& parent);

}  // namespace tk::ui
