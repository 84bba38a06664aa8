// The title screen: version line, music, and its play button.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/present/widgets.h"
#include "scenes/game.h"
#include "shell/title_screen.h"
#include "shell/music_player.h"
#include "shell/sound_effects.h"
#include "tests/platform/engine_fixture.h"

namespace tktest {
namespace {

// Every test begins with the title scene already loaded and one frame run. The game is registered
// first, because the scene to load comes from it.
class TitleTest : public EngineTest {
 protected:
  TitleTest() {
    tk::registerGame(engine());
    engine().loadSceneNow(tk::firstScene());
    frames(1);
  }
};

TEST_F(TitleTest, VersionLineHasNoSpaceAfterTheV) {
  auto* flow = engine().findObjectOfType<tk::TitleScreen>();
  ASSERT_NE(flow, nullptr);
  // The version follows the "v" directly, so a version of 1.2 would read "Tallowick - v1.2".
  EXPECT_EQ(flow->appVersion->text, "Tallowick - v" + engine().version());
}

TEST_F(TitleTest, PlaysTheTitleTrack) {
  ASSERT_NE(tk::MusicPlayer::instance(), nullptr);
  EXPECT_EQ(tk::MusicPlayer::instance()->currentTrack, 19);
}

TEST_F(TitleTest, PlayGoesToTheHub) {
  engine().findByName("PlayButton")->getComponent<tw::Button>()->click();
  EXPECT_EQ(tk::SoundEffects::instance()->sfxTrack->clip, "sfx/6");
  EXPECT_EQ(engine().sceneName(), "title") << "the load waits for the end of the frame";
  frames(1);
  EXPECT_EQ(engine().sceneName(), "warRoom");
}

// This second title screen is built in code and its version label is never set. The two frames
// must run through without it, and the scene must stay on the title.
TEST_F(TitleTest, MissingVersionLabelIsFine) {
  auto& o = engine().createObject("AnotherTitle");
  o.addComponent<tk::TitleScreen>();
  frames(2);
  EXPECT_EQ(engine().sceneName(), "title");
}

}  // namespace
}  // namespace tktest
