#pragma once

#include <functional>
#include <memory>

namespace trevanos {

// A few threads, started once and kept, that draw the bands of a large
// picture side by side, each into rows of its own. The browser's page, built
// without threads, draws them one after the other on its one.
class BandPool {
public:
    // The program's pool: a thread for each core but the caller's.
    static BandPool& shared();

    explicit BandPool(int workers);
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    // How many parts run at once: the workers and the caller.
    int width() const;

    // Runs work(0) .. work(parts - 1), the caller taking its share, and
    // returns when all are done, rethrowing what a part threw. A caller that
    // finds the pool busy with another's parts runs its own alone.
    void run(int parts, const std::function<void(int)>& work);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace trevanos
