#include "interrupts.h"

#include <csignal>
#include <initializer_list>

namespace trevanos {

namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void remember(int signal) { caught = signal; }

}  // namespace

// A signal the run was started ignoring (SIGHUP under nohup, SIGINT in a
// background job) stays ignored.
void catchInterrupts()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        if (std::signal(signal, remember) == SIG_IGN)
            std::signal(signal, SIG_IGN);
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
