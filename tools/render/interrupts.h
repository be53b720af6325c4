#pragma once

namespace trevanos {

// SIGINT, SIGTERM and SIGHUP (a closed terminal), caught while a long write is under way, so that what it
// made so far can be taken away before the process ends as the signal asks.
void catchInterrupts();
bool interrupted();

// Ends the process by the signal caught, as it would have ended without the
// catch; returns when there was none.
void endIfInterrupted();

}  // namespace trevanos
