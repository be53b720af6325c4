/*
 * Runs numbered parts of work on a fixed set of worker threads together with the caller. run
 * publishes the work under the mutex and increments round, which wakes every worker waiting in
 * serve. Each thread, the caller included, then claims part numbers from the shared atomic counter
 * until none remain. busy counts the workers still inside the round, and the caller waits on done
 * until it reaches zero, then rethrows the first failure. The running mutex gives the workers to
 * one call at a time. Without thread support, every part runs on the caller.
 */
#include "raster/band_pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>

// The page's build has no threads unless the browser grants them.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define TREVANOS_BAND_THREADS 0
#else
#define TREVANOS_BAND_THREADS 1
#include <condition_variable>
#include <thread>
#include <vector>
#endif

namespace trevanos {

#if TREVANOS_BAND_THREADS
namespace {

// More would cut a 4K picture into bands thinner than a pen is wide at the
// largest scale, and cores beyond these are seldom idle in a classroom.
constexpr int kMostWorkers = 7;

}  // namespace
#endif

struct BandPool::State {
    std::mutex running;  // one caller's parts at a time
#if TREVANOS_BAND_THREADS
    std::mutex mutex;
    std::condition_variable start;
    std::condition_variable done;
    const std::function<void(int)>* work = nullptr;
    int parts = 0;
    std::atomic<int> next{0};
    int busy = 0;
    unsigned round = 0;
    bool stopping = false;
    std::exception_ptr failure;
    std::vector<std::thread> threads;
#endif

    // Takes parts until none is left; the first failure is kept for the caller.
    void takeParts(const std::function<void(int)>& w, int count, std::atomic<int>& counter, std::exception_ptr& failed)
    {
        // fetch_add returns the previous value, so each part number is claimed by exactly one
        // thread whatever the interleaving. The counter ends one past count for each thread that
        // took part.
        for (int k = counter.fetch_add(1); k < count; k = counter.fetch_add(1)) {
            try {
                w(k);
            } catch (...) {
                // Later parts still run after one has thrown. Only the first exception this thread
                // saw is kept.
                if (!failed)
                    failed = std::current_exception();
            }
        }
    }

#if TREVANOS_BAND_THREADS
    void serve()
    {
        unsigned seen = 0;
        for (;;) {
            const std::function<void(int)>* w = nullptr;
            int count = 0;
            {
                std::unique_lock lock(mutex);
                // Comparing round with seen makes a worker take each round once. It also covers a
                // spurious wakeup and a round that began before this worker started waiting.
                start.wait(lock, [&] { return stopping || round != seen; });
                if (stopping)
                    return;
                seen = round;
                // The work pointer stays valid for the whole round because run does not return
                // until busy reaches zero.
                w = work;
                count = parts;
            }
            std::exception_ptr failed;
            takeParts(*w, count, next, failed);
            std::lock_guard lock(mutex);
            // Across workers, the first failure recorded under the lock wins. The caller's own
            // failure takes precedence over it in run.
            if (failed && !failure)
                failure = failed;
            // Only the last worker to finish the round wakes the caller.
            if (--busy == 0)
                done.notify_one();
        }
    }
#endif
};

BandPool& BandPool::shared()
{
#if TREVANOS_BAND_THREADS
    // hardware_concurrency may report 0. That gives -1, which is clamped to 0 workers, and a width
    // of 1. With 8 cores there are 7 workers, and with 16 cores still 7.
    static BandPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMostWorkers));
#else
    static BandPool pool(0);
#endif
    return pool;
}

BandPool::BandPool([[maybe_unused]] int workers) : state_(std::make_unique<State>())
{
#if TREVANOS_BAND_THREADS
    for (int k = 0; k < std::min(workers, kMostWorkers); ++k)
        state_->threads.emplace_back([s = state_.get()] { s->serve(); });
#endif
}

BandPool::~BandPool()
{
#if TREVANOS_BAND_THREADS
    {
        std::lock_guard lock(state_->mutex);
        // stopping is set under the mutex so that a worker's wait predicate cannot miss it.
        state_->stopping = true;
    }
    state_->start.notify_all();
    for (std::thread& t : state_->threads)
        t.join();
#endif
}

int BandPool::width() const
{
#if TREVANOS_BAND_THREADS
    return static_cast<int>(state_->threads.size()) + 1;
#else
    return 1;
#endif
}

void BandPool::run(int parts, const std::function<void(int)>& work)
{
    State& s = *state_;
    // A concurrent caller does not wait for the pool. It finds the lock taken and runs its own
    // parts one after another.
    std::unique_lock running(s.running, std::try_to_lock);
    if (parts <= 1 || width() == 1 || !running.owns_lock()) {
        for (int k = 0; k < parts; ++k)
            work(k);
        return;
    }
#if TREVANOS_BAND_THREADS
    {
        std::lock_guard lock(s.mutex);
        s.work = &work;
        s.parts = parts;
        s.next = 0;
        // Every worker decrements busy exactly once per round, after claiming parts, including a
        // worker that finds none left to claim.
        s.busy = static_cast<int>(s.threads.size());
        s.failure = nullptr;
        ++s.round;
    }
    s.start.notify_all();
    std::exception_ptr failed;
    // The caller works on the same counter instead of sitting idle.
    s.takeParts(work, parts, s.next, failed);
    std::unique_lock lock(s.mutex);
    // The caller waits even after its own parts are done, because workers may still be running
    // parts that use work.
    s.done.wait(lock, [&] { return s.busy == 0; });
    if (!failed)
        failed = s.failure;
    if (failed)
        std::rethrow_exception(failed);
#endif
}

}  // namespace trevanos
