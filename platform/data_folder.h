#pragma once
// The game's private data folder. Files are named by literals that begin with a
// slash ("/player.dat"), joined directly to the folder's path as the game has
// always done.
//
// Anyone who can write to the folder can plant things in it, so nothing here
// follows what it finds: writes go to a temporary file of a fresh name,
// created exclusively (a link or a pipe planted anywhere is never opened), then
// flushed and renamed over the old file, so a crash never leaves half a file;
// reads take only a regular file of bounded size and never wait on a pipe.
//
// Saves are written on a thread of the folder's own (platform/file_writer.h),
// so a frame never waits on the disk: replaceSoon() hands over a snapshot of
// the file (its bytes, or a copy of the record the writer encodes) and
// returns. Everything that looks at a file (exists, read, moveAside) first
// waits until no write of it is queued, so it always sees the last save.
// What the writes came to is logged on the thread that asks for it, never on
// the writer's: each frame with reportFinishedWrites(), and with
// finishWrites() wherever nothing may be lost or the log must read the same
// every run (quitting, a scripted run's frames).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_writer.h"

namespace tw {

class DataFolder {
 public:
  // Makes the folder if it is not there yet.
  explicit DataFolder(std::filesystem::path root);
  // Writes what is still queued and logs how it went.
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  // $XDG_DATA_HOME/tallowick, else ~/.local/share/tallowick, else ./tallowick-data.
  static std::filesystem::path defaultRoot();

  // The folder all saves go to; set by the engine (or a test) for its lifetime.
  static DataFolder& current();
  static void setCurrent(DataFolder* folder);

  // The folder's path as text, without a trailing slash.
  const std::string& path() const { return path_; }
  // path() followed directly by the literal.
  std::string fullPath(std::string_view literal) const;

  // Why nothing can be kept here (a file stands where the folder should be, or
  // the folder cannot be made), found when the folder was opened; nothing if
  // the folder is usable.
  const std::optional<std::string>& problem() const { return problem_; }

  // Whether anything at all is at the name: a file, and also a link, a pipe or
  // a folder, which a load must not mistake for a missing file.
  bool exists(std::string_view literal) const;

  // Create-or-replace, atomically, at once (after any queued write of the
  // file). On failure the old file is untouched, no temporary file is left,
  // and `error` (if given) says why.
  bool replace(std::string_view literal, std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  // The same on the writer thread: returns at once. `bytes` is called there
  // (it holds its own copy of what it encodes); one that throws fails the
  // save. A file handed over again while its earlier bytes still wait
  // replaces them. A failure is logged when the outcome is reported: "Could
  // not save <path>: <why>", ending ". The previous file is kept." when a
  // file was there.
  void replaceSoon(std::string_view literal, FileWriter::Bytes bytes);
  void replaceSoon(std::string_view literal, std::vector<std::uint8_t> bytes);
  // Logs what the writes finished since the last report came to; never waits.
  void reportFinishedWrites();
  // Waits until every queued write is done, then logs what they came to.
  void finishWrites();
  // How many files have been written, once the queued writes are done: the
  // game's disk traffic.
  std::size_t writes() const;

  // The bytes of a regular file of at most `maxBytes`. Anything else at the
  // name (a link, a pipe, a folder, a device, a larger file) is refused without
  // reading it, and `error` says what is there.
  std::optional<std::vector<std::uint8_t>> read(std::string_view literal, std::size_t maxBytes,
                                                std::string* error = nullptr) const;

  // Renames what is at `literal` to "<literal>.<tag>-YYYYMMDD-HHMMSS" (UTC),
  // with "-2", "-3"... when that name is taken; never replaces anything. Gives
  // the new full path, or nothing with `error` set.
  std::optional<std::string> moveAside(std::string_view literal, std::string_view tag, std::string* error = nullptr);

  // Asks that the file now at `literal` be kept, under a name made as by
  // moveAside, just before the next replace() of it (which logs where it
  // went); the replace fails rather than lose it. Asking again before that
  // replace changes nothing.
  void keepBeforeReplacing(std::string_view literal, std::string_view tag);

  // Removes the temporary files that a game killed in the middle of a save
  // left behind (only ever call it while holding the folder's lock, or it may
  // take another game's file mid-save). Gives their names.
  std::vector<std::string> removeLeftoverTemporaries();

 private:
  // The writer's work, also done at once by replace(); logs nothing.
  FileWriteOutcome replaceNow(const std::string& literal, std::span<const std::uint8_t> bytes);
  FileWriteOutcome encodeAndReplace(const std::string& literal, const FileWriter::Bytes& bytes);
  // The copy asked for by keepBeforeReplacing; false with `error` set when it
  // cannot be kept.
  bool keepPendingCopy(const std::string& literal, std::optional<std::string>& keptAs, std::string* error);
  void report(const FileWriteOutcome& outcome);
  void reportKeptCopy(const FileWriteOutcome& outcome);
  // Waits for the writer: until `literal` is not queued, or with nothing until it is idle.
  void waitForWrites(std::optional<std::string_view> literal = std::nullopt) const;

  std::string path_;
  std::optional<std::string> problem_;
  // The writer reads and changes these too. The owner's thread touches them
  // only once the writer is idle (waitForWrites()), and hands work over
  // under the writer's lock, so the writer's lock orders every access.
  std::map<std::string, std::string, std::less<>> pendingCopies_;  // literal -> tag
  std::size_t writes_ = 0;
  std::unique_ptr<FileWriter> writer_;  // made at the first replaceSoon()
};

// Makes a folder current for a scope and restores the previous one after.
class DataFolderScope {
 public:
  explicit DataFolderScope(DataFolder& folder);
  ~DataFolderScope();
  DataFolderScope(const DataFolderScope&) = delete;
  DataFolderScope& operator=(const DataFolderScope&) = delete;

 private:
  DataFolder* previous_;
};

}  // namespace tw
