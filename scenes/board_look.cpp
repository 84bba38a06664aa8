#include "scenes/board_look.h"

#include <array>

namespace tk {
namespace {

using tw::Color;

struct PaletteEntry {
  int label;
  Color tile;
  Color text;
};

// A dungeon by torchlight: cold stone for the small numbers, moss and torch
// fire in the middle, gold and soul-light at the top. Blockers are darker
// than any number so they read as walls.
const std::array<PaletteEntry, 14> palette{{
    {2, Color::rgb8(0x4a, 0x4e, 0x5a), Color::rgb8(0xe4, 0xdd, 0xcc)},
    {4, Color::rgb8(0x5a, 0x52, 0x62), Color::rgb8(0xec, 0xe3, 0xd0)},
    {8, Color::rgb8(0x3f, 0x62, 0x3c), Color::rgb8(0xf2, 0xea, 0xcc)},
    {16, Color::rgb8(0x2c, 0x72, 0x60), Color::rgb8(0xf2, 0xf0, 0xe0)},
    {32, Color::rgb8(0xa8, 0x5a, 0x28), Color::rgb8(0xff, 0xf2, 0xdc)},
    {64, Color::rgb8(0xa4, 0x30, 0x2a), Color::rgb8(0xff, 0xec, 0xe0)},
    {128, Color::rgb8(0xb8, 0x8e, 0x3a), Color::rgb8(0x2a, 0x1c, 0x10)},
    {256, Color::rgb8(0xd2, 0xac, 0x42), Color::rgb8(0x2a, 0x1c, 0x10)},
    {512, Color::rgb8(0x7c, 0x40, 0x90), Color::rgb8(0xf6, 0xe8, 0xff)},
    {1024, Color::rgb8(0x4c, 0x40, 0xa8), Color::rgb8(0xee, 0xea, 0xff)},
    {2048, Color::rgb8(0x2a, 0xa2, 0xb4), Color::rgb8(0x0c, 0x20, 0x28)},
    {4096, Color::rgb8(0xea, 0xe2, 0xca), Color::rgb8(0x30, 0x18, 0x18)},
    // A blocker's label is hidden; 0 rather than -1 keeps a start-up from taking
    // a boss's blocker for one of the scene's fixed blockers.
    {0, Color::rgb8(0x1a, 0x18, 0x1e), Color::rgb8(0x8a, 0x84, 0x7c)},
    {0, Color::rgb8(0x5c, 0x1c, 0x1c), Color::rgb8(0xff, 0xe0, 0xd0)},
}};

tw::TweenTrack track(tw::TweenProperty p, std::vector<tw::TweenKey> keys) { return {p, std::move(keys)}; }

tw::AnimationState once(float duration, std::vector<tw::TweenTrack> tracks) {
  tw::AnimationState s;
  s.duration = duration;
  s.next = "idle";
  s.tracks = std::move(tracks);
  return s;
}

}  // namespace

std::vector<TileStyle> boardTileStyles(const tw::Resources& resources) {
  std::vector<TileStyle> styles;
  for (const auto& p : palette) styles.push_back({p.label, p.tile, p.text, {}});
  // Every style without a face of its own borrows style 0's.
  if (resources.hasTexture(tileFaceTexture)) styles.front().tileBackgroundImage = {tileFaceTexture, {}};
  return styles;
}

std::shared_ptr<const tw::AnimatorController> tileAnimations() {
  using tw::Ease;
  using P = tw::TweenProperty;
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "idle";
  c->states["idle"] = {};
  // A new tile pops out of its slot.
  c->states["tileSpawn"] = once(0.18f, {track(P::scale, {{0.0f, {0.1f, 0.1f, 0, 0}, Ease::outBack}, {0.18f, {1, 1, 0, 0}}}),
                                        track(P::alpha, {{0.0f, {0, 0, 0, 0}}, {0.08f, {1, 0, 0, 0}}})});
  // A merged tile swells and settles.
  c->states["tileMerge"] = once(0.2f, {track(P::scale, {{0.0f, {1, 1, 0, 0}, Ease::outQuad},
                                                        {0.08f, {1.22f, 1.22f, 0, 0}, Ease::inOutSine},
                                                        {0.2f, {1, 1, 0, 0}}})});
  // A blocker falls onto the board from above and lands with a thump.
  c->states["tileDrop"] = once(0.3f, {track(P::offset, {{0.0f, {0, 260, 0, 0}, Ease::inQuad}, {0.22f, {0, 0, 0, 0}}}),
                                      track(P::scale, {{0.22f, {1, 1, 0, 0}, Ease::outQuad},
                                                       {0.26f, {1.12f, 0.88f, 0, 0}},
                                                       {0.3f, {1, 1, 0, 0}}})});
  // A blocker shrugs off a tile that hits it.
  c->states["tileBlock"] = once(0.24f, {track(P::rotation, {{0.0f, {0, 0, 0, 0}},
                                                            {0.06f, {-7, 0, 0, 0}},
                                                            {0.12f, {6, 0, 0, 0}},
                                                            {0.18f, {-3, 0, 0, 0}},
                                                            {0.24f, {0, 0, 0, 0}}}),
                                        track(P::tint, {{0.0f, {1, 0.7f, 0.7f, 1}}, {0.24f, {1, 1, 1, 1}}})});
  return c;
}

std::shared_ptr<const tw::AnimatorController> playerFigureAnimations() {
  using tw::Ease;
  using P = tw::TweenProperty;
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "idle";
  tw::AnimationState idle;
  idle.duration = 2.0f;
  idle.loop = true;
  idle.tracks = {track(P::scale, {{0.0f, {1, 1, 0, 0}, Ease::inOutSine}, {1.0f, {1.0f, 1.04f, 0, 0}, Ease::inOutSine}, {2.0f, {1, 1, 0, 0}}})};
  c->states["idle"] = idle;
  // The keeper lunges at the adventurer and steps back.
  c->states["attack"] = once(0.3f, {track(P::offset, {{0.0f, {0, 0, 0, 0}, Ease::outQuad}, {0.1f, {70, 24, 0, 0}, Ease::inQuad}, {0.3f, {0, 0, 0, 0}}}),
                                    track(P::rotation, {{0.0f, {0, 0, 0, 0}}, {0.1f, {-12, 0, 0, 0}}, {0.3f, {0, 0, 0, 0}}})});
  c->triggers["attack"] = "attack";
  return c;
}

std::shared_ptr<const tw::AnimatorController> transitionAnimations() {
  using P = tw::TweenProperty;
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "open";
  tw::AnimationState open;
  open.tracks = {track(P::alpha, {{0.0f, {0, 0, 0, 0}}})};
  c->states["open"] = open;
  // The curtain lifts off the board as it starts...
  tw::AnimationState reverse;
  reverse.duration = 0.6f;
  reverse.next = "open";
  reverse.tracks = {track(P::alpha, {{0.0f, {1, 0, 0, 0}, tw::Ease::inOutSine}, {0.6f, {0, 0, 0, 0}}})};
  c->states["reverse"] = reverse;
  // ...and falls again before the next scene loads.
  tw::AnimationState change;
  change.duration = 0.7f;
  change.tracks = {track(P::alpha, {{0.0f, {0, 0, 0, 0}, tw::Ease::inOutSine}, {0.7f, {1, 0, 0, 0}}})};
  c->states["sceneChange"] = change;
  return c;
}

}  // namespace tk
