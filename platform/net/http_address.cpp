/*
 * Splits an http address into host, port and path, or returns nothing with the reason in
 * `problem`. The scheme and character checks run first; the part before the first slash then gives
 * the host, in brackets for IPv6, and the optional port. `problem` is written only on failure, and
 * a port or path that is absent keeps the default of HttpAddress.
 */
#include "platform/net/http_address.h"

#include <algorithm>
#include <cctype>

namespace tw {
namespace {

constexpr std::string_view kScheme = "http://";

bool printableWithoutSpaces(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c > ' ' && c < 127; });
}

bool validHostName(std::string_view host) {
  return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
  });
}

bool validIpv6(std::string_view host) {
  // Checks only which characters occur, not how the groups are arranged.
  return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
  });
}

}  // namespace

std::optional<HttpAddress> parseHttpAddress(std::string_view text, std::string& problem) {
  if (text.substr(0, kScheme.size()) != kScheme) {
    problem = "the address must start with http://";
    return std::nullopt;
  }
  if (!printableWithoutSpaces(text)) {
    problem = "the address holds spaces or control characters";
    return std::nullopt;
  }
  std::string_view rest = text.substr(kScheme.size());
  const auto slash = rest.find('/');
  std::string_view authority = rest.substr(0, slash);
  HttpAddress address;
  // The path keeps its slash. A query with no slash before it stays in the authority, so "host?x"
  // is refused as a host name.
  if (slash != std::string_view::npos) address.path = std::string(rest.substr(slash));
  if (authority.find('@') != std::string_view::npos) {
    problem = "the address must not carry a user name or password";
    return std::nullopt;
  }

  std::optional<std::string_view> portText;
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos || !validIpv6(authority.substr(1, close - 1))) {
      problem = "the IPv6 host is not written [like:this]";
      return std::nullopt;
    }
    address.host = std::string(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') {
        problem = "only a port may follow the host";
        return std::nullopt;
      }
      portText = after.substr(1);
    }
  } else {
    // An IPv6 address without brackets is cut at its first colon: "fe80::1" gives host "fe80" and
    // port text ":1", which the digit test refuses.
    const auto colon = authority.find(':');
    address.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) {
      portText = authority.substr(colon + 1);
    }
    if (!validHostName(address.host)) {
      problem = "the address has no host";
      if (!address.host.empty()) problem = "the host '" + address.host + "' is not a name or an address";
      return std::nullopt;
    }
  }
  if (portText) {
    // The limit of five digits keeps std::stoi from overflowing; 99999 still reaches the range
    // test and fails there. Text that is not a number becomes 0, which the same test refuses.
    const bool digits = !portText->empty() && portText->size() <= 5 &&
                        std::all_of(portText->begin(), portText->end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    const int port = digits ? std::stoi(std::string(*portText)) : 0;
    if (port < 1 || port > 65535) {
      problem = "the port must be a number from 1 to 65535";
      return std::nullopt;
    }
    address.port = port;
  }
  return address;
}

}  // namespace tw
