// The options panel: volume, closing, and wiping the player's progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/hub/hub_fixture.h"
#include "player/player_state.h"
#include "shell/music_player.h"
#include "shell/sound_effects.h"
#include "shell/options_panel.h"

namespace tktest {
namespace {

class OptionsTest : public HubTest {
 protected:
  std::vector<tk::OptionsPanel*> panels() { return engine().findObjectsOfType<tk::OptionsPanel>(); }
  // What the file holds on disk, once the saves made so far are written.
  std::string bytes(const std::string& file) {
    engine().dataFolder().finishWrites();
    std::ifstream in(dataDir() / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(OptionsTest, EachOpeningMakesAPanelThatClosesByItself) {
  openHub(returning());
  click("OptionsButton");
  EXPECT_EQ(tk::SoundEffects::instance()->sfxTrack->clip, "sfx/9");
  click("OptionsButton");
  ASSERT_EQ(panels().size(), 2u);
  panels()[0]->closeButton->click();
  frames(1);
  EXPECT_EQ(panels().size(), 1u);
  panels()[0]->closeButton->click();
  frames(1);
  EXPECT_TRUE(panels().empty());
}

TEST_F(OptionsTest, VolumeShowsAndSetsTheMusicVolume) {
  openHub(returning());
  auto* music = tk::MusicPlayer::instance();
  ASSERT_NE(music, nullptr);
  music->vol = 0.8f;
  music->audioPlayer->volume = 0.4f;  // half-way through a fade
  click("OptionsButton");
  auto* panel = panels().at(0);
  EXPECT_FLOAT_EQ(panel->volume->value(), 0.4f);
  EXPECT_FLOAT_EQ(music->vol, 0.8f) << "showing the volume must not move the fade's target";

  panel->volume->setValue(0.0f);
  EXPECT_FLOAT_EQ(music->audioPlayer->volume, 0.0f);
  EXPECT_FLOAT_EQ(music->vol, 0.0f);

  music->switchTrack(3, tk::TrackChange::fade);
  frames(600);
  EXPECT_FLOAT_EQ(music->audioPlayer->volume, 0.0f) << "a fade comes back up only to the chosen volume";
}

// A tap that resets a save asks first, and says afterwards what it did.
TEST_F(OptionsTest, WipeAsksFirstResetsThePlayerOnAYesKeepsTheOtherFilesAndSaysSo) {
  tk::Player p = returning();
  p.gold = 900;
  p.expLevel = 12;
  p.triggers[10] = true;
  openHub(p);
  // The achievement tracker has written its own list; it writes it again on
  // every money event, the wipe's refresh among them, so the file is its.
  tk::SaveSystem::saveUpgrades({tk::DungeonUpgrade{}});
  tk::SaveSystem::saveMinions({tk::Minion{}});
  tk::SaveSystem::saveSpells({tk::Spell{}});
  tk::SaveSystem::saveBoard(tk::SavedGameState{});
  const char* others[] = {"meta.dat", "upgrade.dat", "minion.dat", "spells.dat", "currentBoard.dat"};
  std::map<std::string, std::string> before;
  for (const char* f : others) before[f] = bytes(f);

  click("OptionsButton");
  const std::string player = bytes("player.dat");
  click("WipeButton");
  click("PromptNegative");
  EXPECT_EQ(bytes("player.dat"), player) << "a no keeps everything";
  EXPECT_EQ(tk::PlayerState::instance()->player.gold, 900);
  EXPECT_EQ(panels().at(0)->wipeNote->text, "");

  click("WipeButton");
  EXPECT_EQ(tk::PlayerState::instance()->player.gold, 900) << "nothing goes before the answer";
  click("PromptPositive");
  EXPECT_EQ(panels().at(0)->wipeNote->text, tk::OptionsPanel::wipeDone);
  for (const char* f : others) EXPECT_EQ(bytes(f), before[f]) << f;
  EXPECT_EQ(tk::SaveSystem::loadPlayer(), tk::Player{});
  EXPECT_EQ(tk::PlayerState::instance()->player, tk::Player{});
  EXPECT_EQ(text(hub().playerName), "Mr. Nobody");
  EXPECT_EQ(text(hub().gold), "0");
  EXPECT_EQ(text(hub().level), "lv 1");
  EXPECT_TRUE(hub().lockImage->activeInHierarchy());
}

}  // namespace
}  // namespace tktest
