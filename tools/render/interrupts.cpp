#include "interrupts.h"

#include <csignal>

namespace trevanos {

namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void remember(int signal) { caught = signal; }

}  // namespace

void catchInterrupts()
{
    std::signal(SIGINT, remember);
    std::signal(SIGTERM, remember);
}

bool interrupted() { return caught != 0; }

void endIfInterrupted()
{
    const int signal = caught;
    if (signal == 0)
        return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace trevanos
