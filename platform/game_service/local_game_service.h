#pragma once
// The game service of this machine: profiles, achievements and leaderboards
// kept in an SQLite database, "/gameservice.db" in the data folder. What the
// service knows lives in memory and answers every question at once; each
// change is also handed to the store's own thread (store_writer.h).
//
// A database that cannot be opened or is corrupt is moved aside as
// "gameservice.db.corrupt-<YYYYMMDD-HHMMSS>", like a save file the game cannot
// read, with an error line naming both paths, and a fresh one is made. When no
// database can be had at all (a folder that cannot be written), a warning
// says so and the service keeps this session's reports in memory only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data_folder.h"
#include "platform/game_service/game_service.h"
#include "platform/game_service/reports.h"

namespace tw {

namespace gameservice {
class ServiceStore;
class StoreWriter;
}  // namespace gameservice

class LocalGameService final : public GameService {
 public:
  static constexpr std::string_view databaseLiteral = "/gameservice.db";
  // Unix seconds, for the times stored with unlocks and scores.
  using Clock = std::function<std::int64_t()>;

  explicit LocalGameService(DataFolder& folder, Clock clock = {});
  ~LocalGameService() override;  // stores everything reported first

  void signIn(std::string_view playerName) override;
  bool signedIn() const override { return !profile_.empty(); }
  const std::string& playerName() const override { return profile_; }
  void unlockAchievement(std::string_view id) override;
  void incrementAchievement(std::string_view id, int steps) override;
  void submitScore(std::string_view leaderboard, std::int64_t score) override;

  std::optional<std::int64_t> unlockedAt(std::string_view id) const override;
  std::vector<std::string> unlockedAchievements() const override;
  std::optional<std::int64_t> bestScore(std::string_view leaderboard) const override;
  LeaderboardPage leaderboard(std::string_view leaderboard, std::size_t count) const override;

  void flush() override;
  void deliverWarnings() override;

  // Whether reports reach a database (false: this session only).
  bool storing() const { return writer_ != nullptr; }

 private:
  struct Best {
    std::int64_t score = 0;
    std::int64_t time = 0;
  };
  struct Progress {
    std::int32_t steps = 0;
    std::optional<std::int64_t> unlockedAt;
  };
  using ByName = std::less<>;

  std::unique_ptr<gameservice::ServiceStore> openStore(DataFolder& folder);
  void adopt(gameservice::ServiceStore& store);
  void addSteps(std::string_view id, std::int32_t steps);
  void post(gameservice::Report report);

  Clock clock_;
  std::string profile_;
  std::map<std::string, std::map<std::string, Best, ByName>, ByName> boards_;          // board, profile
  std::map<std::string, std::map<std::string, Progress, ByName>, ByName> progress_;   // profile, achievement
  std::unique_ptr<gameservice::StoreWriter> writer_;
};

}  // namespace tw
