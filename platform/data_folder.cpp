#include "platform/data_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace tw {
namespace {

DataFolder* currentFolder = nullptr;

std::string withoutTrailingSlash(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path root) : path_(withoutTrailingSlash(root.string())) {
  std::error_code ec;
  std::filesystem::create_directories(root, ec);
}

std::filesystem::path DataFolder::defaultRoot() {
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
  std::error_code ec;
  return std::filesystem::is_regular_file(fullPath(literal), ec);
}

bool DataFolder::replace(std::string_view literal, std::span<const std::uint8_t> bytes, std::string* error) {
  const std::string target = fullPath(literal);
  const std::string temp = target + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    setError(error, "cannot create " + temp + ": " + std::strerror(errno));
    return false;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      setError(error, "cannot write " + temp + ": " + std::strerror(errno));
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    setError(error, "cannot flush " + temp + ": " + std::strerror(errno));
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    setError(error, "cannot close " + temp + ": " + std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    setError(error, "cannot replace " + target + ": " + std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> DataFolder::read(std::string_view literal, std::string* error) const {
  const std::string target = fullPath(literal);
  std::ifstream in(target, std::ios::binary);
  if (!in) {
    setError(error, "cannot open " + target);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    setError(error, "cannot read " + target);
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> DataFolder::moveAside(std::string_view literal, std::string_view suffix) {
  const std::string from = fullPath(literal);
  const std::string to = from + std::string(suffix);
  if (::rename(from.c_str(), to.c_str()) != 0) return std::nullopt;
  return to;
}

std::string DataFolder::corruptSuffix(std::string_view literal) const {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, ".corrupt-%Y%m%d-%H%M%S", &utc);
  std::string suffix = stamp;
  for (int n = 2; exists(std::string(literal) + suffix); ++n) suffix = std::string(stamp) + "-" + std::to_string(n);
  return suffix;
}

DataFolderScope::DataFolderScope(DataFolder& folder) : previous_(currentFolder) { currentFolder = &folder; }
DataFolderScope::~DataFolderScope() { currentFolder = previous_; }

}  // namespace tw
