/*
 * Reads, replaces and sets aside the files of one folder. replace() and replaceSoon() both end in
 * replaceNow(), the first on the caller's thread and the second on the writer's; it keeps any copy
 * asked for, writes a temporary file and renames it over the target. pendingCopies_ and writes_
 * are shared by both threads, so the owner's side waits for the writer before touching them. An
 * immediate replace() returns its error to the caller, while queued saves leave outcomes that are
 * logged when the owner collects them.
 */
#include "platform/data_folder.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/file_bytes.h"
#include "platform/log.h"

namespace tw {
namespace {

// Not owned: whoever sets it must keep the folder alive until it is reset. While it is null,
// current() throws.
DataFolder* currentFolder = nullptr;

// How many "-2", "-3"... a set-aside name tries before it gives up.
constexpr int kAsideAttempts = 1000;

// Literals bring their own leading slash, so "/saves/" must become "/saves" before "/player.dat"
// is added. A lone "/" is kept.
std::string withoutTrailingSlash(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// Returns false in every case, so a bool function can set the error and leave in one statement; a
// null `error` is allowed.
bool fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

std::string systemError() { return std::strerror(errno); }

// Whether anything at all is at the path; a link is not followed.
bool anythingAt(const std::string& path) {
  // lstat looks at the link itself, so even a link whose target is gone counts as present.
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// ".corrupt-20240501-093000" for the tag "corrupt", at the present time in UTC.
std::string stampedSuffix(std::string_view tag) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "-%Y%m%d-%H%M%S", &utc);
  return "." + std::string(tag) + stamp;
}

// The first attempt is the plain name; the second adds "-2", the third "-3".
std::string candidate(const std::string& base, int attempt) {
  return attempt == 1 ? base : base + "-" + std::to_string(attempt);
}

// The name mkstemp gives a temporary file: the file's name, ".tmp-" and six
// letters or digits. Older versions of the game used "<name>.tmp".
bool isTemporaryName(std::string_view name) {
  if (name.size() > 4 && name.ends_with(".tmp")) return true;
  const std::size_t dot = name.rfind(".tmp-");
  // The 11 is five characters for ".tmp-" and six for the random part: "player.dat.tmp-a1B2c3" has
  // 21 characters with the dot at 10. A name that starts with ".tmp-" has no file name before it
  // and is refused.
  if (dot == std::string_view::npos || dot == 0 || name.size() - dot != 11) return false;
  // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
  for (char c : name.substr(dot + 5))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// write() may take fewer bytes than offered, so the loop goes on from `done` until all are taken.
// A call interrupted by a signal is repeated, and an empty span succeeds without writing.
bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A new file of exactly these bytes at `path`, which must not exist yet.
bool writeNewFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
  // O_EXCL makes an existing name an error instead of opening it, and 0600 gives access to the
  // owner alone.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return fail(error, "cannot create " + path + ": " + systemError());
  const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  // Taken at once, since close() and unlink() below may overwrite the errno of a failed write or
  // flush.
  const std::string why = systemError();
  if (::close(fd) != 0 || !written) {
    ::unlink(path.c_str());
    return fail(error, "cannot write " + path + ": " + why);
  }
  return true;
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path root) : path_(withoutTrailingSlash(root.string())) {
  std::error_code ec;
  // The result is not used, because a folder that already exists also gives false; the
  // is_directory test decides, and it follows links.
  std::filesystem::create_directories(root, ec);
  // A link to a folder elsewhere is a folder the player chose; anything else
  // in its place means no save can be kept.
  if (std::filesystem::is_directory(root, ec)) return;
  if (std::filesystem::exists(std::filesystem::symlink_status(root, ec)))
    problem_ = "The data folder " + path_ + " is not a folder; nothing will be saved.";
  else
    problem_ = "The data folder " + path_ + " cannot be made (" + ec.message() + "); nothing will be saved.";
}

std::filesystem::path DataFolder::defaultRoot() {
  // A variable that is set but empty counts as unset, here and for HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tallowick";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "tallowick";
  return std::filesystem::path("tallowick-data");
}

DataFolder& DataFolder::current() {
  if (!currentFolder) throw std::logic_error("no data folder is set");
  return *currentFolder;
}

void DataFolder::setCurrent(DataFolder* folder) { currentFolder = folder; }

std::string DataFolder::fullPath(std::string_view literal) const { return path_ + std::string(literal); }

bool DataFolder::exists(std::string_view literal) const {
  waitForWrites(literal);
  return anythingAt(fullPath(literal));
}

// The writer's function holds `this`, so queued work has to finish while the members still exist.
DataFolder::~DataFolder() { finishWrites(); }

void DataFolder::waitForWrites(std::optional<std::string_view> literal) const {
  // The writer is made by the first replaceSoon(), so without one nothing can be queued.
  if (!writer_) return;
  if (literal) writer_->waitFor(*literal);
  else writer_->finish();
}

bool DataFolder::replace(std::string_view literal, std::span<const std::uint8_t> bytes, std::string* error) {
  // Waits for the writes of every file, not just this one, because replaceNow() changes
  // pendingCopies_ and writes_, which a queued save of another file changes too.
  waitForWrites();
  FileWriteOutcome outcome = replaceNow(std::string(literal), bytes);
  // Comes before the check of `written`, since the copy may have been made although the write
  // after it failed.
  reportKeptCopy(outcome);
  if (outcome.written) return true;
  return fail(error, std::move(outcome.error));
}

void DataFolder::replaceSoon(std::string_view literal, FileWriter::Bytes bytes) {
  if (!writer_)
    writer_ = std::make_unique<FileWriter>(
        [this](const std::string& name, const FileWriter::Bytes& b) { return encodeAndReplace(name, b); });
  writer_->post(std::string(literal), std::move(bytes));
}

void DataFolder::replaceSoon(std::string_view literal, std::vector<std::uint8_t> bytes) {
  // The lambda owns the bytes and returns a copy of them, so it stays valid after the caller's
  // vector is gone.
  replaceSoon(literal, [b = std::move(bytes)] { return b; });
}

// An exception from the encoder or the write becomes a failed outcome here, so it reaches the log
// like any other failed save.
FileWriteOutcome DataFolder::encodeAndReplace(const std::string& literal, const FileWriter::Bytes& bytes) {
  try {
    return replaceNow(literal, bytes());
  } catch (const std::exception& e) {
    // The old file stays as it was, and so does any copy still to be kept.
    return {literal, false, anythingAt(fullPath(literal)), e.what(), std::nullopt};
  }
}

void DataFolder::reportFinishedWrites() {
  if (!writer_) return;
  for (const FileWriteOutcome& outcome : writer_->takeOutcomes()) report(outcome);
}

void DataFolder::finishWrites() {
  // Waiting comes first; outcomes taken before the writer is done would miss the last saves.
  waitForWrites();
  reportFinishedWrites();
}

void DataFolder::reportKeptCopy(const FileWriteOutcome& outcome) {
  if (outcome.keptCopyAs)
    log::info("Kept a copy of " + fullPath(outcome.name) + " as " + *outcome.keptCopyAs + " before replacing it.");
}

void DataFolder::report(const FileWriteOutcome& outcome) {
  reportKeptCopy(outcome);
  if (!outcome.written)
    log::error("Could not save " + fullPath(outcome.name) + ": " + outcome.error +
               (outcome.hadFile ? ". The previous file is kept." : "."));
}

std::size_t DataFolder::writes() const {
  waitForWrites();
  return writes_;
}

FileWriteOutcome DataFolder::replaceNow(const std::string& literal, std::span<const std::uint8_t> bytes) {
  const std::string target = fullPath(literal);
  FileWriteOutcome outcome{literal, false, anythingAt(target), {}, std::nullopt};
  // A copy that cannot be kept ends the save before any temporary file is made, leaving the old
  // file in place.
  if (pendingCopies_.contains(literal) && !keepPendingCopy(literal, outcome.keptCopyAs, &outcome.error)) return outcome;
  // A fresh name each time, made with O_EXCL: whatever is planted at a name
  // (a link, a pipe) makes mkstemp choose another instead of opening it.
  std::string temp = target + ".tmp-XXXXXX";
  // mkostemp replaces the six X's inside `temp`, so from here on it holds the real name. The file
  // lies beside its target because rename() cannot cross file systems.
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    outcome.error = "cannot create a temporary file for " + target + ": " + systemError();
    return outcome;
  }
  std::string failure;
  if (!writeAll(fd, bytes))
    failure = "cannot write " + temp + ": " + systemError();
  else if (::fsync(fd) != 0)
    failure = "cannot flush " + temp + ": " + systemError();
  // The descriptor is closed even after a failed write or flush, but the first failure is the one
  // reported.
  if (::close(fd) != 0 && failure.empty()) failure = "cannot close " + temp + ": " + systemError();
  if (failure.empty() && ::rename(temp.c_str(), target.c_str()) == 0) {
    ++writes_;
    outcome.written = true;
    return outcome;
  }
  // An empty `failure` here means that rename() refused, and errno still holds its reason; the
  // text must be built before unlink() can change it.
  if (failure.empty()) failure = "cannot replace " + target + ": " + systemError();
  ::unlink(temp.c_str());
  outcome.error = std::move(failure);
  return outcome;
}

std::optional<std::vector<std::uint8_t>> DataFolder::read(std::string_view literal, std::size_t maxBytes, std::string* error) const {
  waitForWrites(literal);
  return readFileBytes(fullPath(literal), maxBytes, FileKinds::regularOnly, error);
}

std::optional<std::string> DataFolder::moveAside(std::string_view literal, std::string_view tag, std::string* error) {
  waitForWrites(literal);
  const std::string from = fullPath(literal);
  // The time stamp is taken once, so all attempts share it and differ only in their number.
  const std::string base = from + stampedSuffix(tag);
  for (int attempt = 1; attempt <= kAsideAttempts; ++attempt) {
    const std::string to = candidate(base, attempt);
    // RENAME_NOREPLACE makes the check for a free name and the rename a single step. Errors other
    // than a taken name or missing support, such as a source that does not exist, end the search
    // at once.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return to;
    if (errno == EEXIST) continue;
    // A file system that cannot refuse to replace: look first, then rename.
    if (errno == EINVAL || errno == ENOSYS) {
      struct stat st {};
      if (::lstat(to.c_str(), &st) == 0) continue;
      if (::rename(from.c_str(), to.c_str()) == 0) return to;
    }
    fail(error, "cannot rename " + from + " to " + to + ": " + systemError());
    return std::nullopt;
  }
  fail(error, "no free name to set " + from + " aside");
  return std::nullopt;
}

void DataFolder::keepBeforeReplacing(std::string_view literal, std::string_view tag) {
  waitForWrites();  // the writer reads the list
  // try_emplace leaves an existing entry alone, so the tag of the first request stands.
  pendingCopies_.try_emplace(std::string(literal), std::string(tag));
}

// The request is erased only when the copy exists or there is no file to keep. After a failure it
// stays, so the next replace of this file tries again before it writes.
bool DataFolder::keepPendingCopy(const std::string& literal, std::optional<std::string>& keptAs, std::string* error) {
  const std::string from = fullPath(literal);
  const std::string base = from + stampedSuffix(pendingCopies_.at(literal));
  if (!anythingAt(from)) {
    pendingCopies_.erase(literal);  // gone already: nothing left to lose
    return true;
  }
  for (int attempt = 1; attempt <= kAsideAttempts; ++attempt) {
    const std::string to = candidate(base, attempt);
    // A second name for the same bytes: nothing to copy, and it never replaces.
    const bool kept = ::link(from.c_str(), to.c_str()) == 0;
    if (!kept && errno == EEXIST) continue;
    if (!kept) {
      // A file system without hard links gets a copy.
      std::string why;
      auto bytes = readFileBytes(from, std::size_t{1} << 40, FileKinds::regularOnly, &why);
      if (!bytes || !writeNewFile(to, *bytes, &why))
        return fail(error, "cannot keep a copy of " + from + " before replacing it: " + why);
    }
    pendingCopies_.erase(literal);
    // Set only on success, as reportKeptCopy() logs a copy whenever this has a value.
    keptAs = to;
    return true;
  }
  return fail(error, "no free name to keep a copy of " + from);
}

std::vector<std::string> DataFolder::removeLeftoverTemporaries() {
  waitForWrites();  // a queued save's temporary file is no leftover
  std::vector<std::string> removed;
  std::error_code ec;
  // With `ec` given, a folder that cannot be opened or read further ends the loop instead of
  // throwing, and the names removed so far are returned.
  for (auto it = std::filesystem::directory_iterator(path_, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!isTemporaryName(name)) continue;
    std::error_code statError;
    // symlink_status does not follow links, so a real folder is skipped, while a link to one is
    // removed as a link.
    if (it->symlink_status(statError).type() == std::filesystem::file_type::directory) continue;
    if (::unlink(it->path().c_str()) == 0) removed.push_back(name);
  }
  return removed;
}

// previous_ is read before the pointer changes. Scopes must end in the reverse order of their
// start, or an outer folder's pointer is restored too early.
DataFolderScope::DataFolderScope(DataFolder& folder) : previous_(currentFolder) { currentFolder = &folder; }
DataFolderScope::~DataFolderScope() { currentFolder = previous_; }

}  // namespace tw
