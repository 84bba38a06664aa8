#include "platform/data_folder_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tw {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  // The folder itself is locked, so no lock file is left lying in it.
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    reason_ = std::strerror(errno);
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    outcome_ = Outcome::held;
    return;
  }
  outcome_ = errno == EWOULDBLOCK ? Outcome::inUse : Outcome::unknown;
  reason_ = std::strerror(errno);
  ::close(fd_);
  fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace tw
