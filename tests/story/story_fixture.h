#pragma once
// A scene with the dialog box and a dialog table of the test's own pages.
#include <functional>
#include <string>
#include <vector>

#include "platform/present/label.h"
#include "scenes/story_templates.h"
#include "story/dialog_box.h"
#include "story/dialog_table.h"
#include "tests/platform/engine_fixture.h"

namespace tktest {

inline tk::Dialog chatOf(std::vector<std::string> pages, int triggerID = 0) {
  tk::Dialog c;
  for (auto& p : pages) {
    c.dialog.push_back(p);
    c.speaker.push_back("Narrator");
    c.speakerImage.push_back(tw::Sprite{"portraits/narrator", {}});
  }
  c.triggerID = triggerID;
  return c;
}

class StoryTest : public EngineTest {
 protected:
  StoryTest() : canvas_(engine().createObject("Canvas")) {}

  tk::DialogBox& addDialogBox() {
    auto& dm = tk::buildDialogBox(engine(), canvas_);
    frames(1);
    return dm;
  }
  tk::DialogTable& addTable(std::vector<tk::Dialog> dialogs) {
    auto& t = engine().createObject("DialogText", &canvas_).addComponent<tk::DialogTable>();
    t.dialogs = std::move(dialogs);
    return t;
  }
  // A key goes down for one frame.
  void press() {
    engine().input().pressKey(tw::Key::Space);
    frames(1);
    engine().input().releaseKey(tw::Key::Space);
  }
  // Steps frames until `done` holds; false if it never does within `limit`.
  bool runUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frames(1);
    }
    return done();
  }
  const std::string& shown() { return tk::DialogBox::instance()->pageText->text; }

  tw::GameObject& canvas_;
};

}  // namespace tktest
