#pragma once
// Reads a whole file whose size is bounded, without trusting what is at the
// path: a folder, a device, or more bytes than allowed are refused with a
// message that says so, and nothing is sized by what the file claims.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tw {

enum class FileKinds {
  regularOnly,  // a regular file, not reached through a link; a pipe is refused without waiting on it
  anyStream,    // also a link to one, a pipe or a terminal (what a person names on a command line)
};

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path, std::size_t maxBytes, FileKinds kinds,
                                                       std::string* error = nullptr);

}  // namespace tw
