/*
 * Builds what the fight shows: animation controllers for the adventurer and the boss, and
 * templates for the numbers, spells, messages and screens laid over them. A controller is a set of
 * named states, each with keyed tracks for frame, offset, scale, tint or alpha, and the small
 * helpers at the top assemble those states. A template pairs a name with a function that dresses
 * an object when one is made, so the object's parts, timers and controller are set up together.
 * Some objects time their own removal to their animation or particles; others, such as the freeze
 * overlay and the near-death glow, set no timer and stay until other code ends them.
 */
#include "scenes/combat_look.h"

#include <string>

#include "art/art_names.h"
#include "art/layouts.h"
#include "art/sound_names.h"
#include "art/sounds.h"
#include "combat/effects/arc_travel.h"
#include "combat/effects/floating_numbers.h"
#include "platform/engine.h"
#include "platform/present/audio_channel.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/particle_emitter.h"
#include "platform/present/sprite_renderer.h"
#include "platform/present/widgets.h"
#include "shell/game_over_screen.h"
#include "scenes/screen_layers.h"

namespace tk::combatLook {

namespace {

using tw::Ease;
using P = tw::TweenProperty;

// Keys are written in order of time, each a time, four values and sometimes an ease. A track of
// one number, such as alpha or frame, uses the first value and leaves the others at 0.
tw::TweenTrack track(P p, std::vector<tw::TweenKey> keys) { return {p, std::move(keys)}; }

// Makes a state that plays through and hands over to next. The default suits figures that have an
// "idle" state to return to; a controller without one, such as a floating number's, has to pass
// its own next. Loop is left as the state's own default.
tw::AnimationState once(float duration, std::vector<tw::TweenTrack> tracks, std::string next = "idle") {
  tw::AnimationState s;
  s.duration = duration;
  s.next = std::move(next);
  s.tracks = std::move(tracks);
  return s;
}

// The resting loop shared by the adventurer and the boss. The second frame comes in at 0.6, half
// of the 1.2 seconds, just as the stretch peaks. Only the height grows, by 3 percent, so a figure
// 255 units tall gains under 8. The scale ends on the value it began with, which keeps the loop
// from jumping.
tw::AnimationState breathing(int frame0, int frame1) {
  tw::AnimationState idle;
  idle.duration = 1.2f;
  idle.loop = true;
  idle.tracks = {track(P::frame, {{0.0f, {static_cast<float>(frame0), 0, 0, 0}},
                                  {0.6f, {static_cast<float>(frame1), 0, 0, 0}}}),
                 track(P::scale, {{0.0f, {1, 1, 0, 0}, Ease::inOutSine}, {0.6f, {1.0f, 1.03f, 0, 0}, Ease::inOutSine},
                                  {1.2f, {1, 1, 0, 0}}})};
  return idle;
}

// The layout must be the one belonging to the sheet named by key, since the frame's place in the
// picture is worked out from the layout alone. The key is copied into the sprite's own string.
tw::Sprite frameOf(std::string_view key, const art::SheetLayout& layout, int i) {
  return {std::string(key), layout.frame(i)};
}

// Adds an emitter that throws its whole count at the start and returns it for tuning. Speed,
// lifetime, gravity and direction are not set here, so whatever a caller leaves out stays at the
// emitter's default.
tw::ParticleEmitter& burst(tw::GameObject& o, std::string_view sheet, int frames, int count, tw::Color from,
                           tw::Color to) {
  auto& p = o.addComponent<tw::ParticleEmitter>();
  p.sheet = {std::string(sheet), {}};
  p.frames = frames;
  p.burstOnStart = count;
  p.startColor = from;
  p.endColor = to;
  return p;
}

}  // namespace

// The adventurer's life runs as a ring: respawn leads to idle, attack returns to idle, and dead
// leads to gone, which lasts until the respawn trigger. The offsets and rotation are relative to
// where the figure stands, so each of these states that returns to idle ends at offset 0. The
// lunge goes 80 units left because the keeper stands on that side.
std::shared_ptr<const tw::AnimatorController> adventurerAnimations() {
  using namespace art::sheet;
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "idle";
  c->states["idle"] = breathing(advIdle0, advIdle1);
  // A new adventurer walks in from the right.
  c->states["respawn"] = once(0.45f, {track(P::offset, {{0.0f, {220, 0, 0, 0}, Ease::outQuad}, {0.45f, {0, 0, 0, 0}}}),
                                      track(P::alpha, {{0.0f, {0, 0, 0, 0}}, {0.25f, {1, 0, 0, 0}}})});
  // It lunges at the keeper.
  c->states["attack"] = once(0.4f, {track(P::frame, {{0.0f, {advAttack0, 0, 0, 0}}, {0.12f, {advAttack1, 0, 0, 0}},
                                                     {0.24f, {advAttack2, 0, 0, 0}}}),
                                    track(P::offset, {{0.0f, {0, 0, 0, 0}, Ease::outQuad}, {0.12f, {-80, 10, 0, 0}, Ease::inQuad},
                                                      {0.4f, {0, 0, 0, 0}}})});
  // And falls over, fading, until the next one walks in.
  c->states["dead"] = once(0.9f, {track(P::frame, {{0.0f, {advHurt, 0, 0, 0}}}),
                                  track(P::rotation, {{0.0f, {0, 0, 0, 0}, Ease::inQuad}, {0.5f, {-85, 0, 0, 0}}}),
                                  track(P::alpha, {{0.4f, {1, 0, 0, 0}}, {0.9f, {0, 0, 0, 0}}})},
                           "gone");
  // Holds the alpha of 0 that the fall ends on, so the fallen figure stays unseen between its
  // death and the next entrance. It is given no next state, as the moment of the respawn is not
  // known here.
  tw::AnimationState gone;
  gone.tracks = {track(P::alpha, {{0.0f, {0, 0, 0, 0}}})};
  c->states["gone"] = gone;
  // Each trigger bears the name of the state it starts. Idle and gone have no trigger: idle is the
  // default and what once falls back to, and gone is reached only through the end of dead.
  c->triggers = {{"respawn", "respawn"}, {"attack", "attack"}, {"dead", "dead"}};
  return c;
}

// Unlike the adventurer's controller this one has no trigger table, so its attack and death have
// to be started by their state names. Renaming a state here means changing the code that plays it.
std::shared_ptr<const tw::AnimatorController> bossAnimations() {
  using namespace art::sheet;
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "idle";
  c->states["idle"] = breathing(bossIdle0, bossIdle1);
  // A single attack frame is held while the figure swells to 1.15 at 0.15 seconds, then shrinks
  // back. On the 255-unit boss figure that is a peak of about 293 units. The state returns to idle
  // by the default of once.
  c->states["knightAttack"] = once(0.5f, {track(P::frame, {{0.0f, {bossAttack, 0, 0, 0}}}),
                                          track(P::scale, {{0.0f, {1, 1, 0, 0}, Ease::outBack}, {0.15f, {1.15f, 1.15f, 0, 0}},
                                                           {0.5f, {1, 1, 0, 0}}})});
  // The red tint clears over the full 1.5 seconds while the figure stays solid for the first 0.3
  // and then fades. It does not name idle as the next state, because that would bring the
  // breathing figure back after its death.
  c->states["knightDead"] = once(1.5f, {track(P::frame, {{0.0f, {bossHurt, 0, 0, 0}}}),
                                        track(P::tint, {{0.0f, {1, 0.4f, 0.4f, 1}}, {1.5f, {1, 1, 1, 1}}}),
                                        track(P::alpha, {{0.3f, {1, 0, 0, 0}}, {1.5f, {0, 0, 0, 0}}})},
                                "");
  return c;
}

// The root carries the layer and the number logic, and a child carries the label and its
// animation. That split lets the rise be an offset of the child alone, added to wherever the root
// has been placed.
tw::Template floatingNumber() {
  return {"FloatingText", [](tw::GameObject& o) {
            // A light figure with a dark outline reads over the dark wall, the
            // figures and the bright spells alike.
            constexpr float height = 48.0f, rise = 70.0f, life = 0.9f;
            o.addComponent<tw::ScreenLayer>().sortingOrder = layer::fightText;
            auto& textObject = o.createChild("Text");
            constexpr float width = 126.0f;
            textObject.transform.size = {width, height};
            auto& label = textObject.addComponent<tw::Label>();
            label.fontSize = 44.0f;
            label.bold = true;
            label.wrap = false;
            label.outline = tw::Color::rgb8(0x1a, 0x08, 0x0e);
            auto& anim = textObject.addComponent<tw::Animator>();
            auto c = std::make_shared<tw::AnimatorController>();
            c->defaultState = "rise";
            // A steady rise: numbers that start apart never catch each other up.
            c->states["rise"] = once(life, {track(P::offset, {{0.0f, {0, 0, 0, 0}}, {life, {0, rise, 0, 0}}}),
                                            track(P::alpha, {{0.55f, {1, 0, 0, 0}}, {life, {0, 0, 0, 0}}})},
                                     "");
            anim.controller = c;
            // The component writes through a pointer to the child's label, so the label has to
            // exist before this and has to stay part of the same object for as long as the number
            // lives.
            auto& numbers = o.addComponent<FloatingNumbers>();
            numbers.t = &label;
            numbers.unit = 8.0f;  // a little scatter, less than the gaps between the slots
            numbers.healColor = tw::Color::rgb8(0xc4, 0xf5, 0x8e);
            numbers.lossColor = tw::Color::rgb8(0xff, 0xd0, 0xc2);
            numbers.statusLift = 0.45f;
            // Two columns over the figure, filled row by row downward (the
            // newest lowest, rising after the others); three rows stay clear of
            // the bars and buttons around a fighter for the whole rise.
            constexpr float row = height + 6.0f, column = width / 2 + 5.0f;
            // With these sizes column is 126 / 2 + 5 = 68 and row is 48 + 6 = 54. Neighbours in a
            // row are then 136 apart, leaving 10 units between their boxes, and the rows start at
            // 0, -54 and -108. The lowest row, rising by 70, ends at -38.
            numbers.slots = {{-column, 0}, {column, 0}, {-column, -row}, {column, -row}, {-column, -2 * row}, {column, -2 * row}};
            // The same life sets the length of the rise and the end of the fade, so the object
            // goes just as its text has become invisible. Change the constant rather than this
            // call.
            o.engine().destroyAfter(o, life);
          }};
}

// The index wraps around the list of bosses, so an index equal to the list's size gives the first
// one again. It is meant to be zero or more: a negative value turns into a huge unsigned one,
// which still lands inside the list but need not count back from its end. The key is picked now
// and carried in the template, not looked up when the boss is made.
tw::Template boss(int index) {
  const auto key = art::key::bosses[static_cast<std::size_t>(index) % art::key::bosses.size()];
  return {"Boss", [key](tw::GameObject& o) {
            // The boss stands where the rules put it, a little up and left of
            // the regular figure; the figure itself is drawn lower and a little
            // smaller, so its horns and hat stay under its name and health bar
            // and its feet over the countdown.
            auto& figure = o.createChild("Figure");
            // This shift is the child's alone. Code that places or reads the boss works with the
            // root, whose position stays as the rules set it.
            figure.transform.localPosition = {10.0f, -30.0f};
            figure.transform.size = {255.0f, 255.0f};
            auto& r = figure.addComponent<tw::SpriteRenderer>();
            // The same frame the idle state opens with, so the figure looks right even before its
            // animator has taken a step.
            r.sprite = frameOf(key, art::sheet::boss, art::sheet::bossIdle0);
            // The animator sits beside the renderer on the child, so swelling, tint and fade play
            // on the figure and leave the root's scale as it was.
            figure.addComponent<tw::Animator>().controller = bossAnimations();
          }};
}

tw::Template bossArrival() {
  return {"BossArrival", [](tw::GameObject& o) {
            o.transform.localPosition = {520.0f, 900.0f};
            auto& p = burst(o, art::key::starBurst, art::sheet::star.frames, 60, tw::Color::rgb8(0xff, 0x50, 0x30),
                            tw::Color::rgb8(0x40, 0x00, 0x00, 0));
            p.speed = 480.0f;
            p.lifetime = 1.0f;
            // A little longer than the particles' 1.0 second, so the burst can fade out before its
            // object is taken away. Raise both together.
            o.engine().destroyAfter(o, 1.1f);
          }};
}

// Only the first frame of the sheet is set here. The flight and the end belong to ArcTravel, which
// is told to destroy the object on impact, so no timer is needed.
tw::Template fireball() {
  return {"Fireball", [](tw::GameObject& o) {
            o.transform.size = {90.0f, 90.0f};
            auto& r = o.addComponent<tw::SpriteRenderer>();
            r.sprite = frameOf(art::key::fireball, art::sheet::fireball, 0);
            r.sortingOrder = 6;
            o.addComponent<ArcTravel>().destroyOnImpact = true;
            // Switched off as the last step, so a new fireball stays hidden and still until the
            // code that launches it activates it.
            o.setActive(false);
          }};
}

tw::Template freezeOverlay() {
  return {"FreezeOverlay", [](tw::GameObject& o) {
            o.transform.localPosition = {360.0f, 900.0f};
            auto& img = o.addComponent<tw::Image>();
            // Centred at height 900, the tint reaches from 640 to 1160 and across the 720 units of
            // width, which covers the fighting ground.
            o.transform.size = {720.0f, 520.0f};
            img.color = tw::Color::rgb8(0x90, 0xd8, 0xff, 90);
            // The overlay is large and lies over other things, so it must not catch the touches
            // meant for them.
            img.raycastTarget = false;
            auto& p = burst(o, art::key::frostSparkle, art::sheet::frost.frames, 30, tw::Color::white(),
                            tw::Color::rgb8(0x90, 0xd8, 0xff, 0));
            p.gravity = -40.0f;
            auto& anim = o.addComponent<tw::Animator>();
            auto c = std::make_shared<tw::AnimatorController>();
            c->defaultState = "held";
            // An empty state that changes nothing, so the ice stays for as long as the freeze
            // does. The fade has to be started by name, and nothing here removes the object after
            // it.
            c->states["held"] = {};
            c->states["freezeFade"] = once(0.5f, {track(P::alpha, {{0.0f, {1, 0, 0, 0}}, {0.5f, {0, 0, 0, 0}}})}, "");
            anim.controller = c;
          }};
}

tw::Template healSparkle() {
  return {"HealEffect", [](tw::GameObject& o) {
            auto& p = burst(o, art::key::healSparkle, art::sheet::heal.frames, 24, tw::Color::rgb8(0x9a, 0xff, 0x8a),
                            tw::Color::rgb8(0x30, 0xc0, 0x40, 0));
            p.direction = 90.0f;
            p.spread = 70.0f;
            // Heights grow upward here, so a positive gravity lifts the sparks instead of pulling
            // them down.
            p.gravity = 60.0f;
            o.engine().destroyAfter(o, 1.0f);
          }};
}

// No timer and no animation: the lock stays until whoever made it takes it away. Its image ignores
// touches, so a tap reaches what lies beneath.
tw::Template padlock() {
  return {"Padlock", [](tw::GameObject& o) {
            o.transform.size = {56.0f, 56.0f};
            auto& img = o.addComponent<tw::Image>();
            img.sprite = {std::string(art::key::padlock), {}};
            img.raycastTarget = false;
          }};
}

tw::Template shieldIcon() {
  return {"Shield", [](tw::GameObject& o) {
            o.transform.size = {40.0f, 40.0f};
            o.addComponent<tw::Image>().sprite = {std::string(art::key::shield), {}};
          }};
}

tw::Template levelUpMessage() {
  return {"LevelUp", [](tw::GameObject& o) {
            // Over the keeper's head, who gained it: under the keeper's name,
            // clear of the adventurer's name and bar, over every effect.
            o.addComponent<tw::ScreenLayer>().sortingOrder = layer::fightText;
            o.transform.localPosition = {190.0f, 955.0f};
            o.transform.size = {300.0f, 64.0f};
            auto& label = o.addComponent<tw::Label>();
            label.text = "<color=#FFD84A>Level up!</color>";
            label.fontSize = 52.0f;
            label.bold = true;
            label.wrap = false;
            label.outline = tw::Color::rgb8(0x2a, 0x14, 0x04);
            auto& anim = o.addComponent<tw::Animator>();
            auto c = std::make_shared<tw::AnimatorController>();
            c->defaultState = "pop";
            // The message springs from a fifth of its size, overshooting a little through outBack,
            // and is full size at 0.3 seconds. It stays readable until 1.2 and fades over the last
            // 0.4, and the timer below removes it at the same 1.6 seconds.
            c->states["pop"] = once(1.6f, {track(P::scale, {{0.0f, {0.2f, 0.2f, 0, 0}, Ease::outBack}, {0.3f, {1, 1, 0, 0}}}),
                                           track(P::alpha, {{1.2f, {1, 0, 0, 0}}, {1.6f, {0, 0, 0, 0}}})},
                                    "");
            anim.controller = c;
            o.engine().destroyAfter(o, 1.6f);
          }};
}

// Both the glow and the heartbeat loop without end and no timer is set, so the effect lasts until
// its root is destroyed. The sound sits on the root and the strips below it, so removing the root
// ends them together.
tw::Template nearDeathEffect() {
  return {"NearDeath", [](tw::GameObject& o) {
            // Over the fighters and the board, under the bars and buttons (which
            // must stay readable in the red) and every panel and message.
            o.addComponent<tw::ScreenLayer>().sortingOrder = layer::nearDeath;
            auto& edge = o.createChild("Edge");
            // A glow along each edge of the screen, thin enough to leave the
            // board's corner tiles clear; the corners, where two meet, burn deepest.
            constexpr float depth = 64.0f, w = tw::Engine::sceneWidth, h = tw::Engine::sceneHeight;
            // One edge of the glow: at is the strip's centre, scaleX of -1 mirrors the picture and
            // rotation turns it in degrees.
            struct Strip {
              const char* name;
              std::string_view key;
              tw::Vec2 at, size;
              float scaleX, rotation;
            };
            // Two pictures serve four edges: the side one is mirrored for the right, the end one
            // turned by 180 for the bottom. In a scene of 720 by 1280 the left strip is centred at
            // (32, 640) and the right at (688, 640), each flush with its edge.
            const Strip strips[] = {{"Left", art::key::nearDeathSide, {depth / 2, h / 2}, {depth, h}, 1, 0},
                                    {"Right", art::key::nearDeathSide, {w - depth / 2, h / 2}, {depth, h}, -1, 0},
                                    {"Top", art::key::nearDeathEnd, {w / 2, h - depth / 2}, {w, depth}, 1, 0},
                                    {"Bottom", art::key::nearDeathEnd, {w / 2, depth / 2}, {w, depth}, 1, 180}};
            for (const Strip& s : strips) {
              auto& strip = edge.createChild(s.name);
              strip.transform.localPosition = {s.at.x, s.at.y, 0};
              strip.transform.size = s.size;
              strip.transform.localScale.x = s.scaleX;
              strip.transform.localRotation = s.rotation;
              auto& image = strip.addComponent<tw::Image>();
              image.sprite = {std::string(s.key), {}};
              image.raycastTarget = false;
            }
            // One animator on the shared parent, so the four strips beat as one and cannot drift
            // apart.
            auto& anim = edge.addComponent<tw::Animator>();
            auto c = std::make_shared<tw::AnimatorController>();
            c->defaultState = "beat";
            // As long as one beat of the heartbeat loop, so the two stay in step.
            const float heartbeatSeconds = art::effectSeconds(art::sound::sfx::heartbeat);
            tw::AnimationState beat;
            beat.duration = heartbeatSeconds;
            // For the loop to be smooth the last key must repeat the first, here 0.5. The keys
            // also need the sound to last longer than 0.3 seconds, or the closing key would come
            // before the one ahead of it.
            beat.loop = true;
            // A double beat, lub-dub, as the heartbeat the keeper hears.
            beat.tracks = {track(P::alpha, {{0.0f, {0.5f, 0, 0, 0}, Ease::outQuad},
                                            {0.08f, {1, 0, 0, 0}, Ease::inOutSine},
                                            {0.2f, {0.7f, 0, 0, 0}, Ease::outQuad},
                                            {0.3f, {0.9f, 0, 0, 0}, Ease::inOutSine},
                                            {heartbeatSeconds, {0.5f, 0, 0, 0}}})};
            c->states["beat"] = std::move(beat);
            anim.controller = c;
            auto& heart = o.addComponent<tw::AudioChannel>();
            heart.clip = art::sound::sfxName(art::sound::sfx::heartbeat);
            heart.loop = true;
            heart.volume = 0.5f;  // under the fight's own sounds
            heart.playOnStart = true;
          }};
}

// Opens in one of two ways. Left alone it starts in "open", an empty state that shows it at once;
// after a fall the caller has to play "afterFall", which ends in "open" as well.
tw::Template gameOverScreen() {
  return {"GameOver", [](tw::GameObject& o) {
            o.addComponent<tw::ScreenLayer>().sortingOrder = layer::gameOver;
            // After a fall the screen waits for the keeper to lie still, then
            // fades in over the fight; a run given up opens it at once.
            auto& entrance = o.addComponent<tw::Animator>();
            auto c = std::make_shared<tw::AnimatorController>();
            c->defaultState = "open";
            c->states["open"] = {};
            // The fade takes the last 0.3 seconds of the fall. If fallSeconds were 1.5, the screen
            // would stay unseen until 1.2 and be solid at 1.5. The fall must therefore last longer
            // than 0.3, or the keys would run backward.
            const float wait = GameOverScreen::fallSeconds - 0.3f;
            c->states["afterFall"] = once(GameOverScreen::fallSeconds, {track(P::alpha, {{0.0f, {0, 0, 0, 0}}, {wait, {0, 0, 0, 0}, Ease::inOutSine},
                                                                                   {GameOverScreen::fallSeconds, {1, 0, 0, 0}}})},
                                          "open");
            entrance.controller = c;
            auto& shade = o.createChild("Shade");
            shade.transform.localPosition = {360.0f, 640.0f};
            shade.transform.size = {720.0f, 1280.0f};
            shade.addComponent<tw::Image>().color = tw::Color::rgb8(0, 0, 0, 210);
            // Over the fighters: lower down it would run through the hero's countdown.
            auto& text = o.createChild("Headline");
            text.transform.localPosition = {360.0f, 850.0f};
            text.transform.size = {640.0f, 140.0f};
            auto& label = text.addComponent<tw::Label>();
            label.text = GameOverScreen::fallenHeadline;
            label.fontSize = 60.0f;
          }};
}

}  // namespace tk::combatLook
