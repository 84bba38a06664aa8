#include "scenes/story_objects.h"

#include <nlohmann/json.hpp>

#include "art/art_names.h"
#include "platform/engine.h"
#include "platform/headless/dump_sections.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"
#include "scenes/common_item_templates.h"
#include "scenes/screen_layers.h"
#include "scenes/story_templates.h"
#include "story/dialog_box.h"
#include "story/dialog_table.h"
#include "story/story_content.h"
#include "story/tutorial.h"

namespace tk {

namespace {


void addTutorial(tw::Engine& engine, tw::GameObject& canvas, const char* which, bool onGameBoard) {
  const TutorialContent content = loadTutorial(engine.resources(), which);
  if (content.messages.empty()) return;
  auto& root = engine.createObject(std::string("Tutorial_") + which, &canvas);
  root.addComponent<tw::ScreenLayer>().sortingOrder = layer::tutorial;
  auto& tutorial = root.addComponent<Tutorial>();
  tutorial.trigger = content.trigger;
  tutorial.levelActivated = content.levelActivated;
  tutorial.dialogTrigger = content.dialogTrigger;
  tutorial.onGameBoard = onGameBoard;
  // Over the board the messages stand in the keeper's place, between the
  // names above and the spells below, so the adventurer they talk about, its
  // bar and move count, and the grid the player swipes during messages 2 and 5
  // all stay in sight. In the hub, whose buttons they talk about, they take
  // the free strip under the Defend! button.
  const tw::Vec2 at = onGameBoard ? tw::Vec2{190.0f, 862.0f} : tw::Vec2{360.0f, 68.0f};
  const tw::Vec2 size = onGameBoard ? tw::Vec2{340.0f, 236.0f} : tw::Vec2{660.0f, 124.0f};
  for (std::size_t i = 0; i < content.messages.size(); ++i) {
    auto& panel = root.createChild("TutorialMessage" + std::to_string(i));
    panel.transform.localPosition = {at.x, at.y, 0};
    panel.transform.size = size;
    auto& img = panel.addComponent<tw::Image>();
    img.sprite = tw::Sprite{std::string(art::key::panel), {}};
    img.raycastTarget = false;  // presses go through, so the board takes swipes on messages 2 and 5
    auto& text = panel.createChild("text");
    text.transform.size = {size.x - (onGameBoard ? 44.0f : 120.0f), size.y - 40.0f};  // inside the frame's inner line
    auto& label = text.addComponent<tw::Label>();
    label.text = content.messages[i];
    label.fontSize = onGameBoard ? 27.0f : 30.0f;
    panel.setActive(false);
    tutorial.tutorialMessages.emplace_back(&panel);
  }
}

void writeDialogDump(tw::Engine&, nlohmann::json& out) {
  const DialogBox* dm = DialogBox::instance();
  if (!dm) {
    out["dialog"] = {{"open", false}};
    return;
  }
  out["dialog"] = {{"open", dm->dialogueActive},
         {"page", dm->currentlyDisplayingText},
         {"pages", dm->dialogueActive ? dm->chat.dialog.size() : 0},
         {"speaker", dm->speakerName && dm->dialogueActive ? dm->speakerName->text : std::string()},
         {"text", dm->pageText ? dm->pageText->text : std::string()},
         {"complete", dm->pageComplete()}};
}

}  // namespace

void addStoryToScene(tw::Engine& engine, tw::GameObject& canvas, StoryScreen screen) {
  addCommonItems(engine, canvas);
  engine.extension<tw::DumpSections>().add("dialog", writeDialogDump);
  if (screen == StoryScreen::title) return;

  buildDialogBox(engine, canvas);
  auto& table = engine.createObject("DialogText", &canvas);
  table.addComponent<DialogTable>().dialogs = loadDialogs(engine.resources());

  if (screen == StoryScreen::board) addTutorial(engine, canvas, "board", true);
  if (screen == StoryScreen::hub) addTutorial(engine, canvas, "hub", false);
}

}  // namespace tk
