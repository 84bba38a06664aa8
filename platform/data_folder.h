#pragma once
// The game's private data folder. Files are named by literals that begin with a
// slash ("/player.dat"), joined directly to the folder's path as the game has
// always done. Writes are atomic: a temporary file in the same folder is
// flushed and renamed over the old one, so a crash never leaves half a file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root);

  // $XDG_DATA_HOME/tallowick, else ~/.local/share/tallowick, else ./tallowick-data.
  static std::filesystem::path defaultRoot();

  // The folder all saves go to; set by the engine (or a test) for its lifetime.
  static DataFolder& current();
  static void setCurrent(DataFolder* folder);

  // The folder's path as text, without a trailing slash.
  const std::string& path() const { return path_; }
  // path() followed directly by the literal.
  std::string fullPath(std::string_view literal) const;

  bool exists(std::string_view literal) const;
  // Create-or-replace, atomically. On failure the old file is untouched and
  // `error` (if given) says why.
  bool replace(std::string_view literal, std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  std::optional<std::vector<std::uint8_t>> read(std::string_view literal, std::string* error = nullptr) const;
  // Renames a file to `literal` + suffix; returns the new full path, or nothing.
  std::optional<std::string> moveAside(std::string_view literal, std::string_view suffix);
  // ".corrupt-" and the time in UTC ("YYYYMMDD-HHMMSS"), made unique against
  // files already set aside: how a file the game cannot read is moved aside.
  std::string corruptSuffix(std::string_view literal) const;

 private:
  std::string path_;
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
