// The first visit: the opening dialog, the name entry, then the welcome.
#include <gtest/gtest.h>

#include "tests/hub/hub_fixture.h"
#include "player/player_state.h"
#include "shell/music_player.h"
#include "shell/name_entry.h"
#include "story/dialog_table.h"

namespace tktest {
namespace {

// The hub is opened on a default record, which has no name yet and trigger 1 unset, so the opening
// dialog is already up when a test body begins.
class FirstVisit : public HubTest {
 protected:
  void SetUp() override { openHub(tk::Player{}); }
  tk::NameEntry* entry() { return engine().findObjectOfType<tk::NameEntry>(); }
  // Whether the dialog on show is the scene's dialog `id`.
  bool showing(int id) {
    // The box's dialog is compared with the table's entry only while a dialog is open, so a closed
    // box or a scene without a table gives false.
    auto* table = engine().findObjectOfType<tk::DialogTable>();
    return dialogOpen() && table && tk::DialogBox::instance()->chat.dialog == table->dialogs.at(id).dialog;
  }
  void typeName(const std::string& name) {
    ASSERT_NE(entry(), nullptr);
    // Assigning the text bypasses type() and the limit of twenty characters it keeps.
    entry()->nameInput->text = name;
  }
};

TEST_F(FirstVisit, OpeningDialogThenNameEntryThenWelcome) {
  EXPECT_TRUE(showing(0));
  EXPECT_EQ(entry(), nullptr) << "the name entry waits for the opening dialog";
  dismissDialog();
  ASSERT_NE(entry(), nullptr);
  EXPECT_FALSE(dialogOpen());

  typeName("Ada");
  click("NameConfirm");
  frames(1);
  EXPECT_EQ(entry(), nullptr);
  EXPECT_TRUE(showing(1)) << "the welcome dialog follows the name";
  EXPECT_EQ(text(hub().playerName), "Ada");

  dismissDialog();
  // Loading the hub again puts the saved record to the test; five frames leave time for a dialog
  // to come up if one were due.
  engine().loadSceneNow("warRoom");
  frames(5);
  EXPECT_FALSE(dialogOpen()) << "a named player is not asked again";
  EXPECT_EQ(entry(), nullptr);
}

TEST_F(FirstVisit, EmptyNameKeepsTheEntryOpen) {
  dismissDialog();
  typeName("");
  click("NameConfirm");
  frames(2);
  EXPECT_NE(entry(), nullptr);
  // Trigger 1 marks the name as given; returning() sets the same one to skip the first visit.
  EXPECT_FALSE(tk::PlayerState::instance()->player.triggers[1]);
  EXPECT_FALSE(dialogOpen());
}

TEST_F(FirstVisit, NameOfSpacesIsKeptAsTypedAndSaved) {
  dismissDialog();
  typeName("   ");
  click("NameConfirm");
  frames(1);
  EXPECT_EQ(entry(), nullptr);
  const tk::Player saved = tk::SaveSystem::loadPlayer();
  EXPECT_EQ(saved.playerName, "   ");
  EXPECT_TRUE(saved.triggers[1]);
}

TEST_F(FirstVisit, TypingAndEnterConfirmWithoutTouchingTheField) {
  dismissDialog();
  engine().input().typeText("Bo");
  frames(1);
  engine().input().pressKey(tw::Key::Enter);
  frames(2);
  engine().input().releaseKey(tw::Key::Enter);
  EXPECT_EQ(entry(), nullptr);
  EXPECT_EQ(tk::PlayerState::instance()->player.playerName, "Bo");
}

TEST_F(FirstVisit, NameFieldTakesTwentyCharacters) {
  dismissDialog();
  ASSERT_NE(entry(), nullptr);
  // Twenty-six letters go in through type() and the field stops after the twentieth, t.
  entry()->nameInput->type("abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(entry()->nameInput->text, "abcdefghijklmnopqrst");
}

// Built on HubTest because FirstVisit's SetUp would have opened the hub for an unnamed player
// first.
TEST_F(HubTest, NamedPlayerIsNotAskedAgain) {
  openHub(returning());
  frames(5);
  EXPECT_FALSE(dialogOpen());
  EXPECT_EQ(engine().findObjectOfType<tk::NameEntry>(), nullptr);
  EXPECT_EQ(text(hub().playerName), "Ada");
  EXPECT_EQ(tk::MusicPlayer::instance()->currentTrack, 18);
}

}  // namespace
}  // namespace tktest
