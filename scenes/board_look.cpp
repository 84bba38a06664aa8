#include "scenes/board_look.h"

#include "art/art_names.h"
#include "art/layouts.h"
#include "art/tile_styles.h"

namespace tk {
namespace {

tw::TweenTrack track(tw::TweenProperty p, std::vector<tw::TweenKey> keys) { return {p, std::move(keys)}; }

tw::AnimationState once(float duration, std::vector<tw::TweenTrack> tracks) {
  tw::AnimationState s;
  s.duration = duration;
  s.next = "idle";
  s.tracks = std::move(tracks);
  return s;
}

}  // namespace

std::vector<TileStyle> boardTileStyles() {
  auto colour = [](art::Rgba8 c) { return tw::Color::rgb8(c.r, c.g, c.b, c.a); };
  std::vector<TileStyle> styles;
  for (int i = 0; i < art::tileStyleCount; ++i) {
    const art::TileStyle& look = art::tileStyles()[static_cast<std::size_t>(i)];
    // A blocker's label is hidden; 0 rather than -1 keeps a start-up from taking
    // a boss's blocker for one of the scene's fixed blockers.
    const int label = i < art::plainBlockerStyle ? look.number : 0;
    styles.push_back({label, colour(look.tileColor), colour(look.textColor), {std::string(look.face), {}}});
  }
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
  using namespace art::sheet;
  auto frame = [](float at, int f) { return tw::TweenKey{at, {static_cast<float>(f), 0, 0, 0}}; };
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "idle";
  // The keeper breathes, its staff's crystal flickering between the two idle frames.
  tw::AnimationState idle;
  idle.duration = 1.6f;
  idle.loop = true;
  idle.tracks = {track(P::frame, {frame(0.0f, keeperIdle0), frame(0.8f, keeperIdle1)}),
                 track(P::scale, {{0.0f, {1, 1, 0, 0}, Ease::inOutSine}, {0.8f, {1.0f, 1.035f, 0, 0}, Ease::inOutSine}, {1.6f, {1, 1, 0, 0}}}),
                 track(P::offset, {{0.0f, {0, 0, 0, 0}, Ease::inOutSine}, {0.8f, {0, 5, 0, 0}, Ease::inOutSine}, {1.6f, {0, 0, 0, 0}}})};
  c->states["idle"] = idle;
  // The keeper raises the staff, lunges at the adventurer and steps back.
  c->states["attack"] = once(0.36f, {track(P::frame, {frame(0.0f, keeperCast0), frame(0.08f, keeperAttack), frame(0.28f, keeperIdle0)}),
                                     track(P::offset, {{0.0f, {0, 0, 0, 0}, Ease::outQuad}, {0.12f, {70, 16, 0, 0}, Ease::inQuad}, {0.36f, {0, 0, 0, 0}}})});
  // Struck: a red flash and a stagger back from the blow.
  c->states["hurt"] = once(0.32f, {track(P::frame, {frame(0.0f, keeperHurt), frame(0.22f, keeperIdle0)}),
                                   track(P::tint, {{0.0f, {1, 0.35f, 0.35f, 1}}, {0.06f, {1, 0.85f, 0.85f, 1}},
                                                   {0.12f, {1, 0.4f, 0.4f, 1}}, {0.32f, {1, 1, 1, 1}}}),
                                   track(P::offset, {{0.0f, {0, 0, 0, 0}, Ease::outQuad}, {0.06f, {-18, 0, 0, 0}, Ease::inOutSine},
                                                     {0.32f, {0, 0, 0, 0}}})});
  // Fallen: the flinch frame, sinking and greying; it stays down.
  tw::AnimationState dead;
  dead.duration = 0.8f;
  dead.tracks = {track(P::frame, {frame(0.0f, keeperHurt)}),
                 track(P::rotation, {{0.0f, {0, 0, 0, 0}, Ease::inQuad}, {0.6f, {14, 0, 0, 0}}}),
                 track(P::offset, {{0.0f, {0, 0, 0, 0}, Ease::inQuad}, {0.6f, {-10, -30, 0, 0}}}),
                 track(P::tint, {{0.0f, {1, 0.5f, 0.5f, 1}}, {0.8f, {0.55f, 0.5f, 0.6f, 1}}})};
  c->states["dead"] = dead;
  c->triggers = {{"attack", "attack"}, {"hurt", "hurt"}, {"dead", "dead"}};
  return c;
}

std::shared_ptr<const tw::AnimatorController> fightShake() {
  using P = tw::TweenProperty;
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "idle";
  c->states["idle"] = {};
  // A short jolt that dies away: felt, not seen as a slide.
  c->states["shake"] = once(0.3f, {track(P::offset, {{0.0f, {0, 0, 0, 0}}, {0.04f, {9, -5, 0, 0}}, {0.09f, {-8, 4, 0, 0}},
                                                     {0.15f, {6, -2, 0, 0}}, {0.21f, {-3, 1, 0, 0}}, {0.3f, {0, 0, 0, 0}}})});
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
