/*
 * Gives each test an engine on a randomly named folder under the system's temporary directory; the
 * folder is made before the engine and removed after it.
 */
#pragma once
// A fresh engine per test with its own data folder, stepping 1/60 s frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/engine.h"

namespace tktest {

inline std::filesystem::path freshTempDir(const std::string& tag) {
  // One generator for the whole process, seeded from random_device, so test programs running side
  // by side are unlikely to pick the same folder.
  static std::mt19937_64 names{std::random_device{}()};
  auto dir = std::filesystem::temp_directory_path() / ("tallowick-" + tag + "-" + std::to_string(names()));
  std::filesystem::create_directories(dir);
  return dir;
}

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : dir_(freshTempDir("engine")) {
    tw::EngineOptions o;
    o.dataDir = dir_;
    engine_ = std::make_unique<tw::Engine>(o);
  }
  ~EngineTest() override {
    engine_.reset();
    // With ec a failed removal is ignored; a throw out of a destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  tw::Engine& engine() { return *engine_; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine_->frame(1.0 / 60.0);
      engine_->input().beginFrame();
    }
  }
  const std::filesystem::path& dataDir() const { return dir_; }

  std::filesystem::path dir_;
  std::unique_ptr<tw::Engine> engine_;
};

}  // namespace tktest
