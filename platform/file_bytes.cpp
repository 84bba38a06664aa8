/*
 * Opens the path, checks the open descriptor with fstat, then reads to the end. The checks look at
 * the descriptor, not the path, so they concern the very file that is read even if the path is
 * replaced meanwhile. After the open, a failed check records its message and does not return, so
 * control still reaches the close.
 */
#include "platform/file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {
namespace {

std::nullopt_t fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return std::nullopt;
}

// Reads to the end, keeping at most maxBytes + 1 so that a larger file shows.
std::optional<std::vector<std::uint8_t>> readAll(int fd, const std::string& path, std::size_t expected, std::size_t maxBytes,
                                                 std::string* error) {
  // One byte more than expected lets an unchanged file end without growing the buffer: 10 expected
  // bytes give room for 11, and the read after the tenth returns 0. It also keeps the first read
  // from asking for 0 bytes, which would look like the end.
  std::vector<std::uint8_t> bytes(std::min(expected, maxBytes) + 1);
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (done > maxBytes) return fail(error, path + " holds more than the " + std::to_string(maxBytes) + " bytes allowed");
      // With maxBytes 10000 and nothing expected, the sizes run 1, 4096, 8192, 10001; filling the
      // last one proves the file too large.
      bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(4096, bytes.size() * 2)));
    }
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(error, "cannot read " + path + ": " + std::strerror(errno));
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path, std::size_t maxBytes, FileKinds kinds,
                                                       std::string* error) {
  const bool strict = kinds == FileKinds::regularOnly;
  // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
  const int flags = O_RDONLY | O_NOCTTY | O_CLOEXEC | (strict ? O_NOFOLLOW | O_NONBLOCK : 0);
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    if (strict && errno == ELOOP) return fail(error, path + " is a symbolic link, not a file");
    return fail(error, "cannot open " + path + ": " + std::strerror(errno));
  }
  struct stat st {};
  // Stays empty when a check fails: only the message from fail is kept there.
  std::optional<std::vector<std::uint8_t>> out;
  if (::fstat(fd, &st) != 0)
    fail(error, "cannot read " + path + ": " + std::strerror(errno));
  else if (S_ISDIR(st.st_mode))
    fail(error, path + " is a folder, not a file");
  else if (strict && !S_ISREG(st.st_mode))
    fail(error, path + " is not a regular file");
  else if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > maxBytes)
    fail(error, path + " holds " + std::to_string(st.st_size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed");
  else
    out = readAll(fd, path, S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0, maxBytes, error);
  ::close(fd);
  return out;
}

}  // namespace tw
