#pragma once
// One game per data folder. Two games saving into one folder would each write
// over the other's progress, so the game takes an advisory lock on the folder
// when it starts and holds it until it exits; the kernel lets go of it when
// the process ends in any way, a crash or SIGKILL included.
#include <filesystem>
#include <string>

namespace tw {

class DataFolderLock {
 public:
  enum class Outcome {
    held,     // this process holds the folder
    inUse,    // another process holds it
    unknown,  // the folder could not be locked (missing, not a folder, no locks here)
  };

  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  Outcome outcome() const { return outcome_; }
  // What went wrong, for `unknown`.
  const std::string& reason() const { return reason_; }

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::unknown;
  std::string reason_;
};

}  // namespace tw
