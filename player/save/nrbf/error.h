#pragma once
// What the reader throws for a stream it refuses: the message names the byte
// offset where reading stopped and what was wrong there.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace tk::nrbf {

class FormatError : public std::runtime_error {
 public:
  FormatError(std::size_t offset, const std::string& what)
      : std::runtime_error("at byte " + std::to_string(offset) + ": " + what), offset_(offset) {}
  std::size_t offset() const { return offset_; }

 private:
  std::size_t offset_;
};

}  // namespace tk::nrbf
