/*
 * Builds the title screen under a single canvas, from the back to the front: backdrop, hall,
 * embers, keeper, banner, then the controls. Positions are centres in a 720 by 1280 space whose y
 * grows upwards. The TitleScreen component on the canvas carries the behaviour: the play button
 * calls it, and it is handed the version label.
 */
#include <string>

#include "art/art_names.h"
#include "art/layouts.h"
#include "platform/engine.h"
#include "platform/present/animator.h"
#include "platform/present/particle_emitter.h"
#include "platform/present/sprite_renderer.h"
#include "platform/present/widgets.h"
#include "scenes/board_look.h"
#include "scenes/kept_objects.h"
#include "scenes/options_template.h"
#include "scenes/scene_builders.h"
#include "scenes/story_objects.h"
#include "scenes/ui_parts.h"
#include "shell/title_screen.h"

namespace tk {

void buildTitleScene(tw::Engine& e) {
  addKeptObjects(e);

  auto& canvas = e.createObject("Canvas");
  canvas.addComponent<tw::ScreenLayer>();
  // Centred on the screen and as large as it, with square corners, so it also fills the areas
  // above and below the hall.
  ui::panel(canvas, "Backdrop", {360, 640}, {720, 1280}, ui::stone, 0.0f);
  // The keeper's hall behind the keeper, at its own 2:1 shape: twice the
  // screen's width, so the screen shows its middle undistorted.
  auto& hall = canvas.createChild("Hall");
  hall.transform.localPosition = {360, 700};
  // Centred at x 360, the picture spans -360 to 1080, of which the screen shows 0 to 720. It
  // covers y 340 to 1060.
  hall.transform.size = {1440, 720};
  auto& hallImage = hall.addComponent<tw::Image>();
  hallImage.sprite = {std::string(art::key::backdrops[2]), {}};
  hallImage.color = tw::Color(0.8f, 0.78f, 0.85f, 1.0f);
  // A picture this large would otherwise be in the way of presses meant for other things.
  hallImage.raycastTarget = false;
  // Embers drifting up from the torches give the still picture some life.
  auto& embers = canvas.createChild("Embers");
  embers.transform.localPosition = {360, 420};
  auto& sparks = embers.addComponent<tw::ParticleEmitter>();
  sparks.rate = 14.0f;
  // At 14 embers a second living 3 seconds each, about 42 are in the air at once; raising either
  // number raises that count.
  sparks.lifetime = 3.0f;
  sparks.speed = 70.0f;
  sparks.direction = 90.0f;
  sparks.spread = 50.0f;
  sparks.gravity = 20.0f;
  sparks.startSize = 10.0f;
  sparks.endSize = 2.0f;
  sparks.startColor = tw::Color::rgb8(0xff, 0xc0, 0x50, 230);
  // Alpha ends at 0, so an ember fades away instead of vanishing at full colour.
  sparks.endColor = tw::Color::rgb8(0xff, 0x50, 0x10, 0);
  sparks.play();
  // The keeper itself, breathing, on the hall's floor.
  auto& keeper = canvas.createChild("Keeper");
  keeper.transform.localPosition = {360, 560};
  keeper.transform.size = {320, 320};
  keeper.addComponent<tw::SpriteRenderer>().sprite = {std::string(art::key::keeper),
                                                      art::sheet::keeper.frame(art::sheet::keeperIdle0)};
  keeper.addComponent<tw::Animator>().controller = playerFigureAnimations();

  // An alpha of 215 out of 255 lets a little of the hall show through behind the lettering.
  ui::panel(canvas, "Banner", {360, 1070}, {640, 260}, tw::Color::rgb8(0x14, 0x12, 0x18, 215), 36.0f);
  auto& title = ui::label(canvas, "Title", {360, 1100}, {600, 140}, "Tallowick", 110.0f, ui::gold);
  title.bold = true;
  title.outline = tw::Color::rgb8(60, 20, 10);
  ui::label(canvas, "Tagline", {360, 1000}, {580, 56}, "Guard the dungeon. Merge to strike.", 30.0f,
            ui::parchment);

  auto& flow = canvas.addComponent<TitleScreen>();
  // The handler holds `flow` by reference, which works because the component sits on the same
  // canvas that owns the button.
  ui::button(canvas, "PlayButton", {360, 250}, {380, 130}, "Play", ui::ember,
             [&flow] { flow.openScene("warRoom"); });
  addOptionsButton(canvas, {640, 1200});

  // Created without text and passed to TitleScreen through appVersion.
  auto& version = ui::label(canvas, "Version", {360, 60}, {600, 40}, "", 26.0f, ui::parchment);
  flow.appVersion = &version;
  addStoryToScene(e, canvas, StoryScreen::title);
}

}  // namespace tk
