#pragma once
// The whole game on a fresh engine, started on the board screen after the
// test has laid out the save files it wants the run to come back to.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "board/board_controller.h"
#include "board/saved_game_state.h"
#include "combat/adventurer_controller.h"
#include "platform/engine.h"
#include "platform/present/widgets.h"
#include "player/player_state.h"
#include "player/save/save_system.h"
#include "scenes/game.h"
#include "tests/platform/engine_fixture.h"

namespace tktest {

using Cells = std::array<int, 16>;  // the snapshot's order: row by row from the top

class RunTest : public ::testing::Test {
 protected:
  RunTest() : dir_(freshTempDir("run")) {}
  ~RunTest() override {
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // The files are written through an engine of their own, as a previous
  // launch of the game would have left them.
  void previousLaunch(const std::optional<tk::SavedGameState>& board, const std::optional<tk::Player>& player) {
    tw::EngineOptions o;
    o.dataDir = dir_;
    tw::Engine earlier(o);
    if (board) tk::SaveSystem::saveBoard(*board);
    if (player) tk::SaveSystem::saveData(*player);
  }

  // The board scene loaded, its components made but not yet started.
  void open(bool noAds = false) {
    engine_.reset();
    tw::EngineOptions o;
    o.dataDir = dir_;
    o.noAds = noAds;
    engine_ = std::make_unique<tw::Engine>(o);
    tk::registerGame(*engine_);
    engine_->loadSceneNow("board");
  }
  void launch(bool noAds = false) {
    open(noAds);
    frames(2);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine_->frame(1.0 / 60.0);
      engine_->input().beginFrame();
    }
  }
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  // A key goes down for one frame and comes up the next.
  void press(tw::Key key) {
    engine_->input().pressKey(key);
    frames(1);
    engine_->input().releaseKey(key);
    frames(1);
  }

  // Presses the button of the first active object with that name.
  void click(const char* name) {
    auto* o = engine_->findByName(name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_TRUE(o->getComponent<tw::Button>()->click()) << name;
    frames(1);
  }

  tw::Engine& engine() { return *engine_; }
  tk::BoardController& board() { return *tk::BoardController::instance(); }
  tk::Player& player() { return tk::PlayerState::instance()->player; }
  Cells cells() {
    Cells out{};
    const auto v = board().values();
    for (std::size_t i = 0; i < 16; ++i) out[i] = v[i / 4][i % 4];
    return out;
  }
  static int tiles(const Cells& c) {
    int n = 0;
    for (int v : c) n += v != 0;
    return n;
  }

  static tk::Player woundedPlayer(int hp) {
    tk::Player p;
    p.currentHP = hp;
    p.triggers.fill(true);  // no tutorial stops the board
    return p;
  }
  // A run in the middle: a few tiles, a blocker, a hurt adventurer, gold won.
  static tk::SavedGameState midRun(tk::GameState state = tk::GameState::Playing) {
    tk::SavedGameState s;
    s.tileValues = {2, 0, 0, 4, 0, 8, 0, 0, 0, 0, -1, 0, 16, 0, 0, 2};
    s.currentAdventurer.name = "lv4 Stubborn Mattock-Bearing Ysolde";
    s.currentAdventurer.level = 4;
    s.currentAdventurer.hp = 77;
    s.currentAdventurer.maxHP = 300;
    s.currentAdventurer.damage = 21;
    s.currentAdventurer.attackTimer = 5;
    s.currentAdventurer.currentATValue = 3;
    s.currentAdventurer.gold = 40;
    s.savedState = state;
    s.accumulatedGold = 57;
    return s;
  }

  std::filesystem::path dir_;
  std::unique_ptr<tw::Engine> engine_;
};

}  // namespace tktest
