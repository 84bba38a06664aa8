/*
 * Keeps progress and best scores in two maps that answer every question, with the database as a
 * copy that follows behind. Construction fills the maps from the stored rows through openStore and
 * adopt, then hands the open store to a StoreWriter. From then on changes flow one way: a method
 * updates its map first, then post queues the resulting state for the writer's thread. Changes and
 * a player's own figures hang on profile_, which signIn sets and which is empty while signed out.
 * Without a writer the same paths run from memory alone.
 */
#include "platform/game_service/local_game_service.h"

#include <algorithm>
#include <chrono>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/game_service/service_store.h"
#include "platform/game_service/store_writer.h"
#include "platform/log.h"

namespace tw {

using gameservice::ServiceStore;
using gameservice::StoreError;

namespace {

// Bounds the wait for a lock held by another connection, both here while opening, on the caller's
// thread, and later on the writer's thread.
constexpr auto busyTimeout = std::chrono::milliseconds(2000);

std::int64_t systemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Finds the value for a key or makes a default one. The maps compare with std::less<>, so a lookup
// by string_view builds no string; one is made only when the key is new. The reference stays valid
// while other keys are added, because std::map does not move its elements.
template <class Map, class Key>
auto& entry(Map& map, Key key) {
  auto it = map.find(key);
  if (it == map.end()) it = map.emplace(std::string(key), typename Map::mapped_type{}).first;
  return it->second;
}

}  // namespace

// The clock is settled before anything can be reported. If openStore returns null, writer_ stays
// null, and post, flush and deliverWarnings then do nothing with it.
LocalGameService::LocalGameService(DataFolder& folder, Clock clock) : clock_(std::move(clock)) {
  if (!clock_) clock_ = systemSeconds;
  if (auto store = openStore(folder)) writer_ = std::make_unique<gameservice::StoreWriter>(std::move(store), folder.fullPath(databaseLiteral));
}

LocalGameService::~LocalGameService() {
  // The writer's own end stores what is still queued.
  writer_.reset();
}

std::unique_ptr<ServiceStore> LocalGameService::openStore(DataFolder& folder) {
  const std::string path = folder.fullPath(databaseLiteral);
  // Reading the contents is part of the attempt, so a database that opens but fails while being
  // read is handled like one that does not open.
  auto attempt = [&]() {
    auto store = ServiceStore::open(path, busyTimeout);
    adopt(*store);
    return store;
  };
  // Asked before the first attempt, since opening creates a missing file and the answer would then
  // be true either way.
  const bool existed = folder.exists(databaseLiteral);
  std::string why;
  try {
    return attempt();
  } catch (const StoreError& e) {
    why = e.what();
    // A database another copy of the game is busy with is alive: leave it be.
    if (existed && e.kind() != StoreError::Kind::busy) {
      if (auto aside = folder.moveAside(databaseLiteral, "corrupt")) {
        // Its journals belong to it; a fresh database must not take them up.
        for (std::string_view journal : {"-wal", "-shm"})
          if (folder.exists(std::string(databaseLiteral) + std::string(journal)))
            folder.moveAside(std::string(databaseLiteral) + std::string(journal), "corrupt");
        log::error("The game service's store " + path + " cannot be opened (" + why + "); moved it aside to " + *aside +
                   ".");
        // The second attempt has to start from empty maps, so that nothing from the file just
        // moved aside mixes with the fresh database.
        boards_.clear();
        progress_.clear();
        try {
          return attempt();
        } catch (const StoreError& again) {
          why = again.what();
        }
      } else {
        why += "; it cannot be moved aside either";
      }
    }
  }
  log::warning("The game service's store " + path + " cannot be used (" + why +
               "); this session's scores and unlocks are kept in memory only.");
  return nullptr;
}

// load finishes before either map is touched, so an error from it leaves them as they were. Scores
// arrive by profile but are filed by board first, which lets leaderboard walk one board without
// visiting the others.
void LocalGameService::adopt(ServiceStore& store) {
  const ServiceStore::Contents contents = store.load();
  for (const auto& a : contents.achievements) entry(progress_[a.profile], std::string_view(a.id)) = {a.steps, a.unlockedAt};
  for (const auto& s : contents.scores) entry(boards_[s.board], std::string_view(s.profile)) = {s.score, s.time};
}

void LocalGameService::post(gameservice::Report report) {
  if (writer_) writer_->post(std::move(report));
}

void LocalGameService::signIn(std::string_view playerName) {
  if (playerName.empty()) return;
  profile_ = std::string(playerName);
  // Queued ahead of the profile's other reports, which the store can only attach to a profile row
  // that already exists.
  post(gameservice::SignInReport{profile_, clock_()});
}

void LocalGameService::unlockAchievement(std::string_view id) { addSteps(id, gameservice::stepsToUnlock); }

void LocalGameService::incrementAchievement(std::string_view id, int steps) {
  if (steps > 0) addSteps(id, steps);
}

// Both kinds of achievement report end here. The sum is taken in 64 bits, so a huge step count
// cannot overflow before it is capped: 70 steps plus 50 gives min(100, 120) = 100, which also sets
// the unlock time. Once that time is set, later steps change nothing and the first unlock stands.
void LocalGameService::addSteps(std::string_view id, std::int32_t steps) {
  if (!signedIn() || id.empty()) return;
  Progress& p = entry(progress_[profile_], id);
  if (p.unlockedAt) return;
  const auto reached = static_cast<std::int32_t>(
      std::min<std::int64_t>(gameservice::stepsToUnlock, std::int64_t{p.steps} + std::int64_t{steps}));
  if (reached == p.steps) return;
  p.steps = reached;
  if (reached >= gameservice::stepsToUnlock) p.unlockedAt = clock_();
  // Carries the new total rather than the steps added, so storing the report again after a failed
  // try cannot count them twice.
  post(gameservice::AchievementReport{profile_, std::string(id), p.steps, p.unlockedAt});
}

void LocalGameService::submitScore(std::string_view leaderboard, std::int64_t score) {
  if (!signedIn() || leaderboard.empty() || score <= 0) return;
  auto& board = entry(boards_, leaderboard);
  auto it = board.find(profile_);
  // An equal score is dropped too, which keeps the earlier time; leaderboard ranks ties by that
  // time.
  if (it != board.end() && score <= it->second.score) return;
  const Best best{score, clock_()};
  if (it != board.end())
    it->second = best;
  else
    board.emplace(profile_, best);
  post(gameservice::ScoreReport{profile_, std::string(leaderboard), best.score, best.time});
}

std::optional<std::int64_t> LocalGameService::unlockedAt(std::string_view id) const {
  auto mine = progress_.find(profile_);
  if (!signedIn() || mine == progress_.end()) return std::nullopt;
  auto it = mine->second.find(id);
  return it == mine->second.end() ? std::nullopt : it->second.unlockedAt;
}

std::vector<std::string> LocalGameService::unlockedAchievements() const {
  std::vector<std::string> ids;
  auto mine = progress_.find(profile_);
  if (!signedIn() || mine == progress_.end()) return ids;
  for (const auto& [id, p] : mine->second)
    if (p.unlockedAt) ids.push_back(id);
  return ids;
}

std::optional<std::int64_t> LocalGameService::bestScore(std::string_view leaderboard) const {
  auto board = boards_.find(leaderboard);
  if (!signedIn() || board == boards_.end()) return std::nullopt;
  auto it = board->second.find(profile_);
  return it == board->second.end() ? std::nullopt : std::optional<std::int64_t>(it->second.score);
}

// Ranks the whole board before cutting it, so the player's own entry is found even below the first
// `count`, or when `count` is 0. Scores of 50 at time 10, 80 at time 20 and 50 at time 5 come out
// as 80, then 50 from time 5, then 50 from time 10, ranked 1, 2 and 3.
LeaderboardPage LocalGameService::leaderboard(std::string_view leaderboard, std::size_t count) const {
  LeaderboardPage page;
  auto board = boards_.find(leaderboard);
  if (board == boards_.end()) return page;
  std::vector<ScoreEntry> all;
  all.reserve(board->second.size());
  for (const auto& [player, best] : board->second) all.push_back({0, player, best.score, best.time});
  // Higher first; of two equal scores the one made first ranks higher.
  std::sort(all.begin(), all.end(), [](const ScoreEntry& a, const ScoreEntry& b) {
    // The scores are swapped between the two sides to sort downwards, while time and name sort
    // upwards. Names are unique within a board, so the order is the same on each call.
    return std::tie(b.score, a.time, a.player) < std::tie(a.score, b.time, b.player);
  });
  for (std::size_t i = 0; i < all.size(); ++i) {
    all[i].rank = static_cast<int>(i) + 1;
    if (signedIn() && all[i].player == profile_) page.own = all[i];
    if (i < count) page.top.push_back(all[i]);
  }
  return page;
}

// Warnings are collected after the wait, so a failure to store these reports reaches the log
// before flush returns.
void LocalGameService::flush() {
  if (writer_) writer_->flush();
  deliverWarnings();
}

void LocalGameService::deliverWarnings() {
  if (!writer_) return;
  for (const std::string& line : writer_->takeWarnings()) log::warning(line);
}

}  // namespace tw
