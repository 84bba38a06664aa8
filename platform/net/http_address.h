#pragma once
// A plain-HTTP address taken apart: "http://HOST[:PORT][/PATH]". Whatever the
// player types or sets in the environment is checked here, before any request
// is built from it.
#include <optional>
#include <string>
#include <string_view>

namespace tw {

struct HttpAddress {
  std::string host;  // a name, an IPv4 address, or an IPv6 address without its brackets
  int port = 80;
  std::string path = "/";  // with any query, as sent in the request line
};

// Nothing, with `problem` saying why, when `text` is not such an address.
std::optional<HttpAddress> parseHttpAddress(std::string_view text, std::string& problem);

}  // namespace tw
