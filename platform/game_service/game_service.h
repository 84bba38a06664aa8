#pragma once
// The game service: sign-in, achievements and leaderboards. The game reaches
// it only through this interface; the running engine's service is the local
// one (platform/game_service/local_game_service.h) unless a test puts another
// in its place. Every call is safe at any time, signed in or not, and returns
// at once: reports are kept in memory straight away and stored later, and
// what the game's screens ask is answered from memory.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Engine;

struct ScoreEntry {
  int rank = 0;  // from 1
  std::string player;
  std::int64_t score = 0;
  std::int64_t time = 0;  // when the score was made, Unix seconds
};

struct LeaderboardPage {
  std::vector<ScoreEntry> top;    // best first
  std::optional<ScoreEntry> own;  // the signed-in player's, wherever it ranks
};

class GameService {
 public:
  virtual ~GameService() = default;

  // The running engine's service, made on first use.
  static GameService& of(Engine& engine);
  // Puts `service` in place of the engine's service.
  static void install(Engine& engine, std::unique_ptr<GameService> service);

  // Signs the player in under their name; a name met before signs in to the
  // profile of that name. An empty name changes nothing.
  virtual void signIn(std::string_view playerName) = 0;
  virtual bool signedIn() const = 0;
  // The signed-in profile's name; empty when signed out.
  virtual const std::string& playerName() const = 0;

  // Reports of a player who is not signed in are not kept.
  virtual void unlockAchievement(std::string_view id) = 0;
  // Adds steps towards unlocking; the achievement unlocks at 100 steps.
  virtual void incrementAchievement(std::string_view id, int steps) = 0;
  // Kept when it is better than the player's best on that board; scores of 0
  // and below are no standing and are not kept.
  virtual void submitScore(std::string_view leaderboard, std::int64_t score) = 0;

  // What the signed-in player has: unlock times in Unix seconds.
  virtual std::optional<std::int64_t> unlockedAt(std::string_view id) const = 0;
  virtual std::vector<std::string> unlockedAchievements() const = 0;
  virtual std::optional<std::int64_t> bestScore(std::string_view leaderboard) const = 0;
  // The best `count` profiles of a board and the signed-in player's own entry.
  virtual LeaderboardPage leaderboard(std::string_view leaderboard, std::size_t count) const = 0;

  // Waits until everything reported so far is stored (quitting, tests).
  virtual void flush() = 0;
  // Writes to the log what went wrong while storing; called every frame.
  virtual void deliverWarnings() = 0;
};

}  // namespace tw
