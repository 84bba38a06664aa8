#pragma once
// Where the service takes the time it answers with. A source is called on the
// server's worker threads, several at once, so each one is safe to call from
// any thread.
#include <functional>
#include <optional>
#include <string>

#include "app/time_service/time_text.h"

namespace timed {

using TimeSource = std::function<CivilTime()>;

// The system clock in UTC.
TimeSource systemUtc();
// Always the same moment (tests, demonstrations).
TimeSource fixedTime(CivilTime moment);
// The system clock in a zone of the system's zone database, such as
// "Europe/Berlin". It sets the whole process's zone, so only the service's own
// program uses it. Nothing, with `problem` said, for a name the database lacks.
std::optional<TimeSource> systemInZone(const std::string& name, std::string& problem);

}  // namespace timed
