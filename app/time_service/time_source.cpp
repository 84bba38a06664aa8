/*
 * Builds the callables the server asks for the current moment. The two clock sources read the time
 * on every call and convert it through fromTm, while the fixed one returns its captured value. A
 * zoned source is built only after the name passes a spelling check and then a look at its
 * database file, so a refused name leaves the process's TZ as it was.
 */
#include "app/time_service/time_source.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <filesystem>

namespace timed {
namespace {

CivilTime fromTm(const std::tm& tm) {
  // tm counts years from 1900 and months from 0. A leap second, 60, is held at 59, the highest
  // that parseTimeAnswer accepts.
  return CivilTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59)};
}

// A zone name is a relative path inside the zone database: letters, digits and
// "_+-", in parts joined by "/", none of them "." or "..".
bool plausibleZoneName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.back() == '/' || name.size() > 64) return false;
  std::size_t partStart = 0;
  for (std::size_t i = 0; i <= name.size(); ++i) {
    // The loop runs one step past the end so the last part is checked too: "Europe/Berlin" is cut
    // at 6 and at 13.
    if (i == name.size() || name[i] == '/') {
      const std::string part = name.substr(partStart, i - partStart);
      if (part.empty() || part == "." || part == "..") return false;
      partStart = i + 1;
      continue;
    }
    const char c = name[i];
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '+' || c == '-';
    if (!ok) return false;
  }
  return true;
}

bool zoneFileExists(const std::string& name) {
  const char* dir = std::getenv("TZDIR");
  const std::filesystem::path file = std::filesystem::path(dir && *dir ? dir : "/usr/share/zoneinfo") / name;
  std::ifstream in(file, std::ios::binary);
  char magic[4] = {};
  // A directory such as "Europe" passes the spelling check but fails here.
  return in.read(magic, 4) && std::string(magic, 4) == "TZif";
}

}  // namespace

TimeSource systemUtc() {
  return [] {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    return fromTm(tm);
  };
}

TimeSource fixedTime(CivilTime moment) {
  return [moment] { return moment; };
}

std::optional<TimeSource> systemInZone(const std::string& name, std::string& problem) {
  if (!plausibleZoneName(name) || !zoneFileExists(name)) {
    problem = "unknown time zone '" + name + "' (use a name such as UTC or Europe/Berlin)";
    return std::nullopt;
  }
  // The C library reads the zone once here; localtime_r is then safe on any thread.
  setenv("TZ", name.c_str(), 1);
  tzset();
  return TimeSource([] {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return fromTm(tm);
  });
}

}  // namespace timed
