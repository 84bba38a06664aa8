/*
 * Turns reports into rows and rows back into reports through SQLite. open prepares the connection,
 * checks the file, makes the tables and only then compiles the statements that store reuses for
 * each batch; load is meant for reading the rows back as the same report types. store wraps a
 * batch in one transaction, and apply picks the statement for each report. SQLite's error codes
 * become StoreError, whose kind lets the caller tell a damaged file from a busy one.
 */
#include "platform/game_service/service_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <type_traits>

namespace tw::gameservice {

namespace {

// Safe to run at each opening, as existing tables are left alone. The UNIQUE name and the
// two-column primary keys are what the ON CONFLICT clauses below match against; without them those
// statements would not compile.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS profiles(
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  created INTEGER NOT NULL,
  lastSignIn INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS achievements(
  profile INTEGER NOT NULL REFERENCES profiles(id),
  id TEXT NOT NULL,
  steps INTEGER NOT NULL,
  unlockedAt INTEGER,
  PRIMARY KEY(profile, id));
CREATE TABLE IF NOT EXISTS scores(
  profile INTEGER NOT NULL REFERENCES profiles(id),
  board TEXT NOT NULL,
  score INTEGER NOT NULL,
  time INTEGER NOT NULL,
  PRIMARY KEY(profile, board));
)sql";

// A sign-in makes the profile the first time and notes the time after that.
constexpr const char* kSignIn =
    "INSERT INTO profiles(name, created, lastSignIn) VALUES(?1, ?2, ?2) "
    "ON CONFLICT(name) DO UPDATE SET lastSignIn = excluded.lastSignIn";
// Steps only grow, and the first unlock time stays.
constexpr const char* kAchievement =
    "INSERT INTO achievements(profile, id, steps, unlockedAt) "
    "SELECT id, ?2, ?3, ?4 FROM profiles WHERE name = ?1 "
    "ON CONFLICT(profile, id) DO UPDATE SET steps = max(steps, excluded.steps), "
    "unlockedAt = coalesce(unlockedAt, excluded.unlockedAt)";
// Only a better score replaces the best.
constexpr const char* kScore =
    "INSERT INTO scores(profile, board, score, time) "
    "SELECT id, ?2, ?3, ?4 FROM profiles WHERE name = ?1 "
    "ON CONFLICT(profile, board) DO UPDATE SET score = excluded.score, time = excluded.time "
    "WHERE excluded.score > scores.score";

// The low byte holds the primary code and the higher bits the detail, so the mask lets one case
// cover all variants: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
StoreError::Kind kindOf(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
      return StoreError::Kind::damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreError::Kind::busy;
    default:
      return StoreError::Kind::failed;
  }
}

// The message is copied before the throw, because unwinding may close the connection that owns the
// text. The handle can be null when SQLite had no memory to make one; the code alone then gives
// the message.
[[noreturn]] void fail(sqlite3* db, int code) {
  std::string what = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  throw StoreError(kindOf(code), what);
}

// For calls that report success as SQLITE_OK. Stepping answers with SQLITE_ROW or SQLITE_DONE
// instead and sorts out its own codes.
void check(sqlite3* db, int code) {
  if (code != SQLITE_OK) fail(db, code);
}

}  // namespace

// Owns one compiled statement and must be destroyed before its connection closes. Parameters count
// from 1 and columns from 0. The bind calls return the statement so that they can be chained into
// run.
class ServiceStore::Statement {
 public:
  // If compiling fails, the constructor throws and the destructor does not run; SQLite leaves
  // stmt_ null in that case, so nothing is left to free.
  Statement(sqlite3* db, const char* sql) : db_(db) { check(db_, sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr)); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int index, std::string_view text) {
    // The length is passed because a string_view need not end in a zero byte, and SQLITE_TRANSIENT
    // makes SQLite take its own copy, so the text may go away before the statement runs.
    check(db_, sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& bind(int index, std::int64_t value) {
    check(db_, sqlite3_bind_int64(stmt_, index, value));
    return *this;
  }
  // An absent value is stored as NULL, which is how a still locked achievement looks in the table.
  Statement& bind(int index, std::optional<std::int64_t> value) {
    if (value) return bind(index, *value);
    check(db_, sqlite3_bind_null(stmt_, index));
    return *this;
  }

  // True while there is a row to read.
  bool step() {
    const int code = sqlite3_step(stmt_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // Resetting ends the failed run so the statement can be used again; the error message stays
    // available to fail.
    sqlite3_reset(stmt_);
    fail(db_, code);
  }
  // Runs a statement that gives no rows, ready to run again.
  void run() {
    while (step()) {
    }
    // A reset keeps the bound values, so they are cleared separately and none can carry over into
    // the next report.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

  // SQLite columns may hold a type other than the declared one, so the type is checked first,
  // before sqlite3_column_text could convert the value. The byte count is asked for after the
  // text, and keeps any zero bytes inside it.
  std::optional<std::string> text(int column) const {
    if (sqlite3_column_type(stmt_, column) != SQLITE_TEXT) return std::nullopt;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
  }
  std::optional<std::int64_t> integer(int column) const {
    if (sqlite3_column_type(stmt_, column) != SQLITE_INTEGER) return std::nullopt;
    return sqlite3_column_int64(stmt_, column);
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

std::unique_ptr<ServiceStore> ServiceStore::open(const std::string& path, std::chrono::milliseconds busyTimeout) {
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The handle is ours even when opening failed.
  std::unique_ptr<ServiceStore> store(new ServiceStore(db));
  if (opened != SQLITE_OK) fail(db, opened);
  sqlite3_extended_result_codes(db, 1);
  // Set before the first statement, so that switching the journal mode can already wait for
  // another connection.
  sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));
  {
    Statement wal(db, "PRAGMA journal_mode=WAL");
    if (!wal.step() || wal.text(0) != "wal") throw StoreError(StoreError::Kind::failed, "the database cannot use WAL mode");
  }
  {
    // A sound file gives the single row "ok"; otherwise the first row describes a problem and goes
    // into the error message.
    Statement sound(db, "PRAGMA quick_check");
    if (!sound.step() || sound.text(0) != "ok")
      throw StoreError(StoreError::Kind::damaged, "the database is corrupt: " + sound.text(0).value_or("no answer"));
  }
  // Foreign keys are a setting of the connection, not of the file, so they are turned on at each
  // opening. With WAL, NORMAL can lose the latest commits in a power cut but does not corrupt the
  // database.
  check(db, sqlite3_exec(db, "PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;", nullptr, nullptr, nullptr));
  check(db, sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr));
  // IMMEDIATE takes the write lock at the start, so waiting for another writer happens before any
  // report is applied. The statements that follow name the tables, so they can only be compiled
  // after the schema has run.
  store->begin_ = std::make_unique<Statement>(db, "BEGIN IMMEDIATE");
  store->commit_ = std::make_unique<Statement>(db, "COMMIT");
  store->signIn_ = std::make_unique<Statement>(db, kSignIn);
  store->achievement_ = std::make_unique<Statement>(db, kAchievement);
  store->score_ = std::make_unique<Statement>(db, kScore);
  return store;
}

ServiceStore::ServiceStore(sqlite3* db) : db_(db) {}

ServiceStore::~ServiceStore() {
  // Statements first: a connection with live statements stays open.
  begin_.reset();
  commit_.reset();
  signIn_.reset();
  achievement_.reset();
  score_.reset();
  sqlite3_close(db_);
}

ServiceStore::Contents ServiceStore::load() {
  Contents out;
  // The local statements are finalized when load returns or throws, so none of them holds a read
  // open afterwards.
  Statement profiles(db_, "SELECT name, lastSignIn FROM profiles ORDER BY id");
  while (profiles.step())
    if (auto name = profiles.text(0)) out.profiles.push_back({*name, profiles.integer(1).value_or(0)});

  Statement achievements(db_,
                         "SELECT p.name, a.id, a.steps, a.unlockedAt FROM achievements a "
                         "JOIN profiles p ON p.id = a.profile ORDER BY p.id, a.id");
  while (achievements.step()) {
    auto name = achievements.text(0);
    auto id = achievements.text(1);
    auto steps = achievements.integer(2);
    // Negative steps drop the row, while steps above the limit are capped below: a stored 250 is
    // read as 100. A missing unlock time is kept as absent.
    if (!name || !id || !steps || *steps < 0) continue;
    const auto unlockedAt = achievements.integer(3);
    out.achievements.push_back(
        {*name, *id, static_cast<std::int32_t>(std::min<std::int64_t>(*steps, stepsToUnlock)), unlockedAt});
  }

  Statement scores(db_,
                   "SELECT p.name, s.board, s.score, s.time FROM scores s "
                   "JOIN profiles p ON p.id = s.profile ORDER BY p.id, s.board");
  while (scores.step()) {
    auto name = scores.text(0);
    auto board = scores.text(1);
    auto score = scores.integer(2);
    if (!name || !board || !score) continue;
    out.scores.push_back({*name, *board, *score, scores.integer(3).value_or(0)});
  }
  return out;
}

// The branch is chosen at compile time for each report type. The last one takes whatever is not
// named above it, so a new type in Report needs its own branch.
void ServiceStore::apply(const Report& report) {
  std::visit(
      [this](const auto& r) {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, SignInReport>) {
          signIn_->bind(1, r.profile).bind(2, r.time).run();
        } else if constexpr (std::is_same_v<R, AchievementReport>) {
          // The row id is looked up by profile name inside the statement. If no such profile
          // exists, the SELECT gives no row and nothing is stored, without an error; the same
          // holds for scores. The sign-in must therefore come earlier, in this batch or a previous
          // one.
          achievement_->bind(1, r.profile).bind(2, r.id).bind(3, std::int64_t{r.steps}).bind(4, r.unlockedAt).run();
        } else {
          score_->bind(1, r.profile).bind(2, r.board).bind(3, r.score).bind(4, r.time).run();
        }
      },
      report);
}

void ServiceStore::store(std::span<const Report> reports) {
  if (reports.empty()) return;
  // Outside the try block: if the transaction cannot begin, there is nothing to roll back and the
  // error goes straight to the caller.
  begin_->run();
  try {
    for (const Report& r : reports) apply(r);
    commit_->run();
  } catch (const StoreError&) {
    // A failed COMMIT may leave the transaction open; a rollback with none is harmless.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace tw::gameservice
