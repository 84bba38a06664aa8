#pragma once
// The local game service's database: one SQLite file holding the profiles,
// the unlocked achievements with their time, and each profile's best score
// per leaderboard with its time. It opens in WAL mode with a busy timeout, so
// a reader never waits for the writer and a second copy of the game waits a
// moment instead of failing. Every statement takes its values as bound
// parameters; no text from outside is ever part of the SQL.
#include <chrono>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/game_service/reports.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tw::gameservice {

class StoreError : public std::runtime_error {
 public:
  enum class Kind {
    damaged,  // not a database, corrupt, or a file that cannot be opened at all
    busy,     // another program holds the database: it is alive, leave it be
    failed,   // anything else: a full disk, a folder that cannot be written
  };
  StoreError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

class ServiceStore {
 public:
  struct Contents {
    std::vector<SignInReport> profiles;  // in the order they were first made
    std::vector<AchievementReport> achievements;
    std::vector<ScoreReport> scores;
  };

  // Opens the database at `path`, making it and its tables when missing, and
  // checks that it is sound. Throws StoreError.
  static std::unique_ptr<ServiceStore> open(const std::string& path, std::chrono::milliseconds busyTimeout);
  ~ServiceStore();
  ServiceStore(const ServiceStore&) = delete;
  ServiceStore& operator=(const ServiceStore&) = delete;

  // Everything stored. Rows that do not make sense (a missing name, steps out
  // of range) are left out. Throws StoreError.
  Contents load();
  // Stores the reports in one transaction: all of them or, after an error,
  // none. A score replaces the stored best only when it is higher, and an
  // achievement keeps the time it was first unlocked. Throws StoreError.
  void store(std::span<const Report> reports);

 private:
  class Statement;
  explicit ServiceStore(sqlite3* db);
  void apply(const Report& report);

  sqlite3* db_;
  std::unique_ptr<Statement> begin_, commit_, signIn_, achievement_, score_;
};

}  // namespace tw::gameservice
