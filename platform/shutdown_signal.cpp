/*
 * Signals set a flag that stays set, for loops to poll.
 */
#include "platform/shutdown_signal.h"

#include <csignal>

namespace tw {
namespace {
// A handler may portably write little else.
volatile std::sig_atomic_t requested = 0;
extern "C" void onSignal(int) { requested = 1; }
}  // namespace

void installShutdownSignals() {
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
}

bool shutdownRequested() { return requested != 0; }

}  // namespace tw
