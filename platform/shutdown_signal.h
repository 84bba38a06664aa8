#pragma once
// SIGINT and SIGTERM become a polite request to quit, so the game can save
// before it goes.
namespace tw {

void installShutdownSignals();
bool shutdownRequested();

}  // namespace tw
