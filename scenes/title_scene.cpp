#include "platform/engine.h"
#include "platform/present/widgets.h"
#include "scenes/kept_objects.h"
#include "scenes/options_template.h"
#include "scenes/scene_builders.h"
#include "scenes/story_objects.h"
#include "scenes/ui_parts.h"
#include "shell/load_scene.h"

namespace tk {

void buildTitleScene(tw::Engine& e) {
  addKeptObjects(e);

  auto& canvas = e.createObject("Canvas");
  canvas.addComponent<tw::ScreenLayer>();
  ui::panel(canvas, "Backdrop", {360, 640}, {720, 1280}, ui::stone, 0.0f);
  ui::panel(canvas, "Banner", {360, 900}, {620, 300}, ui::stoneLight, 36.0f);
  auto& title = ui::label(canvas, "Title", {360, 930}, {580, 140}, "Tallowick", 110.0f, ui::gold);
  title.bold = true;
  title.outline = tw::Color::rgb8(60, 20, 10);
  ui::label(canvas, "Tagline", {360, 830}, {560, 60}, "Guard the dungeon. Merge to strike.", 30.0f,
            ui::parchment);

  auto& flow = canvas.addComponent<loadScene>();
  ui::button(canvas, "PlayButton", {360, 520}, {380, 130}, "Play", ui::ember,
             [&flow] { flow.buttonClick("warRoom"); });
  addOptionsButton(canvas, {640, 1200});

  auto& version = ui::label(canvas, "Version", {360, 60}, {600, 40}, "", 26.0f, ui::parchment);
  flow.appVersion = &version;
  addStoryToScene(e, canvas, StoryScreen::title);
}

}  // namespace tk
