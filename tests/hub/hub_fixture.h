#pragma once
// The hub scene with a chosen player record on disk, and the few moves a
// player makes there: clicking buttons and dismissing dialogs.
#include <gtest/gtest.h>

#include <string>

#include "hub/hub_screen.h"
#include "platform/engine.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"
#include "player/player_record.h"
#include "player/save/save_system.h"
#include "scenes/game.h"
#include "story/dialog_box.h"
#include "tests/platform/engine_fixture.h"

namespace tktest {

class HubTest : public EngineTest {
 protected:
  HubTest() { tk::registerGame(engine()); }

  // A returning player: named already, so no first visit gets in the way.
  static tk::Player returning() {
    tk::Player p;
    p.playerName = "Ada";
    p.triggers[1] = true;
    return p;
  }

  void openHub(const tk::Player& player) {
    tk::SaveSystem::saveData(player);
    engine().loadSceneNow("warRoom");
    frames(1);
  }

  tk::HubScreen& hub() { return *engine().findObjectOfType<tk::HubScreen>(); }
  bool shown(const std::string& name) { return engine().findByName(name) != nullptr; }
  std::string text(const tw::Ref<tw::Label>& label) { return label ? label->text : "<none>"; }

  void click(const std::string& name) {
    auto* object = engine().findByName(name);
    ASSERT_NE(object, nullptr) << name;
    auto* button = object->getComponent<tw::Button>();
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(button->click()) << name;
    frames(1);
  }

  static bool dialogOpen() { return tk::DialogBox::instance() && tk::DialogBox::instance()->dialogueActive; }

  // Presses a key every few frames until the open dialog has closed.
  void dismissDialog() {
    for (int i = 0; i < 3000 && dialogOpen(); ++i) {
      if (i % 10 == 0) engine().input().pressKey(tw::Key::Space);
      frames(1);
      engine().input().releaseKey(tw::Key::Space);
    }
    frames(1);
  }
};

}  // namespace tktest
